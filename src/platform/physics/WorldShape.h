#pragma once
// A collider's volume placed in the world: a box, a sphere or a capsule, with exact ray and
// sphere tests. Queries use these instead of Bullet's margin-rounded shapes, so that a ray
// hits a box face exactly where it is.

#include "platform/math/Math.h"
#include "platform/math/Ray.h"

#include <optional>
#include <utility>

namespace platform {

/// Where a ray met a shape.
struct ShapeHit {
    float distance = 0.0f;
    Vec3 normal{0.0f, 1.0f, 0.0f};
};

struct WorldShape {
    enum class Kind { Box, Sphere, Capsule };

    Kind kind = Kind::Sphere;
    /// Centre of the volume in world space.
    Vec3 center{0.0f};
    /// Orientation; for a capsule, its local y axis is the capsule's axis.
    Quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    /// Box: half the size along each local axis.
    Vec3 halfExtents{0.0f};
    /// Sphere and capsule radius.
    float radius = 0.0f;
    /// Capsule: half the distance between the centres of its two caps.
    float halfSegment = 0.0f;

    [[nodiscard]] static WorldShape box(const Vec3& center, const Quat& rotation, const Vec3& halfExtents);
    [[nodiscard]] static WorldShape sphere(const Vec3& center, float radius);
    [[nodiscard]] static WorldShape capsule(const Vec3& center, const Quat& rotation, float radius,
                                            float halfSegment);

    /// The first point where the ray enters the volume within maxDistance. A ray that starts
    /// inside the volume does not hit it.
    [[nodiscard]] std::optional<ShapeHit> raycast(const Ray& ray, float maxDistance) const;
    /// True when the volume and the sphere share a point.
    [[nodiscard]] bool overlapsSphere(const Vec3& sphereCenter, float sphereRadius) const;
    /// True when the point lies inside the volume (or on its surface).
    [[nodiscard]] bool contains(const Vec3& point) const;
    /// The two cap centres of a capsule (both the centre for other kinds).
    [[nodiscard]] std::pair<Vec3, Vec3> segment() const;
    /// True when both describe the same size (poses aside), within a small tolerance.
    [[nodiscard]] bool sameSize(const WorldShape& other) const;
};

} // namespace platform
