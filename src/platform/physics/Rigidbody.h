#pragma once
// A simulated body. Dynamic bodies fall, collide and write their pose back to the transform
// after every fixed step; kinematic bodies follow their transform, which the game sets.
// The body takes its shape from the first collider on its own object (none: a point mass
// that collides with nothing). Further colliders on the object and colliders on children
// ride along with the transform and count as part of this body for triggers.

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/math/Math.h"

#include <cstdint>

namespace platform {

class PhysicsWorld;
namespace detail {
struct BulletBody;
}

/// How addForce acts: Force and Acceleration over the next fixed step (Acceleration ignores
/// the mass); Impulse and VelocityChange at once (VelocityChange ignores the mass).
enum class ForceMode { Force, Acceleration, Impulse, VelocityChange };

/// Axes along or about which a body never moves (bit flags).
enum class RigidbodyConstraints : std::uint8_t {
    None = 0,
    FreezePositionX = 1,
    FreezePositionY = 2,
    FreezePositionZ = 4,
    FreezeRotationX = 8,
    FreezeRotationY = 16,
    FreezeRotationZ = 32,
    FreezePosition = 7,
    FreezeRotation = 56,
    FreezeAll = 63,
};
[[nodiscard]] constexpr RigidbodyConstraints operator|(RigidbodyConstraints a, RigidbodyConstraints b) {
    return static_cast<RigidbodyConstraints>(static_cast<std::uint8_t>(a) | static_cast<std::uint8_t>(b));
}
/// True when `set` holds every bit of `bits`.
[[nodiscard]] constexpr bool has(RigidbodyConstraints set, RigidbodyConstraints bits) {
    return (static_cast<std::uint8_t>(set) & static_cast<std::uint8_t>(bits)) ==
           static_cast<std::uint8_t>(bits);
}

class Rigidbody : public Component {
public:
    Rigidbody() = default;
    /// Copies the settings and the velocity; the copy joins the world when it is enabled.
    Rigidbody(const Rigidbody& other);
    ~Rigidbody() override;

    // --- settings ---------------------------------------------------------------------
    [[nodiscard]] float mass() const { return mass_; }
    /// Mass in kilograms; values at or below zero count as a tiny mass.
    void setMass(float mass);
    [[nodiscard]] bool isKinematic() const { return isKinematic_; }
    /// A kinematic body is moved by its transform and pushes dynamic ones; it ignores forces.
    void setKinematic(bool kinematic);
    [[nodiscard]] bool useGravity() const { return useGravity_; }
    void setUseGravity(bool useGravity);
    /// Linear drag: the speed decays by a factor exp(-drag) per second.
    [[nodiscard]] float drag() const { return drag_; }
    void setDrag(float drag);
    [[nodiscard]] float angularDrag() const { return angularDrag_; }
    void setAngularDrag(float angularDrag);
    /// World axes the body does not move along or turn about; velocities along them read zero.
    [[nodiscard]] RigidbodyConstraints constraints() const { return constraints_; }
    void setConstraints(RigidbodyConstraints constraints);
    /// All three rotation axes frozen: the body never turns under contacts or torques.
    [[nodiscard]] bool freezeRotation() const {
        return has(constraints_, RigidbodyConstraints::FreezeRotation);
    }
    void setFreezeRotation(bool freeze);

    // --- motion -------------------------------------------------------------------------
    /// Linear velocity in world units per second.
    [[nodiscard]] const Vec3& velocity() const { return velocity_; }
    void setVelocity(const Vec3& velocity);
    /// Angular velocity in radians per second about world axes.
    [[nodiscard]] const Vec3& angularVelocity() const { return angularVelocity_; }
    void setAngularVelocity(const Vec3& angularVelocity);
    /// Pushes the body through its centre; ignored while kinematic.
    void addForce(const Vec3& force, ForceMode mode = ForceMode::Force);

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsWorld;
    void changed();

    float mass_ = 1.0f;
    float drag_ = 0.0f;
    float angularDrag_ = 0.05f;
    bool isKinematic_ = false;
    bool useGravity_ = true;
    RigidbodyConstraints constraints_ = RigidbodyConstraints::None;
    Vec3 velocity_{0.0f};
    Vec3 angularVelocity_{0.0f};
    Vec3 pendingForce_{0.0f}; // newtons, for the next fixed step
    bool velocityChanged_ = false;
    bool settingsChanged_ = false;
    Ref<PhysicsWorld> world_;
    detail::BulletBody* body_ = nullptr; // owned by the world
};

} // namespace platform
