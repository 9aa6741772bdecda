// A windowless label as a screen reader sees it: an object of the form's client area with a name,
// a description, a place on the screen and the keyboard focus when it holds it.
#include "labelaccessible.h"

#include "label.h"
#include "paintedlabels.h"
#include "twips.h"

#include <QWidget>

LabelAccessible::LabelAccessible(const Label& label, const PaintedLabels& labels)
    : label_(label), labels_(labels), clientArea_(labels.clientArea()) {}

bool LabelAccessible::isValid() const {
    return !clientArea_.isNull();
}

QObject* LabelAccessible::object() const {
    return nullptr;
}

QWindow* LabelAccessible::window() const {
    return clientArea_ ? clientArea_->window()->windowHandle() : nullptr;
}

QAccessibleInterface* LabelAccessible::childAt(int, int) const {
    return nullptr;
}

QAccessibleInterface* LabelAccessible::parent() const {
    return clientArea_ ? QAccessible::queryAccessibleInterface(clientArea_) : nullptr;
}

QAccessibleInterface* LabelAccessible::child(int) const {
    return nullptr;
}

int LabelAccessible::childCount() const {
    return 0;
}

int LabelAccessible::indexOfChild(const QAccessibleInterface*) const {
    return -1;
}

QString LabelAccessible::text(QAccessible::Text t) const {
    if (t == QAccessible::Name) return QString::fromStdString(label_.spokenName());
    if (t == QAccessible::Description) return QString::fromStdString(label_.spokenDescription());
    return {};
}

void LabelAccessible::setText(QAccessible::Text, const QString&) {}

QRect LabelAccessible::rect() const {
    if (!clientArea_) return {};
    const QRect r =
        twips::toPixelRect(label_.Left(), label_.Top(), label_.Width(), label_.Height());
    return {clientArea_->mapToGlobal(r.topLeft()), r.size()};
}

QAccessible::Role LabelAccessible::role() const {
    // A list item is read out by its name alone, as a screen reader reads the entries of a list.
    return QAccessible::ListItem;
}

QAccessible::State LabelAccessible::state() const {
    QAccessible::State s;
    s.focusable = label_.TabStop;
    s.focused = labels_.focused() == &label_;
    return s;
}
