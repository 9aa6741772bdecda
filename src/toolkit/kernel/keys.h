// The forms toolkit's keyboard arguments: key codes, and the handlers that receive them.
#pragma once

#include <functional>

// KeyCode: the classic virtual key codes; Shift: 1 shift, 2 control, 4 alt.
using KeyHandler = std::function<void(short KeyCode, short Shift)>;
using IndexedKeyHandler = std::function<void(short Index, short KeyCode, short Shift)>;

constexpr short vbKeyTab = 9;
constexpr short vbKeyReturn = 13;
constexpr short vbKeyEscape = 27;
constexpr short vbKeySpace = 32;
constexpr short vbKeyPageUp = 33;
constexpr short vbKeyPageDown = 34;
constexpr short vbKeyEnd = 35;
constexpr short vbKeyHome = 36;
constexpr short vbKeyLeft = 37;
constexpr short vbKeyUp = 38;
constexpr short vbKeyRight = 39;
constexpr short vbKeyDown = 40;
// The context menu key, between the right Windows key and the right Control key.
constexpr short vbKeyApps = 93;
constexpr short vbKeyF1 = 112;
constexpr short vbKeyF10 = 121;
