#pragma once
// A capsule-shaped collision volume: a cylinder with half-sphere caps along one local axis.

#include "platform/physics/Collider.h"

namespace platform {

class CapsuleCollider : public Collider {
public:
    /// The local axis the capsule runs along.
    enum class Axis { X, Y, Z };

    CapsuleCollider() = default;
    /// A capsule of the given local radius and total height (caps included).
    CapsuleCollider(float radius, float height, Axis direction = Axis::Y, const Vec3& center = Vec3(0.0f));

    /// Radius of the caps and the cylinder, before the object's scale.
    [[nodiscard]] float radius() const { return radius_; }
    void setRadius(float radius);
    /// Height from end to end, caps included; never less than twice the radius.
    [[nodiscard]] float height() const { return height_; }
    void setHeight(float height);
    [[nodiscard]] Axis direction() const { return direction_; }
    void setDirection(Axis direction);

    /// A capsule placed in the world, from local settings and a placement (shared with the
    /// character controller).
    [[nodiscard]] static WorldShape place(float radius, float height, Axis direction, const Vec3& center,
                                          const Quat& rotation, const Vec3& scale);

protected:
    [[nodiscard]] WorldShape computeWorldShape(const WorldPose& pose) const override;

private:
    float radius_ = 0.5f;
    float height_ = 2.0f;
    Axis direction_ = Axis::Y;
};

} // namespace platform
