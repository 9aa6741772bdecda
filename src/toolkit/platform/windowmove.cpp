// How the window is moved: by the program on an X server, by the compositor on Wayland and under
// Xwayland, which places windows itself.
#include "windowsystem.h"

#include "x11window.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>

namespace {

// The program is an X client of a Wayland compositor's Xwayland. Asks the X server, so it is
// best asked once.
bool onXwayland() {
    if (onWayland()) return false;
    // Newer Xwayland announces itself with an X extension of its own.
    const char name[] = "XWAYLAND";
    if (x11::hasExtension(name)) return true;
    // Older ones, such as Debian 12's Xwayland 22, have no such extension but name their
    // outputs XWAYLAND0 and on; newer ones name them after the compositor's instead.
    for (const QScreen* screen : QGuiApplication::screens())
        if (screen->name().startsWith(QLatin1String(name))) return true;
    return false;
}

} // namespace

bool compositorPlacesWindows() {
    return onWayland() || onXwayland();
}

bool startWindowMove(QWidget* window, QPointF pressedAt) {
    // An X window manager is told where the drag began, which Qt leaves out, so that it moves
    // the window by the pointer's whole travel, the part before the hand-over included.
    if (!onWayland() && x11::askWindowManagerToMove(window, pressedAt)) return true;
    return window->windowHandle()->startSystemMove();
}

void cancelWindowMove(QWidget* window) {
    if (!onWayland()) x11::cancelWindowManagerMove(window);
}
