#pragma once
// Small conversions for scripts and tools: where an object is on the screen, and the mapping
// between reference-resolution pixels and screen pixels.

#include "platform/math/Math.h"

#include <optional>

namespace platform {

class GameObject;

class UiHelpers {
public:
    /// The screen-pixel centre of an object: a widget's rect centre, or for any other object its
    /// world position (its collider's centre when it has one) seen through the main camera.
    /// nullopt without a main camera, or when the point lies behind it.
    [[nodiscard]] static std::optional<Vec2> screenCentreOf(const GameObject& object);
    /// Reference-resolution pixels (1080x1920, origin bottom left) to screen pixels.
    [[nodiscard]] static Vec2 referenceToScreen(Vec2 reference);
    /// Screen pixels to reference-resolution pixels.
    [[nodiscard]] static Vec2 screenToReference(Vec2 screen);
};

} // namespace platform
