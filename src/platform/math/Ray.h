#pragma once

#include "platform/math/Math.h"

namespace platform {

/// A half-line from an origin along a unit direction.
struct Ray {
    Vec3 origin{0.0f};
    Vec3 direction{0.0f, 0.0f, 1.0f};
    Ray() = default;
    Ray(const Vec3& o, const Vec3& d)
        : origin(o), direction(glm::length(d) > 0 ? glm::normalize(d) : Vec3(0, 0, 1)) {}
    /// The point at distance t along the ray.
    [[nodiscard]] Vec3 point(float t) const { return origin + direction * t; }
};

} // namespace platform
