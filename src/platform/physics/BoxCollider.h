#pragma once
// A box-shaped collision volume.

#include "platform/physics/Collider.h"

namespace platform {

class BoxCollider : public Collider {
public:
    BoxCollider() = default;
    /// A box of the given local size.
    explicit BoxCollider(const Vec3& size, const Vec3& center = Vec3(0.0f));

    /// Size along each local axis, before the object's scale.
    [[nodiscard]] const Vec3& size() const { return size_; }
    void setSize(const Vec3& size);

protected:
    [[nodiscard]] WorldShape computeWorldShape(const WorldPose& pose) const override;

private:
    Vec3 size_{1.0f};
};

} // namespace platform
