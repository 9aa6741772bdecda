// Twips at the interface, logical pixels inside: the one place where the two units meet.
#pragma once

#include <QPointF>
#include <QRect>
#include <cmath>

namespace twips {

// 1440 twips to the inch at 96 logical dots per inch.
constexpr float perPixel = 15.0f;

inline int toPixels(float t) {
    return static_cast<int>(std::lround(t / perPixel));
}
inline float fromPixels(double px) {
    return static_cast<float>(px * perPixel);
}
inline QPointF toPixelPoint(float x, float y) {
    return {x / perPixel, y / perPixel};
}

inline QRect toPixelRect(float left, float top, float width, float height) {
    return {toPixels(left), toPixels(top), toPixels(width), toPixels(height)};
}

// A font size in points, as a pixel size at the same 96 dots per inch.
inline int pointsToPixels(float points) {
    return toPixels(points * 20.0f);
}

} // namespace twips
