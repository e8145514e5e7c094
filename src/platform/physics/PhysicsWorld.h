#pragma once
// The physics stage of an engine. Every frame it runs fixed steps of 1/60 s from an
// accumulator; each step places the colliders where their transforms are, simulates the
// bodies, writes the dynamic ones back to their transforms, calls OnTriggerEnter for pairs
// that started to overlap, then advances the particle systems and calls OnParticleCollision
// for their hits. Queries (Physics::raycast...) place moved colliders first, so they see
// the transforms as they are at the moment of the call.
//
// Trigger rule: a pair reports once when it starts to overlap, if one side is a trigger and
// one side (either) belongs to a rigid body or a character controller. A collider belongs to
// the body on its own object or on its nearest ancestor. Two colliders without a body never
// report, and colliders of one body never meet each other.

#include "platform/core/EngineModule.h"
#include "platform/core/Ref.h"
#include "platform/physics/Physics.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace platform {

class Collider;
class Engine;
class GameObject;
class ParticleSystem;
class Rigidbody;
namespace detail {
class BulletWorld;
struct BulletBody;
} // namespace detail

class PhysicsWorld : public EngineModule, public Trackable {
public:
    /// Length of one simulation step.
    static constexpr float kFixedDeltaTime = 1.0f / 60.0f;

    /// The world of an engine, added the first time it is asked for.
    [[nodiscard]] static PhysicsWorld& of(Engine& engine);
    /// The current engine's world; nullptr without an engine or before anything joined.
    [[nodiscard]] static PhysicsWorld* find();

    PhysicsWorld();
    ~PhysicsWorld() override;
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    /// Stage 3: the fixed steps that fit into the frame's time.
    void physics(float dt) override;
    /// One fixed step with its callbacks.
    void fixedStep();

    // --- queries (see Physics) ------------------------------------------------------------
    [[nodiscard]] std::optional<RaycastHit> raycast(const Ray& ray, float maxDistance, int layerMask,
                                                    QueryTriggers triggers);
    [[nodiscard]] std::vector<RaycastHit> raycastAll(const Ray& ray, float maxDistance, int layerMask,
                                                     QueryTriggers triggers);
    [[nodiscard]] std::vector<Collider*> overlapSphere(const Vec3& center, float radius, int layerMask,
                                                       QueryTriggers triggers);
    /// Places every collider whose transform or settings changed (cheap when nothing did).
    void syncTransforms();

    [[nodiscard]] const Vec3& gravity() const { return gravity_; }
    void setGravity(const Vec3& gravity);
    /// The enabled particle systems, for the renderer.
    [[nodiscard]] std::vector<ParticleSystem*> particleSystems() const;
    /// Number of enabled colliders.
    [[nodiscard]] std::size_t colliderCount() const { return colliderCount_; }

    // --- joining and leaving (components call these from OnEnable / OnDisable) --------------
    void add(Collider& collider);
    void remove(Collider& collider);
    void add(Rigidbody& rb);
    void remove(Rigidbody& rb);
    void add(ParticleSystem& system);
    void remove(ParticleSystem& system);
    /// A collider's size, centre or trigger flag changed.
    void colliderChanged(Collider& collider);
    /// A rigid body's settings changed.
    void rigidbodyChanged(Rigidbody& rb);

    /// The Bullet side, for the character controller.
    [[nodiscard]] detail::BulletWorld& bullet() { return *bullet_; }

private:
    struct TriggerPair {
        std::uint64_t a = 0;
        std::uint64_t b = 0;
        auto operator<=>(const TriggerPair&) const = default;
    };

    // Rays cast one after another from one origin with one length (a view cone) test the
    // bodies near that origin, found once, instead of walking the tree per ray.
    struct FanCache {
        Vec3 origin{0.0f};
        float reach = 0.0f;
        std::uint64_t epoch = 0;
        bool armed = false; // the previous ray had this key
        bool built = false;
        struct Candidate {
            Vec3 lo;
            Vec3 hi;
            detail::BulletBody* body;
        };
        std::vector<Candidate> candidates; // with their bounds, tested before the body is touched
    };
    [[nodiscard]] bool useFanCache(const Vec3& origin, float reach);

    void resolveTopology();
    // The collider a rigid body on this object simulates: the first one with a body of its own.
    [[nodiscard]] static Collider* primaryCollider(GameObject& object);
    void attachRigidbody(Rigidbody& rb);
    // Puts the body into the simulation, or changes its kind, as its components now say.
    void settleBody(detail::BulletBody& body);
    void place(detail::BulletBody& body);
    void applyDynamics(Rigidbody& rb);
    void pushBodies();
    void pullBodies();
    void reportTriggers();
    void stepParticles();
    [[nodiscard]] GameObject* findBodyOwner(GameObject& object) const;

    // The world that find() returned last, so that queries skip the module search.
    static inline PhysicsWorld* lastFound_ = nullptr;

    Engine* engine_ = nullptr;
    std::unique_ptr<detail::BulletWorld> bullet_;
    std::vector<Rigidbody*> rigidbodies_;
    std::vector<Ref<ParticleSystem>> particleSystems_;
    std::vector<TriggerPair> overlapping_; // sorted
    Vec3 gravity_{0.0f, -9.81f, 0.0f};
    double accumulator_ = 0.0;
    std::size_t colliderCount_ = 0;
    std::uint64_t syncedChangeCount_ = 0;
    std::uint64_t epoch_ = 1; // changes whenever a body is placed, added or removed
    FanCache fan_;
    bool topologyDirty_ = false;
    bool ownersStale_ = false; // a rigid body or controller came or went: every owner may change
    bool dirty_ = true;
};

} // namespace platform
