#pragma once
// The mapping of a reference-resolution canvas into the screen: scaled to fit, centred.

#include "platform/math/Math.h"
#include "platform/ui/Rect.h"

namespace platform {

struct Letterbox {
    float scale = 1.0f;
    /// Screen pixels of the canvas's lower-left corner.
    Vec2 offset{0.0f};

    /// The largest uniform scale at which `reference` fits into `screen`, centred.
    [[nodiscard]] static Letterbox fit(Vec2 reference, Vec2 screen);
    /// The reference canvas into the current Screen size.
    [[nodiscard]] static Letterbox ofScreen(Vec2 reference);

    [[nodiscard]] Vec2 toScreen(Vec2 canvasPoint) const { return offset + canvasPoint * scale; }
    [[nodiscard]] Vec2 toCanvas(Vec2 screenPoint) const { return (screenPoint - offset) / scale; }
    [[nodiscard]] Rect toScreen(const Rect& canvasRect) const {
        return {toScreen(canvasRect.min), canvasRect.size * scale};
    }
};

} // namespace platform
