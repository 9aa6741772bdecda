// Colour values of the forms toolkit (0x00BBGGRR, red in the low byte) against Qt's colours.
#pragma once

#include <QColor>
#include <cstdint>

namespace colour {

// The light grey of a classic dialog face, fixed so that no desktop theme can change it: the
// board's background must read as free, and a dark theme's black would read as a piece.
inline QColor face() {
    return QColor(240, 240, 240);
}

inline QColor toQColor(std::int32_t value) {
    return QColor(value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF);
}

inline std::int32_t fromRgb(QRgb rgb) {
    return static_cast<std::int32_t>(qRed(rgb) | (qGreen(rgb) << 8) | (qBlue(rgb) << 16));
}

} // namespace colour
