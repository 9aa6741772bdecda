// Which window system the program shows its window on: a Wayland compositor, an X server, or a
// Wayland compositor's Xwayland, where the game is an X client but the compositor rules.
#pragma once

class QPointF;
class QWidget;

// The program is a Wayland client.
bool onWayland();

// How a window is moved, in windowmove.cpp, apart from the rest so that a test can link a window
// system of its own in their place.
//
// Where the window system alone places windows and moves one when the program asks it to: on
// Wayland and under Xwayland. Asked once, when the window shows.
bool compositorPlacesWindows();
// Hands a drag that began with a press at `pressedAt` (on the screen, in logical pixels) over
// to the window system's interactive move of the window; false when it refuses.
bool startWindowMove(QWidget* window, QPointF pressedAt);
// The button of a drag handed over came up before the window system took the pointer: calls
// the move off where the program asked for it itself.
void cancelWindowMove(QWidget* window);
