/*
 * Computes a collider's world-space capsule from its local radius, height, axis and centre. Each
 * size setter ends in settingsChanged(), which notifies a joined world; computeWorldShape()
 * resolves the pose through placement() and leaves the arithmetic to the static place().
 */
#include "platform/physics/CapsuleCollider.h"

#include <algorithm>
#include <cmath>

namespace platform {

CapsuleCollider::CapsuleCollider(float radius, float height, Axis direction, const Vec3& center)
    : radius_(radius), height_(height), direction_(direction) {
    setCenter(center);
}

void CapsuleCollider::setRadius(float radius) {
    radius_ = radius;
    settingsChanged();
}

void CapsuleCollider::setHeight(float height) {
    height_ = height;
    settingsChanged();
}

void CapsuleCollider::setDirection(Axis direction) {
    direction_ = direction;
    settingsChanged();
}

WorldShape CapsuleCollider::place(float radius, float height, Axis direction, const Vec3& center,
                                  const Quat& rotation, const Vec3& scale) {
    const Vec3 s = glm::abs(scale);
    const int axis = static_cast<int>(direction);
    // The caps take the larger of the two cross-axis scales, the length the axis scale.
    const float crossScale = std::max(s[(axis + 1) % 3], s[(axis + 2) % 3]);
    const float r = std::fabs(radius) * crossScale;
    const float h = std::fabs(height) * s[axis];
    // The shape's local y runs along the chosen axis.
    Quat toAxis(1.0f, 0.0f, 0.0f, 0.0f);
    // These quarter turns carry +y onto +x and +z respectively.
    if (direction == Axis::X) toAxis = angleAxis(-90.0f, Vec3(0, 0, 1));
    if (direction == Axis::Z) toAxis = angleAxis(90.0f, Vec3(1, 0, 0));
    // The half segment excludes the cap: height 2 and radius 0.5 at scale 1 give 1 - 0.5 = 0.5. A
    // height below twice the radius clamps to 0, which leaves a sphere.
    return WorldShape::capsule(center, glm::normalize(rotation * toAxis), r, std::max(0.0f, h * 0.5f - r));
}

WorldShape CapsuleCollider::computeWorldShape(const WorldPose& pose) const {
    const Placement p = placement(pose);
    return place(radius_, height_, direction_, p.center, p.rotation, p.scale);
}

} // namespace platform
