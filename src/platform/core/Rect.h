#pragma once
// An axis-aligned rectangle: its lower-left corner and its size. The interface lays out in these,
// in reference units (the 1080 x 1920 canvas) or in screen pixels, both with the origin at the
// lower-left corner of the screen and y going up.

#include "platform/core/Math.h"

namespace engine {

struct Rect {
    float x = 0, y = 0, width = 0, height = 0;

    constexpr Vector2 min() const { return {x, y}; }
    constexpr Vector2 max() const { return {x + width, y + height}; }
    constexpr Vector2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    constexpr Vector2 size() const { return {width, height}; }
    // Edges count as inside, so two touching buttons both claim the shared edge; the topmost wins.
    constexpr bool Contains(Vector2 p) const { return p.x >= x && p.y >= y && p.x <= x + width && p.y <= y + height; }
    constexpr bool operator==(const Rect&) const = default;
};

} // namespace engine
