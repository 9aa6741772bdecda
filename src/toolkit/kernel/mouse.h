// The forms toolkit's pointer arguments: Button and Shift codes.
#pragma once

#include <functional>

// Button: 1 left, 2 right, 4 middle; in a move event, the sum of the buttons held.
// Shift: 1 shift, 2 control, 4 alt.
using MouseHandler = std::function<void(short Button, short Shift, float X, float Y)>;
using IndexedMouseHandler =
    std::function<void(short Index, short Button, short Shift, float X, float Y)>;
using ClickHandler = std::function<void()>;
