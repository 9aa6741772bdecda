// The form's client area as a screen reader sees it: its windowless labels first, then the
// windowed controls on it. The window and its frames are given their roles here too.
#include "surfaceaccessible.h"

#include "formwindow.h"
#include "label.h"
#include "screenreader.h"
#include "surface.h"

#include <QFrame>

namespace {

QAccessibleInterface* factory(const QString& key, QObject* object) {
    if (auto* surface = dynamic_cast<Surface*>(object))
        return new SurfaceAccessible(surface, surface->screenReader());
    // The window without a title bar is still a window, named for the game.
    if (auto* window = dynamic_cast<FormWindow*>(object))
        return new QAccessibleWidget(window, QAccessible::Window);
    // A frame is a plain container to a screen reader; Qt's own "frame" role reads as a window
    // of its own, which a screen reader won't follow the focus into.
    if (key == QLatin1String("QFrame") && object->metaObject() == &QFrame::staticMetaObject)
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Pane);
    return nullptr;
}

} // namespace

SurfaceAccessible::SurfaceAccessible(QWidget* surface, ScreenReader& reader)
    : QAccessibleWidget(surface, QAccessible::Client), reader_(reader) {}

void SurfaceAccessible::install() {
    static const bool installed = (QAccessible::installFactory(factory), true);
    (void)installed;
}

int SurfaceAccessible::childCount() const {
    return static_cast<int>(reader_.labels().size()) + QAccessibleWidget::childCount();
}

QAccessibleInterface* SurfaceAccessible::child(int index) const {
    const std::vector<Label*>& labels = reader_.labels();
    const int count = static_cast<int>(labels.size());
    if (index < 0) return nullptr;
    if (index < count) return reader_.accessibleOf(*labels[static_cast<size_t>(index)]);
    return QAccessibleWidget::child(index - count);
}

int SurfaceAccessible::indexOfChild(const QAccessibleInterface* child) const {
    const std::vector<Label*>& labels = reader_.labels();
    const int count = static_cast<int>(labels.size());
    for (int i = 0; i < count; ++i)
        if (reader_.accessibleOf(*labels[static_cast<size_t>(i)]) == child) return i;
    const int index = QAccessibleWidget::indexOfChild(child);
    return index < 0 ? -1 : count + index;
}

QAccessibleInterface* SurfaceAccessible::childAt(int x, int y) const {
    // What the eye sees at the point: a windowed control that shows there lies over the labels,
    // and of the labels, the one painted last is on top.
    const QWidget* surface = widget();
    const QPoint p = surface->mapFromGlobal(QPoint(x, y));
    if (!surface->rect().contains(p)) return nullptr;
    if (QWidget* control = surface->childAt(p)) {
        while (control->parentWidget() != surface)
            control = control->parentWidget();
        return QAccessible::queryAccessibleInterface(control);
    }
    const std::vector<Label*>& labels = reader_.labels();
    for (auto it = labels.rbegin(); it != labels.rend(); ++it) {
        QAccessibleInterface* label = reader_.accessibleOf(**it);
        if (label->rect().contains(x, y)) return label;
    }
    return nullptr;
}

QAccessibleInterface* SurfaceAccessible::focusChild() const {
    if (const Label* label = reader_.focusedLabel()) return reader_.accessibleOf(*label);
    return QAccessibleWidget::focusChild();
}

QAccessible::State SurfaceAccessible::state() const {
    QAccessible::State s = QAccessibleWidget::state();
    // The client area takes the focus for its labels: one focused object at a time, the
    // deepest, so the label with the focus holds it and the client area only could.
    s.focusable = true;
    if (reader_.focusedLabel()) s.focused = false;
    return s;
}
