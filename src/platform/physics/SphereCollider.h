#pragma once
// A sphere-shaped collision volume. Under a non-uniform scale it takes the largest axis.

#include "platform/physics/Collider.h"

namespace platform {

class SphereCollider : public Collider {
public:
    SphereCollider() = default;
    /// A sphere of the given local radius.
    explicit SphereCollider(float radius, const Vec3& center = Vec3(0.0f));

    /// Radius before the object's scale.
    [[nodiscard]] float radius() const { return radius_; }
    void setRadius(float radius);

protected:
    [[nodiscard]] WorldShape computeWorldShape(const WorldPose& pose) const override;

private:
    float radius_ = 0.5f;
};

} // namespace platform
