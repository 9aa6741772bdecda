// Where Qt asks this toolkit first for what a screen reader sees of a widget.
#include "accessiblefactory.h"

#include "clientareaaccessible.h"
#include "screenreader.h"

#include <QFrame>

namespace {

QAccessibleInterface* factory(const QString& key, QObject* object) {
    // A client area that a reader speaks for shows its windowless labels too.
    if (ScreenReader* reader = ScreenReader::of(object))
        return new ClientAreaAccessible(static_cast<QWidget*>(object), *reader);
    // The window without a title bar is still a window, named for the game. Qt asks first with
    // the object's own class name, which the window declares for this, so the screen-reader code
    // knows it without the platform's header.
    if (key == QLatin1String("FormWindow"))
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Window);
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
