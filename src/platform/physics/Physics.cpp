/*
 * Forwards static physics calls to the world of the current engine. The queries and gravity() use
 * find(), which never adds a world, and answer with an empty result or the default gravity when
 * there is none.
 */
#include "platform/physics/Physics.h"

#include "platform/core/Engine.h"
#include "platform/physics/PhysicsWorld.h"

namespace platform {

std::optional<RaycastHit> Physics::raycast(const Ray& ray, float maxDistance, int layerMask,
                                           QueryTriggers triggers) {
    PhysicsWorld* world = PhysicsWorld::find();
    return world ? world->raycast(ray, maxDistance, layerMask, triggers) : std::nullopt;
}

std::vector<RaycastHit> Physics::raycastAll(const Ray& ray, float maxDistance, int layerMask,
                                            QueryTriggers triggers) {
    PhysicsWorld* world = PhysicsWorld::find();
    return world ? world->raycastAll(ray, maxDistance, layerMask, triggers) : std::vector<RaycastHit>{};
}

std::vector<Collider*> Physics::overlapSphere(const Vec3& center, float radius, int layerMask,
                                              QueryTriggers triggers) {
    PhysicsWorld* world = PhysicsWorld::find();
    return world ? world->overlapSphere(center, radius, layerMask, triggers) : std::vector<Collider*>{};
}

Vec3 Physics::gravity() {
    PhysicsWorld* world = PhysicsWorld::find();
    // Equals the initial gravity_ of a new world, so the answer does not change when the world is
    // added later.
    return world ? world->gravity() : Vec3(0.0f, -9.81f, 0.0f);
}

void Physics::setGravity(const Vec3& gravity) {
    // of() adds the world if needed, so gravity set before any collider joins is kept.
    if (Engine::exists()) PhysicsWorld::of(Engine::current()).setGravity(gravity);
}

} // namespace platform
