// A window system that places windows itself and takes over every drag handed to it, linked
// into a test in place of the program's own (windowmove.cpp): the offscreen platform then acts
// as a compositor does, and no such switch is left in the program.
#include "windowsystem.h"

#include <QPointF>

bool compositorPlacesWindows() {
    return true;
}

bool startWindowMove(QWidget*, QPointF) {
    return true;
}

void cancelWindowMove(QWidget*) {}
