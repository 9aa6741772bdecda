// The top-level window: no title bar, a fixed size, and a thin raised frame drawn around the
// client area. It shows and moves by the rules of the window system it runs on.
#include "formwindow.h"

#include "colour.h"
#include "windowsystem.h"
#include "x11window.h"

#include <QPainter>
#include <QScreen>
#include <algorithm>

FormWindow::FormWindow(QSize clientSize, std::function<bool(bool forward)> tab)
    : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint), tab_(std::move(tab)) {
    setFixedSize(clientSize + QSize(2 * border, 2 * border));
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void FormWindow::present() {
    keepOnScreen();
    // A Wayland client can't place its own window, and a Wayland compositor's X window manager
    // ignores an X client's moves too: there only the compositor moves the window, which it
    // does when asked while a button is held.
    compositorPlacesWindow_ = compositorPlacesWindows();
    // Under Xwayland the compositor's shell decides where the window is listed, and GNOME
    // Shell would list a window that skips the taskbar nowhere at all: ask that of plain X11
    // window managers only, on the window before it maps.
    if (!compositorPlacesWindow_) x11::keepOffTaskbar(this);
    show();
    // A new window takes the keyboard, so that its keys work before the first click.
    activateWindow();
}

void FormWindow::keepOnScreen() {
    const QScreen* screen = this->screen();
    if (!screen) return;
    const QRect room = screen->availableGeometry();
    const QRect frame = frameGeometry();
    move(
        std::clamp(frame.x(), room.left(), std::max(room.left(), room.right() - frame.width() + 1)),
        std::clamp(frame.y(), room.top(),
                   std::max(room.top(), room.bottom() - frame.height() + 1)));
}

bool FormWindow::handOverDrag(QPointF pressedAt) {
    return compositorPlacesWindow_ && startWindowMove(this, pressedAt);
}

void FormWindow::handOverEnded() {
    cancelWindowMove(this);
}

void FormWindow::paintEvent(QPaintEvent*) {
    // A dialog frame of two bevels: light on the top and left edges, dark on the others.
    // Drawn in device pixels, so that at any scale each bevel is a whole number of them, the
    // same on all four sides; the window's buffer is its logical size times the scale, rounded.
    QPainter p(this);
    const qreal ratio = devicePixelRatioF();
    const QRect device(QPoint(0, 0), size() * ratio);
    const int line = std::max(1, static_cast<int>(border * ratio / 2));
    p.scale(1 / ratio, 1 / ratio);
    const QColor face = colour::face(), light(255, 255, 255), shadow(160, 160, 160),
                 dark(105, 105, 105);
    p.fillRect(device, face);
    // The bottom and right edges are drawn last, across the whole length of their sides.
    const auto bevel = [&](QRect r, const QColor& topLeft, const QColor& bottomRight) {
        p.fillRect(QRect(r.left(), r.top(), r.width(), line), topLeft);
        p.fillRect(QRect(r.left(), r.top(), line, r.height()), topLeft);
        p.fillRect(QRect(r.left(), r.bottom() - line + 1, r.width(), line), bottomRight);
        p.fillRect(QRect(r.right() - line + 1, r.top(), line, r.height()), bottomRight);
    };
    bevel(device, face, dark);
    bevel(device.adjusted(line, line, -line, -line), light, shadow);
}

bool FormWindow::focusNextPrevChild(bool next) {
    return tab_(next);
}
