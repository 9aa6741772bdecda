// What a screen reader hears of the form's windowless labels: which accessible object stands for
// which label, and the events that AT-SPI clients need when a label moves, is renamed, takes
// the focus, or goes with the form.
#include "screenreader.h"

#include "label.h"
#include "labelaccessible.h"
#include "paintedlabels.h"

#include <QAccessible>
#include <QWidget>
#include <algorithm>

namespace {

// Every reader alive, for Qt's accessibility factory to find the one of a client area.
std::vector<ScreenReader*> readers;

void tell(QAccessibleInterface* iface, QAccessible::Event type) {
    QAccessibleEvent event(iface, type);
    QAccessible::updateAccessibility(&event);
}

} // namespace

ScreenReader::ScreenReader(const PaintedLabels& labels) : labels_(labels) {
    readers.push_back(this);
}

ScreenReader::~ScreenReader() {
    std::erase(readers, this);
    for (const LabelObject& o : objects_)
        QAccessible::deleteAccessibleInterface(o.id);
}

ScreenReader* ScreenReader::of(const QObject* clientArea) {
    const auto it = std::find_if(readers.begin(), readers.end(), [&](const ScreenReader* r) {
        return r->labels_.clientArea() == clientArea;
    });
    return it == readers.end() ? nullptr : *it;
}

ScreenReader::LabelObject* ScreenReader::objectOf(const Label& label) {
    const auto it = std::find_if(objects_.begin(), objects_.end(),
                                 [&](const LabelObject& o) { return o.label == &label; });
    return it == objects_.end() ? nullptr : &*it;
}

QAccessibleInterface* ScreenReader::accessibleOf(const Label& label) {
    if (const LabelObject* o = objectOf(label)) return QAccessible::accessibleInterface(o->id);
    // Qt's registry owns the object; this names it by its id.
    auto* iface = new LabelAccessible(label, labels_);
    objects_.push_back({&label, QAccessible::registerAccessibleInterface(iface), label.spokenName(),
                        label.spokenDescription(), label.Left(), label.Top()});
    return iface;
}

void ScreenReader::labelsGone() {
    changed_.clear();
    anew_.clear();
    // A client that holds an object hears that it is gone before its path resolves to nothing,
    // label by label in the order they were made.
    for (const Label* label : labels_.all()) {
        const LabelObject* o = objectOf(*label);
        if (!o) continue;
        const unsigned id = o->id;
        std::erase_if(objects_, [&](const LabelObject& each) { return each.label == label; });
        if (QAccessible::isActive())
            tell(QAccessible::accessibleInterface(id), QAccessible::ObjectDestroyed);
        QAccessible::deleteAccessibleInterface(id);
    }
}

void ScreenReader::announceFocus() {
    const Label* label = labels_.focused();
    if (!label || !QAccessible::isActive()) return;
    tell(accessibleOf(*label), QAccessible::Focus);
}

void ScreenReader::announceFocusLater() {
    // Qt tells a client of the client area itself once the focus event is done; the label with
    // the focus follows after that.
    QWidget* clientArea = labels_.clientArea();
    if (!QAccessible::isActive() || !clientArea) return;
    QMetaObject::invokeMethod(
        clientArea, [this] { announceFocus(); }, Qt::QueuedConnection);
}

void ScreenReader::labelChanged(const Label& label) {
    QWidget* clientArea = labels_.clientArea();
    // Nothing to tell a client that has never asked about a label, or once the window is gone. A
    // label that no client has asked about still counts: its move may change what the
    // descriptions of the others say.
    if (!QAccessible::isActive() || !clientArea || objects_.empty()) return;
    if (std::find(changed_.begin(), changed_.end(), &label) != changed_.end()) return;
    // A slide moves a label several times in one event; a client hears only where it ends up,
    // once the event is done.
    if (changed_.empty())
        QMetaObject::invokeMethod(
            clientArea, [this] { announceChanges(); }, Qt::QueuedConnection);
    changed_.push_back(&label);
}

void ScreenReader::announceAnew(const Label& label) {
    // A client that has asked about no label has nothing to read anew.
    if (!QAccessible::isActive() || objects_.empty()) return;
    if (std::find(anew_.begin(), anew_.end(), &label) == anew_.end()) anew_.push_back(&label);
    labelChanged(label);
}

void ScreenReader::announceChanges() {
    std::vector<const Label*> changed;
    changed.swap(changed_);
    // The labels that changed first, in the order the form touched them; then the others, whose
    // descriptions may speak of the places that those left or took.
    std::vector<const Label*> all = changed;
    for (const LabelObject& o : objects_)
        if (std::find(changed.begin(), changed.end(), o.label) == changed.end())
            all.push_back(o.label);
    // Looked up one by one: a client that hears an event may ask for an object not made yet.
    for (const Label* label : all)
        if (LabelObject* o = objectOf(*label)) announce(*o);
}

void ScreenReader::announce(LabelObject& o) {
    const Label& label = *o.label;
    const std::string name = label.spokenName();
    const bool renamed = name != o.name;
    const std::string description = label.spokenDescription();
    const bool redescribed = description != o.description;
    const bool moved = label.Left() != o.left || label.Top() != o.top;
    o.name = name;
    o.description = description;
    o.left = label.Left();
    o.top = label.Top();
    const bool anew = std::erase(anew_, &label) > 0;
    const bool replaced = (renamed || anew) && labels_.focused() == &label;
    if (replaced) replace(o);
    QAccessibleInterface* iface = QAccessible::accessibleInterface(o.id);
    if (moved) tell(iface, QAccessible::LocationChanged);
    if (renamed) tell(iface, QAccessible::NameChanged);
    // A new object with the focus is read whole, its description with its name: Orca speaks a
    // changed description of the object it is on, which would say it twice. Orca does speak the
    // description alone when the name stays.
    if (redescribed && !replaced) tell(iface, QAccessible::DescriptionChanged);
}

void ScreenReader::replace(LabelObject& o) {
    // Orca 43 on Qt 6.4 speaks no new name of the object it is on, whatever event carries it,
    // but it does speak the focus landing on an object: the label becomes a new object, which
    // is made, takes the focus, and only then does the old one go, the order AT-SPI clients
    // follow. Once Orca speaks a renamed focus, this can go.
    const unsigned old = o.id;
    o.id = QAccessible::registerAccessibleInterface(new LabelAccessible(*o.label, labels_));
    QAccessibleInterface* iface = QAccessible::accessibleInterface(o.id);
    tell(iface, QAccessible::ObjectCreated);
    tell(iface, QAccessible::Focus);
    tell(QAccessible::accessibleInterface(old), QAccessible::ObjectDestroyed);
    QAccessible::deleteAccessibleInterface(old);
}
