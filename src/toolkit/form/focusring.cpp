// Where the keyboard focus goes among the form's labels and windowed controls, and whether the
// focus cue shows.
#include "focusring.h"

#include "label.h"
#include "paintedlabels.h"
#include "screenreader.h"
#include "taborder.h"

#include <QRect>
#include <QWidget>
#include <algorithm>

namespace {

bool takesTab(const QWidget* w) {
    return (w->focusPolicy() & Qt::TabFocus) && w->isEnabled() && w->isVisibleTo(w->window());
}

} // namespace

FocusRing::FocusRing(QWidget& window, QWidget& clientArea, PaintedLabels& labels,
                     ScreenReader& reader)
    : window_(window), clientArea_(clientArea), labels_(labels), reader_(reader) {}

std::vector<FocusRing::Stop> FocusRing::stops(QWidget* scope) const {
    std::vector<Stop> stops;
    if (scope) {
        for (QWidget* w : scope->findChildren<QWidget*>())
            if (takesTab(w)) stops.push_back({nullptr, w});
        return stops;
    }
    for (Label* label : labels_.all())
        if (label->TabStop) stops.push_back({label, nullptr});
    for (QWidget* w : clientArea_.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (takesTab(w)) stops.push_back({nullptr, w});
    return stops;
}

QWidget* FocusRing::scope() const {
    QWidget* focus = window_.focusWidget();
    QWidget* scope = focus;
    while (scope && scope->parentWidget() != &clientArea_)
        scope = scope->parentWidget();
    return scope == focus ? nullptr : scope;
}

namespace {

// Where each stop stands: a label in twips, a windowed control in the client area's pixels.
std::vector<TabOrder::Stop> places(const auto& stops, const QWidget& clientArea) {
    std::vector<TabOrder::Stop> places;
    for (const auto& stop : stops) {
        if (stop.label) {
            places.push_back({true, stop.label->Top(), stop.label->Left()});
        } else {
            const QPoint p = stop.widget->mapTo(&clientArea, QPoint(0, 0));
            places.push_back({false, static_cast<float>(p.y()), static_cast<float>(p.x())});
        }
    }
    return places;
}

} // namespace

bool FocusRing::next(bool forward) {
    const std::vector<Stop> ring = stops(scope());
    QWidget* focus = window_.focusWidget();
    // Where the window's own focus is, whether or not the window is active just now.
    std::optional<std::size_t> current;
    for (std::size_t i = 0; i < ring.size(); ++i) {
        const Stop& stop = ring[i];
        if (stop.label ? focus == &clientArea_ && stop.label == labels_.focusLabel()
                       : stop.widget == focus)
            current = i;
    }
    const std::optional<std::size_t> next =
        TabOrder::next(places(ring, clientArea_), current, forward);
    if (!next) return false;
    focusStop(ring[*next], forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    return true;
}

void FocusRing::focusFirstLabel() {
    for (Label* label : labels_.all())
        if (label->TabStop) return focusLabel(label, false);
}

void FocusRing::focusInto(QWidget* container) {
    const std::vector<Stop> ring = stops(container);
    if (const auto first = TabOrder::next(places(ring, clientArea_), std::nullopt, true))
        focusStop(ring[*first], Qt::OtherFocusReason);
}

void FocusRing::focusBack(QWidget* control) {
    if (!control || !control->isVisibleTo(&window_)) return focusFirstLabel();
    giveFocus(control, Qt::OtherFocusReason);
}

void FocusRing::focusStop(const Stop& stop, Qt::FocusReason reason) {
    if (stop.label)
        focusLabel(stop.label, reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason);
    else
        giveFocus(stop.widget, reason);
}

void FocusRing::giveFocus(QWidget* widget, Qt::FocusReason reason) {
    // Qt sets or clears the cue's flag by the reason given; whether the cue shows is the
    // player's last input to say, not the way the focus came.
    const bool shown = cue();
    widget->setFocus(reason);
    window_.setAttribute(Qt::WA_KeyboardFocusChange, shown);
}

void FocusRing::focusLabel(Label* label, bool byKeyboard) {
    // The focus label is painted and announced through the list, so it must stand in it.
    Q_ASSERT(std::find(labels_.all().begin(), labels_.all().end(), label) != labels_.all().end());
    const bool hadFocus = clientArea_.hasFocus();
    const Label* previous = labels_.focusLabel();
    const bool changed = previous != label;
    labels_.setFocusLabel(label);
    giveFocus(&clientArea_, byKeyboard ? Qt::TabFocusReason : Qt::OtherFocusReason);
    // Only the cue shows where the focus is, inside the label that has it: the label it leaves
    // and the one it comes to repaint. A mouse player's press repaints nothing for it.
    if (cue() && changed) {
        for (const Label* l : {previous, static_cast<const Label*>(label)})
            if (l) clientArea_.update(l->area());
    }
    // The client area announces its focused label when it gains the focus itself.
    if (hadFocus && changed) reader_.announceFocus();
}

void FocusRing::focusPressed(Label* label) {
    if (label && label->TabStop && !scope()) focusLabel(label, false);
}

void FocusRing::clientAreaFocused() {
    // The client area itself has nothing to say: the label with the focus has.
    reader_.announceFocusLater();
}

bool FocusRing::cue() const {
    return window_.testAttribute(Qt::WA_KeyboardFocusChange);
}

void FocusRing::setCue(bool shown) {
    // Qt's own focus frames, and a text box's caret, follow the same flag on the window.
    if (cue() == shown) return;
    window_.setAttribute(Qt::WA_KeyboardFocusChange, shown);
    for (QWidget* w : window_.findChildren<QWidget*>())
        w->update();
}
