/*
 * Turns the local size into a world-space box for the given pose and calls settingsChanged when
 * the size is set.
 */
#include "platform/physics/BoxCollider.h"

namespace platform {

BoxCollider::BoxCollider(const Vec3& size, const Vec3& center) : size_(size) { setCenter(center); }

void BoxCollider::setSize(const Vec3& size) {
    size_ = size;
    settingsChanged();
}

WorldShape BoxCollider::computeWorldShape(const WorldPose& pose) const {
    const Placement p = placement(pose);
    // The absolute value handles mirroring: size 2 at scale -3 gives half extent 3.
    return WorldShape::box(p.center, p.rotation, glm::abs(size_ * p.scale) * 0.5f);
}

} // namespace platform
