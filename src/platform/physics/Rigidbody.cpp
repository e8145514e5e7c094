/*
 * Keeps a body's settings and motion and reports edits to the PhysicsWorld it belongs to. Edits to
 * settings end in changed(), which raises settingsChanged_ and notifies the world at once if there
 * is one; velocity edits only raise velocityChanged_, and steady forces gather in pendingForce_.
 * OnEnable adds the body to the current engine's world, while OnDisable and the destructor remove
 * it. Outside a world the setters still store values and flags.
 */
#include "platform/physics/Rigidbody.h"

#include "platform/core/Engine.h"
#include "platform/physics/PhysicsWorld.h"

#include <algorithm>

namespace platform {

// world_, body_ and pendingForce_ keep their defaults, so the copy belongs to no world and carries
// over no force. velocityChanged_ starts true so that the copied velocity counts as a new one.
Rigidbody::Rigidbody(const Rigidbody& other)
    : Component(other), mass_(other.mass_), drag_(other.drag_), angularDrag_(other.angularDrag_),
      isKinematic_(other.isKinematic_), useGravity_(other.useGravity_), constraints_(other.constraints_),
      velocity_(other.velocity_), angularVelocity_(other.angularVelocity_), velocityChanged_(true) {}

Rigidbody::~Rigidbody() {
    if (PhysicsWorld* w = world_.get()) w->remove(*this);
}

void Rigidbody::setMass(float mass) {
    mass_ = mass;
    changed();
}

void Rigidbody::setKinematic(bool kinematic) {
    if (isKinematic_ == kinematic) return;
    isKinematic_ = kinematic;
    changed();
}

void Rigidbody::setUseGravity(bool useGravity) {
    useGravity_ = useGravity;
    changed();
}

void Rigidbody::setDrag(float drag) {
    drag_ = drag;
    changed();
}

void Rigidbody::setAngularDrag(float angularDrag) {
    angularDrag_ = angularDrag;
    changed();
}

void Rigidbody::setConstraints(RigidbodyConstraints constraints) {
    constraints_ = constraints;
    for (int axis = 0; axis < 3; ++axis) {
        // The shifts pick one flag per axis: for axis 2, 1 << 2 is FreezePositionZ (4) and 8 << 2
        // is FreezeRotationZ (32).
        if (has(constraints, static_cast<RigidbodyConstraints>(1 << axis))) velocity_[axis] = 0.0f;
        if (has(constraints, static_cast<RigidbodyConstraints>(8 << axis))) angularVelocity_[axis] = 0.0f;
    }
    changed();
}

void Rigidbody::setFreezeRotation(bool freeze) {
    const auto bits = static_cast<std::uint8_t>(constraints_);
    const auto rotation = static_cast<std::uint8_t>(RigidbodyConstraints::FreezeRotation);
    // Only the rotation bits change: unfreezing FreezeAll gives 63 & ~56 = 7, so the position
    // freezes stay.
    setConstraints(static_cast<RigidbodyConstraints>(freeze ? bits | rotation : bits & ~rotation));
}

void Rigidbody::setVelocity(const Vec3& velocity) {
    velocity_ = velocity;
    velocityChanged_ = true;
}

void Rigidbody::setAngularVelocity(const Vec3& angularVelocity) {
    angularVelocity_ = angularVelocity;
    velocityChanged_ = true;
}

void Rigidbody::addForce(const Vec3& force, ForceMode mode) {
    if (isKinematic_) return;
    const float mass = std::max(mass_, 1e-4f);
    switch (mode) {
    case ForceMode::Force:
        pendingForce_ += force;
        break;
    case ForceMode::Acceleration:
        // pendingForce_ is in newtons, so an acceleration of 3 on a mass of 2 is stored as 6.
        pendingForce_ += force * mass;
        break;
    case ForceMode::Impulse:
        velocity_ += force / mass;
        velocityChanged_ = true;
        break;
    case ForceMode::VelocityChange:
        velocity_ += force;
        velocityChanged_ = true;
        break;
    }
}

void Rigidbody::changed() {
    settingsChanged_ = true;
    if (PhysicsWorld* w = world_.get()) w->rigidbodyChanged(*this);
}

void Rigidbody::OnEnable() {
    if (Engine::exists()) PhysicsWorld::of(Engine::current()).add(*this);
}

void Rigidbody::OnDisable() {
    if (PhysicsWorld* w = world_.get()) w->remove(*this);
}

} // namespace platform
