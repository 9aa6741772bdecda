// The window icon: the board in its home layout, 23 by 28 pixels, as an XPM image.
#pragma once

// clang-format off
inline const char* const form1Icon[] = {
    "23 28 3 1",
    "  c #F0F0F0",
    "o c #808000",
    "r c #960000",
    "                       ",
    "                       ",
    "rrrrrrrrrrr ooooooooooo",
    "rrrrrrrrrrr ooooooooooo",
    "rrrrrrrrrrr ooooooooooo",
    "rrrrrrrrrrr ooooooooooo",
    "rrrrrrrrrrr            ",
    "rrrrrrrrrrr ooooooooooo",
    "rrrrrrrrrrr ooooooooooo",
    "rrrrrrrrrrr ooooooooooo",
    "rrrrrrrrrrr ooooooooooo",
    "                       ",
    "ooooo ooooo            ",
    "ooooo ooooo            ",
    "ooooo ooooo            ",
    "ooooo ooooo            ",
    "                       ",
    "ooooo ooooo ooooooooooo",
    "ooooo ooooo ooooooooooo",
    "ooooo ooooo ooooooooooo",
    "ooooo ooooo ooooooooooo",
    "ooooo ooooo            ",
    "ooooo ooooo ooooooooooo",
    "ooooo ooooo ooooooooooo",
    "ooooo ooooo ooooooooooo",
    "ooooo ooooo ooooooooooo",
    "                       ",
    "                       "};
// clang-format on
