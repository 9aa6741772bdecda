// The form's client area as a screen reader sees it: its windowless labels first, then the
// windowed controls on it. The window and its frames are given their roles here too.
#include "surfaceaccessible.h"

#include "form.h"
#include "formwindow.h"
#include "label.h"
#include "surface.h"

#include <QFrame>

namespace {

QAccessibleInterface* factory(const QString& key, QObject* object) {
    if (auto* surface = dynamic_cast<Surface*>(object))
        return new SurfaceAccessible(surface, surface->form());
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

SurfaceAccessible::SurfaceAccessible(QWidget* surface, Form& form)
    : QAccessibleWidget(surface, QAccessible::Client), form_(form) {}

void SurfaceAccessible::install() {
    static const bool installed = (QAccessible::installFactory(factory), true);
    (void)installed;
}

int SurfaceAccessible::childCount() const {
    return static_cast<int>(form_.labels_.size()) + QAccessibleWidget::childCount();
}

QAccessibleInterface* SurfaceAccessible::child(int index) const {
    const int labels = static_cast<int>(form_.labels_.size());
    if (index < 0) return nullptr;
    if (index < labels) return form_.labels_[static_cast<size_t>(index)]->accessible();
    return QAccessibleWidget::child(index - labels);
}

int SurfaceAccessible::indexOfChild(const QAccessibleInterface* child) const {
    const int labels = static_cast<int>(form_.labels_.size());
    for (int i = 0; i < labels; ++i)
        if (form_.labels_[static_cast<size_t>(i)]->accessible() == child) return i;
    const int index = QAccessibleWidget::indexOfChild(child);
    return index < 0 ? -1 : labels + index;
}

QAccessibleInterface* SurfaceAccessible::childAt(int x, int y) const {
    // Windowed controls lie over the labels; of the labels, the one painted last is on top.
    if (QAccessibleInterface* control = QAccessibleWidget::childAt(x, y)) return control;
    for (auto it = form_.labels_.rbegin(); it != form_.labels_.rend(); ++it)
        if ((*it)->accessible()->rect().contains(x, y)) return (*it)->accessible();
    return nullptr;
}

QAccessibleInterface* SurfaceAccessible::focusChild() const {
    if (const Label* label = form_.ActiveLabel()) return label->accessible();
    return QAccessibleWidget::focusChild();
}
