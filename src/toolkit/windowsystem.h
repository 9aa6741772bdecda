// Which window system the program shows its window on: a Wayland compositor, an X server, or a
// Wayland compositor's Xwayland, where the game is an X client but the compositor rules.
#pragma once

// The program is a Wayland client.
bool onWayland();
// The program is an X client of a Wayland compositor's Xwayland. Asks the X server, so it is
// best asked once.
bool onXwayland();
