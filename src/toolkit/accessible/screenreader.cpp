// What a screen reader hears of the form's windowless labels: which accessible object stands for
// which label, and the events that AT-SPI clients need when a label moves, is renamed, takes
// the focus, comes or goes.
#include "screenreader.h"

#include "label.h"
#include "labelaccessible.h"

#include <QAccessible>
#include <QWidget>
#include <algorithm>

namespace {

void tell(QAccessibleInterface* iface, QAccessible::Event type) {
    QAccessibleEvent event(iface, type);
    QAccessible::updateAccessibility(&event);
}

} // namespace

ScreenReader::ScreenReader(const std::vector<Label*>& labels, Label* const& focusLabel)
    : labels_(labels), focusLabel_(focusLabel) {}

ScreenReader::~ScreenReader() {
    for (const Told& t : told_)
        QAccessible::deleteAccessibleInterface(t.id);
}

void ScreenReader::labelRemoved(const Label& label) {
    std::erase(changed_, &label);
    const auto it = find(label);
    if (it == told_.end()) return;
    // A client that holds the object hears that it is gone before its path resolves to nothing.
    const unsigned id = it->id;
    told_.erase(it);
    if (QAccessible::isActive())
        tell(QAccessible::accessibleInterface(id), QAccessible::ObjectDestroyed);
    QAccessible::deleteAccessibleInterface(id);
}

const Label* ScreenReader::focusedLabel() const {
    return surface_ && surface_->hasFocus() ? focusLabel_ : nullptr;
}

std::string ScreenReader::nameOf(const Label& label) {
    std::string name = label.AccessibleName ? label.AccessibleName() : std::string();
    return name.empty() ? label.Caption() : name;
}

std::vector<ScreenReader::Told>::iterator ScreenReader::find(const Label& label) {
    return std::find_if(told_.begin(), told_.end(),
                        [&](const Told& t) { return t.label == &label; });
}

ScreenReader::Told* ScreenReader::told(const Label& label) {
    const auto it = find(label);
    return it == told_.end() ? nullptr : &*it;
}

QAccessibleInterface* ScreenReader::accessibleOf(const Label& label) {
    if (const Told* t = told(label)) return QAccessible::accessibleInterface(t->id);
    // Qt's registry owns the object; this names it by its id.
    auto* iface = new LabelAccessible(label, *this);
    told_.push_back({&label, QAccessible::registerAccessibleInterface(iface), nameOf(label),
                     label.Left(), label.Top()});
    return iface;
}

void ScreenReader::announceFocus() {
    const Label* label = focusedLabel();
    if (!label || !QAccessible::isActive()) return;
    tell(accessibleOf(*label), QAccessible::Focus);
}

void ScreenReader::announceFocusLater() {
    // Qt tells a client of the client area itself once the focus event is done; the label with
    // the focus follows after that.
    if (!QAccessible::isActive()) return;
    QMetaObject::invokeMethod(
        surface_, [this] { announceFocus(); }, Qt::QueuedConnection);
}

void ScreenReader::labelChanged(const Label& label) {
    // Nothing to tell a client that has never asked about the label.
    if (!QAccessible::isActive() || !told(label)) return;
    if (std::find(changed_.begin(), changed_.end(), &label) != changed_.end()) return;
    // A slide moves a label several times in one event; a client hears only where it ends up,
    // once the event is done.
    if (changed_.empty())
        QMetaObject::invokeMethod(
            surface_, [this] { announceChanges(); }, Qt::QueuedConnection);
    changed_.push_back(&label);
}

void ScreenReader::announceChanges() {
    std::vector<const Label*> changed;
    changed.swap(changed_);
    for (const Label* label : changed)
        if (Told* t = told(*label)) announce(*t);
}

void ScreenReader::announce(Told& t) {
    const Label& label = *t.label;
    const std::string name = nameOf(label);
    const bool renamed = name != t.name;
    const bool moved = label.Left() != t.left || label.Top() != t.top;
    t.name = name;
    t.left = label.Left();
    t.top = label.Top();
    if (renamed && focusedLabel() == &label) replace(t);
    QAccessibleInterface* iface = QAccessible::accessibleInterface(t.id);
    if (moved) tell(iface, QAccessible::LocationChanged);
    if (renamed) tell(iface, QAccessible::NameChanged);
}

void ScreenReader::replace(Told& t) {
    // Orca 43 on Qt 6.4 speaks no new name of the object it is on, whatever event carries it,
    // but it does speak the focus landing on an object: the label becomes a new object, which
    // is made, takes the focus, and only then does the old one go, the order AT-SPI clients
    // follow. Once Orca speaks a renamed focus, this can go.
    const unsigned old = t.id;
    t.id = QAccessible::registerAccessibleInterface(new LabelAccessible(*t.label, *this));
    QAccessibleInterface* iface = QAccessible::accessibleInterface(t.id);
    tell(iface, QAccessible::ObjectCreated);
    tell(iface, QAccessible::Focus);
    tell(QAccessible::accessibleInterface(old), QAccessible::ObjectDestroyed);
    QAccessible::deleteAccessibleInterface(old);
}
