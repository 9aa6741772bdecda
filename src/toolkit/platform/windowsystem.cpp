// Which window system the program shows its window on: a Wayland compositor, an X server, or a
// Wayland compositor's Xwayland, where the game is an X client but the compositor rules.
#include "windowsystem.h"

#include "x11window.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>

namespace {

bool pretending = false;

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

bool onWayland() {
    return QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

bool compositorPlacesWindows() {
    return pretending || onWayland() || onXwayland();
}

bool startWindowMove(QWidget* window, QPointF pressedAt) {
    if (pretending) return true;
    // An X window manager is told where the drag began, which Qt leaves out, so that it moves
    // the window by the pointer's whole travel, the part before the hand-over included.
    if (!onWayland() && x11::askWindowManagerToMove(window, pressedAt)) return true;
    return window->windowHandle()->startSystemMove();
}

void cancelWindowMove(QWidget* window) {
    if (!pretending && !onWayland()) x11::cancelWindowManagerMove(window);
}

void pretendCompositor(bool pretend) {
    pretending = pretend;
}
