// The top-level window: no title bar, a fixed size, and a thin raised frame drawn around the
// client area. Tab and Shift+Tab within it are the form's to answer.
#include "formwindow.h"

#include "colour.h"

#include <QPainter>

FormWindow::FormWindow(QSize clientSize, std::function<bool(bool forward)> tab)
    : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint), tab_(std::move(tab)) {
    setFixedSize(clientSize + QSize(2 * border, 2 * border));
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void FormWindow::paintEvent(QPaintEvent*) {
    // A dialog frame of two bevels: light on the top and left edges, dark on the others.
    QPainter p(this);
    const QRect r = rect();
    const QColor face = colour::face(), light(255, 255, 255), shadow(160, 160, 160),
                 dark(105, 105, 105);
    p.fillRect(r, face);
    p.setPen(face);
    p.drawLine(r.topLeft(), r.topRight());
    p.drawLine(r.topLeft(), r.bottomLeft());
    p.setPen(dark);
    p.drawLine(r.bottomLeft(), r.bottomRight());
    p.drawLine(r.topRight(), r.bottomRight());
    const QRect inner = r.adjusted(1, 1, -1, -1);
    p.setPen(light);
    p.drawLine(inner.topLeft(), inner.topRight());
    p.drawLine(inner.topLeft(), inner.bottomLeft());
    p.setPen(shadow);
    p.drawLine(inner.bottomLeft(), inner.bottomRight());
    p.drawLine(inner.topRight(), inner.bottomRight());
}

bool FormWindow::focusNextPrevChild(bool next) {
    return tab_(next);
}
