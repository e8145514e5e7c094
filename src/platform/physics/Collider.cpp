/*
 * Keeps a collider's membership in the physics world in step with its component life and settings.
 * OnEnable() joins, OnDisable() and the destructor leave, and the setters report changes through
 * settingsChanged() while world_ refers to a world.
 */
#include "platform/physics/Collider.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"

namespace platform {

// world_ and body_ keep their defaults, so the copy starts outside the world even if the original
// has joined.
Collider::Collider(const Collider& other)
    : Component(other), isTrigger_(other.isTrigger_), center_(other.center_) {}

Collider::~Collider() {
    if (PhysicsWorld* w = world_.get()) w->remove(*this);
}

void Collider::setTrigger(bool trigger) {
    if (isTrigger_ == trigger) return;
    isTrigger_ = trigger;
    settingsChanged();
}

void Collider::setCenter(const Vec3& center) {
    center_ = center;
    settingsChanged();
}

void Collider::settingsChanged() {
    // During construction, as when a derived constructor calls setCenter(), world_ is still empty
    // and nothing is reported.
    if (PhysicsWorld* w = world_.get()) w->colliderChanged(*this);
}

Rigidbody* Collider::attachedRigidbody() const {
    for (GameObject* o = &gameObject(); o; o = o->parent())
        if (Rigidbody* body = o->getComponent<Rigidbody>()) return body;
    return nullptr;
}

WorldShape Collider::worldShape() const { return computeWorldShape(WorldPose::of(transform())); }

Collider::Placement Collider::placement(const WorldPose& pose) const {
    return {pose.transformPoint(center_), pose.rotation, pose.scale};
}

void Collider::OnEnable() {
    if (Engine::exists()) PhysicsWorld::of(Engine::current()).add(*this);
}

void Collider::OnDisable() {
    if (PhysicsWorld* w = world_.get()) w->remove(*this);
}

} // namespace platform
