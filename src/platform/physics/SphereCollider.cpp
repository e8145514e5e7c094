/*
 * Places a local sphere in the world, scaling its radius by the largest absolute axis: radius 0.5
 * under scale (1, -3, 2) becomes 1.5.
 */
#include "platform/physics/SphereCollider.h"

#include <algorithm>
#include <cmath>

namespace platform {

SphereCollider::SphereCollider(float radius, const Vec3& center) : radius_(radius) { setCenter(center); }

void SphereCollider::setRadius(float radius) {
    radius_ = radius;
    settingsChanged();
}

WorldShape SphereCollider::computeWorldShape(const WorldPose& pose) const {
    const Placement p = placement(pose);
    const Vec3 s = glm::abs(p.scale);
    return WorldShape::sphere(p.center, std::fabs(radius_) * std::max({s.x, s.y, s.z}));
}

} // namespace platform
