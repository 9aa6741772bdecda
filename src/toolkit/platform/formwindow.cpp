// The top-level window: no title bar, a fixed size, and a thin raised frame drawn around the
// client area. Tab and Shift+Tab within it are the form's to answer.
#include "formwindow.h"

#include "colour.h"

#include <QPainter>
#include <algorithm>

FormWindow::FormWindow(QSize clientSize, std::function<bool(bool forward)> tab)
    : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint), tab_(std::move(tab)) {
    setFixedSize(clientSize + QSize(2 * border, 2 * border));
    setAttribute(Qt::WA_OpaquePaintEvent);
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
