#pragma once
// The base of every collision volume: a centre, the trigger flag, and the link to the
// physics world. A collider's layer is its object's layer, read whenever a query or a step
// looks at it; a disabled collider (or one on an inactive object) takes no part in anything.

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/physics/WorldPose.h"
#include "platform/physics/WorldShape.h"

namespace platform {

class PhysicsWorld;
class Rigidbody;
namespace detail {
struct BulletBody;
}

class Collider : public Component {
public:
    Collider() = default;
    /// Copies the settings; the copy joins the world when it is enabled.
    Collider(const Collider& other);
    ~Collider() override;

    /// A trigger reports overlaps and never blocks. A change counts from the next step or query.
    [[nodiscard]] bool isTrigger() const { return isTrigger_; }
    void setTrigger(bool trigger);
    /// Centre of the volume in the object's local space.
    [[nodiscard]] const Vec3& center() const { return center_; }
    void setCenter(const Vec3& center);

    /// The rigid body that carries this collider: on its own object, else on the nearest ancestor.
    [[nodiscard]] Rigidbody* attachedRigidbody() const;
    /// The volume in world space as the transform stands now.
    [[nodiscard]] WorldShape worldShape() const;

    void OnEnable() override;
    void OnDisable() override;

protected:
    /// The volume in world space from the settings and the object's pose.
    [[nodiscard]] virtual WorldShape computeWorldShape(const WorldPose& pose) const = 0;
    /// Tells the world that a size setting changed.
    void settingsChanged();

    /// The centre, rotation and lossy scale of the volume in world space.
    struct Placement {
        Vec3 center;
        Quat rotation;
        Vec3 scale;
    };
    [[nodiscard]] Placement placement(const WorldPose& pose) const;
    /// The world this collider has joined; nullptr while it is not enabled.
    [[nodiscard]] PhysicsWorld* world() const { return world_.get(); }

private:
    friend class PhysicsWorld;
    Ref<PhysicsWorld> world_;
    detail::BulletBody* body_ = nullptr;
    bool isTrigger_ = false;
    Vec3 center_{0.0f};
};

} // namespace platform
