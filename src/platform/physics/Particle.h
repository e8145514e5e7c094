#pragma once
// One live particle, as the renderer draws it.

#include "platform/math/Math.h"

namespace platform {

struct Particle {
    /// World-space position.
    Vec3 position{0.0f};
    /// World units per second.
    Vec3 velocity{0.0f};
    /// Diameter in world units.
    float size = 1.0f;
    Color color{1.0f};
    /// Seconds left to live.
    float remainingLifetime = 0.0f;
    /// Seconds it lived in all, for fading by age.
    float startLifetime = 0.0f;
};

} // namespace platform
