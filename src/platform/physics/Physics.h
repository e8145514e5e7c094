#pragma once
// Physics queries of the current engine: rays and sphere overlaps against layer masks. They
// see every transform as it stands at the moment of the call. Without an engine or without
// any collider they find nothing.
//
// Components: BoxCollider, SphereCollider, CapsuleCollider (volumes, optionally triggers),
// Rigidbody (simulated bodies), CharacterController (a kinematic mover), ParticleSystem
// (particles that can hit colliders). PhysicsWorld runs them at the physics stage.

#include "platform/math/Ray.h"
#include "platform/physics/RaycastHit.h"

#include <limits>
#include <optional>
#include <vector>

namespace platform {

class Collider;

/// Whether a query reports trigger colliders.
enum class QueryTriggers { Collide, Ignore };

class Physics {
public:
    /// A layer mask with every layer.
    static constexpr int kAllLayers = ~0;
    static constexpr float kInfinity = std::numeric_limits<float>::infinity();

    /// The nearest collider on a layer of `layerMask` that the ray enters within maxDistance.
    /// A ray that starts inside a collider does not hit that collider.
    [[nodiscard]] static std::optional<RaycastHit> raycast(const Ray& ray, float maxDistance = kInfinity,
                                                           int layerMask = kAllLayers,
                                                           QueryTriggers triggers = QueryTriggers::Collide);
    /// Every such collider, nearest first.
    [[nodiscard]] static std::vector<RaycastHit> raycastAll(const Ray& ray, float maxDistance = kInfinity,
                                                            int layerMask = kAllLayers,
                                                            QueryTriggers triggers = QueryTriggers::Collide);
    /// Every collider on a layer of `layerMask` that shares a point with the sphere, in the
    /// order the colliders were enabled.
    [[nodiscard]] static std::vector<Collider*>
    overlapSphere(const Vec3& center, float radius, int layerMask = kAllLayers,
                  QueryTriggers triggers = QueryTriggers::Collide);

    /// The mask holding one layer.
    [[nodiscard]] static constexpr int layerBit(int layer) {
        return layer >= 0 && layer < 32 ? static_cast<int>(1u << static_cast<unsigned>(layer)) : 0;
    }

    /// Gravity of dynamic bodies, (0, -9.81, 0) unless set.
    [[nodiscard]] static Vec3 gravity();
    static void setGravity(const Vec3& gravity);
};

} // namespace platform
