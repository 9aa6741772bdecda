// What every windowed control shares: geometry in twips within its container, and visibility.
#include "windowedcontrol.h"

#include "container.h"
#include "showorreaderwatcher.h"
#include "twips.h"

#include <QAccessible>
#include <QWidget>

WindowedControl::WindowedControl(QWidget* widget, float left, float top, float width, float height)
    : widget_(widget), made_(true), place_(twips::toPixelRect(left, top, width, height)) {
    placeWidget();
}

WindowedControl::WindowedControl(Container& parent, float left, float top, float width,
                                 float height)
    : host_(parent.host()), place_(twips::toPixelRect(left, top, width, height)) {}

WindowedControl::~WindowedControl() {
    delete watcher_;
}

void WindowedControl::makeWhenNeeded(std::function<QWidget*(QWidget* host)> make) {
    Q_ASSERT(host_ && !made_);
    make_ = std::move(make);
    // A screen reader reads hidden controls too, so with one the widget is made at once.
    if (host_->isVisible() || QAccessible::isActive()) return makeNow();
    watcher_ = new ShowOrReaderWatcher(host_, [this] { makeNow(); });
}

void WindowedControl::makeNow() {
    if (made_) return;
    made_ = true;
    // The watcher may be the caller.
    if (watcher_) watcher_->deleteLater();
    widget_ = make_(host_);
    placeWidget();
    // Made last among its siblings, it already stands in front of them.
    widget_->setVisible(visible_);
}

void WindowedControl::placeWidget() {
    Q_ASSERT(widget_);
    widget_->setGeometry(place_);
    // Events over a control end there and never fall through to what lies beneath it.
    widget_->setAttribute(Qt::WA_NoMousePropagation);
}

QWidget* WindowedControl::widget() const {
    if (!made_) const_cast<WindowedControl*>(this)->makeNow();
    return widget_;
}

QRect WindowedControl::place() const {
    return widget_ ? widget_->geometry() : place_;
}

float WindowedControl::Left() const {
    return twips::fromPixels(place().x());
}
float WindowedControl::Top() const {
    return twips::fromPixels(place().y());
}
float WindowedControl::Width() const {
    return twips::fromPixels(place().width());
}
float WindowedControl::Height() const {
    return twips::fromPixels(place().height());
}

void WindowedControl::Move(float left, float top) {
    place_.moveTo(twips::toPixels(left), twips::toPixels(top));
    if (widget_) widget_->move(place_.topLeft());
}

void WindowedControl::SetVisible(bool visible) {
    visible_ = visible;
    if (widget_) widget_->setVisible(visible);
}

void WindowedControl::ZOrder() {
    // A control not made yet will stand in front when it is made.
    if (widget_) widget_->raise();
}
