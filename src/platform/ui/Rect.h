#pragma once
// Axis-aligned rectangles and the frame that maps a widget's local units into canvas units.

#include "platform/math/Math.h"

namespace platform {

/// A rectangle by its lower-left corner and its size (y up).
struct Rect {
    Vec2 min{0.0f};
    Vec2 size{0.0f};

    [[nodiscard]] Vec2 max() const { return min + size; }
    [[nodiscard]] Vec2 centre() const { return min + size * 0.5f; }
    /// Edges count as inside; a rectangle of negative size contains nothing.
    [[nodiscard]] bool contains(Vec2 p) const {
        return p.x >= min.x && p.y >= min.y && p.x <= min.x + size.x && p.y <= min.y + size.y;
    }
    friend bool operator==(const Rect&, const Rect&) = default;
};

/// Where a widget sits: canvas = origin + local * scale, with `local` its rect around its pivot.
struct RectFrame {
    Vec2 origin{0.0f};
    Vec2 scale{1.0f};
    Rect local;

    /// The local rect in canvas units (normalised when a scale is negative).
    [[nodiscard]] Rect canvasRect() const {
        Vec2 a = origin + local.min * scale;
        Vec2 b = origin + local.max() * scale;
        return {glm::min(a, b), glm::abs(b - a)};
    }
};

} // namespace platform
