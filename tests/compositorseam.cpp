// A window system that places windows itself and takes over every drag handed to it, linked
// into a test in place of the program's own (windowmove.cpp): the offscreen platform then acts
// as a compositor does, and no such switch is left in the program.
#include "windowsystem.h"

#include <QPointF>

// How many drags were handed over, for a test to tell a hand-over from a gesture that did nothing.
int windowMovesStarted = 0;

bool compositorPlacesWindows() {
    return true;
}

bool startWindowMove(QWidget*, QPointF) {
    ++windowMovesStarted;
    return true;
}

void cancelWindowMove(QWidget*) {}
