// Where Qt asks this toolkit first for what a screen reader sees of a widget.
#include "accessiblefactory.h"

#include "clientareaaccessible.h"
#include "formwindow.h"
#include "screenreader.h"

#include <QFrame>

namespace {

QAccessibleInterface* factory(const QString& key, QObject* object) {
    // A client area that a reader speaks for shows its windowless labels too.
    if (ScreenReader* reader = ScreenReader::of(object))
        return new ClientAreaAccessible(static_cast<QWidget*>(object), *reader);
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

void installAccessibleFactory() {
    static const bool installed = (QAccessible::installFactory(factory), true);
    (void)installed;
}
