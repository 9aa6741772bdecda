// A control's font as the forms designer names it: face, size in points, weight.
#pragma once

#include <string>

struct Font {
    std::string name = "MS Sans Serif";
    float size = 8.0f;
    bool bold = false;
};
