// Which window system the program shows its window on.
#include "windowsystem.h"

#include <QGuiApplication>

bool onWayland() {
    return QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}
