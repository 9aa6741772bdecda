// What every windowed control shares: geometry in twips within its container, and visibility.
#include "windowedcontrol.h"

#include "twips.h"

#include <QWidget>

WindowedControl::WindowedControl(QWidget* widget, float left, float top, float width, float height)
    : widget_(widget) {
    widget_->setGeometry(twips::toPixelRect(left, top, width, height));
    // Events over a control end there and never fall through to what lies beneath it.
    widget_->setAttribute(Qt::WA_NoMousePropagation);
}

float WindowedControl::Left() const {
    return twips::fromPixels(widget_->x());
}
float WindowedControl::Top() const {
    return twips::fromPixels(widget_->y());
}
float WindowedControl::Width() const {
    return twips::fromPixels(widget_->width());
}
float WindowedControl::Height() const {
    return twips::fromPixels(widget_->height());
}

void WindowedControl::Move(float left, float top) {
    widget_->move(twips::toPixels(left), twips::toPixels(top));
}

void WindowedControl::SetVisible(bool visible) {
    visible_ = visible;
    widget_->setVisible(visible);
}

void WindowedControl::ZOrder() {
    widget_->raise();
}
