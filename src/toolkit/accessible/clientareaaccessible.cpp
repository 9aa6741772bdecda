// The form's client area as a screen reader sees it: its windowless labels first, then the
// windowed controls on it.
#include "clientareaaccessible.h"

#include "paintedlabels.h"
#include "screenreader.h"

#include <QWidget>

ClientAreaAccessible::ClientAreaAccessible(QWidget* clientArea, ScreenReader& reader)
    : QAccessibleWidget(clientArea, QAccessible::Client), reader_(reader) {}

int ClientAreaAccessible::childCount() const {
    return static_cast<int>(reader_.labels().all().size()) + QAccessibleWidget::childCount();
}

QAccessibleInterface* ClientAreaAccessible::child(int index) const {
    const std::vector<Label*>& labels = reader_.labels().all();
    const int count = static_cast<int>(labels.size());
    if (index < 0) return nullptr;
    if (index < count) return reader_.accessibleOf(*labels[static_cast<size_t>(index)]);
    return QAccessibleWidget::child(index - count);
}

int ClientAreaAccessible::indexOfChild(const QAccessibleInterface* child) const {
    const std::vector<Label*>& labels = reader_.labels().all();
    const int count = static_cast<int>(labels.size());
    for (int i = 0; i < count; ++i)
        if (reader_.accessibleOf(*labels[static_cast<size_t>(i)]) == child) return i;
    const int index = QAccessibleWidget::indexOfChild(child);
    return index < 0 ? -1 : count + index;
}

QAccessibleInterface* ClientAreaAccessible::childAt(int x, int y) const {
    // What the eye sees at the point: a windowed control that shows there lies over the labels,
    // and of the labels, the one painted last is on top.
    const QWidget* clientArea = widget();
    const QPoint p = clientArea->mapFromGlobal(QPoint(x, y));
    if (!clientArea->rect().contains(p)) return nullptr;
    if (QWidget* control = clientArea->childAt(p)) {
        while (control->parentWidget() != clientArea)
            control = control->parentWidget();
        return QAccessible::queryAccessibleInterface(control);
    }
    const std::vector<Label*>& labels = reader_.labels().all();
    for (auto it = labels.rbegin(); it != labels.rend(); ++it) {
        QAccessibleInterface* label = reader_.accessibleOf(**it);
        if (label->rect().contains(x, y)) return label;
    }
    return nullptr;
}

QAccessibleInterface* ClientAreaAccessible::focusChild() const {
    if (const Label* label = reader_.labels().focused()) return reader_.accessibleOf(*label);
    return QAccessibleWidget::focusChild();
}

QAccessible::State ClientAreaAccessible::state() const {
    QAccessible::State s = QAccessibleWidget::state();
    // The client area takes the focus for its labels: one focused object at a time, the
    // deepest, so the label with the focus holds it and the client area only could.
    s.focusable = true;
    if (reader_.labels().focused()) s.focused = false;
    return s;
}
