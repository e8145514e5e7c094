#pragma once
// Internal to the physics module: the Bullet world and one Bullet object per collider (or per
// rigid body without a collider). Game code never includes this header.

#include "platform/math/Math.h"
#include "platform/physics/WorldShape.h"

#include <btBulletDynamicsCommon.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <vector>

namespace platform {
class Collider;
class GameObject;
class Rigidbody;
} // namespace platform

namespace platform::detail {

[[nodiscard]] inline btVector3 toBt(const Vec3& v) { return {v.x, v.y, v.z}; }
[[nodiscard]] inline Vec3 toVec3(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
[[nodiscard]] inline btQuaternion toBt(const Quat& q) { return {q.x, q.y, q.z, q.w}; }
[[nodiscard]] inline Quat toQuat(const btQuaternion& q) { return {q.w(), q.x(), q.y(), q.z()}; }

struct BulletBody {
    /// Static colliders follow their transform; kinematic bodies too, and push dynamic ones.
    enum class Kind { Static, Kinematic, Dynamic };

    GameObject* owner = nullptr;      // the collider's (or body's) object
    Collider* collider = nullptr;     // nullptr: a rigid body without a collider
    Rigidbody* rigidbody = nullptr;   // the body this object simulates, if any
    GameObject* bodyOwner = nullptr;  // the object whose rigid body or controller this belongs to
    GameObject* parentSeen = nullptr; // the parent when `bodyOwner` was resolved
    bool ownerStale = true;           // `bodyOwner` needs resolving
    bool controller = false;          // a CharacterController
    Kind kind = Kind::Static;
    std::uint64_t id = 0;    // unique for the life of the world, never reused
    std::uint64_t stamp = 0; // Transform::changeCount() when last placed
    bool dirty = true;       // settings changed since last placed
    bool fresh = true;       // (re)entered the simulation and not placed since
    bool noResponse = false; // the trigger flag as Bullet has it
    WorldShape shape;        // exact, in world space, for queries
    Vec3 offset{0.0f};       // shape centre from the object's origin, in the object's frame
    Quat rotationOffset{1.0f, 0.0f, 0.0f, 0.0f}; // shape rotation relative to the object's
    std::unique_ptr<btCollisionShape> btShape;
    std::unique_ptr<btRigidBody> object;
    bool inWorld = false;
    bool inert = false;    // entered as a plain static collider: never paired with another one
    std::size_t index = 0; // in BulletWorld::bodies()

    /// A trigger reports overlaps and never blocks.
    [[nodiscard]] bool isTrigger() const;
    /// Counts as the body side of a trigger pair.
    [[nodiscard]] bool hasBody() const { return bodyOwner != nullptr; }
    /// A static collider of no body: two of them can neither push nor report each other.
    [[nodiscard]] bool wantsInert() const { return collider && kind == Kind::Static && !hasBody(); }
};

/// The body behind a Bullet object (its user pointer).
[[nodiscard]] inline BulletBody* bodyOf(const btCollisionObject* object) {
    return object ? static_cast<BulletBody*>(object->getUserPointer()) : nullptr;
}
[[nodiscard]] inline BulletBody* bodyOf(const btBroadphaseProxy* proxy) {
    return proxy ? bodyOf(static_cast<const btCollisionObject*>(proxy->m_clientObject)) : nullptr;
}

/// Both belong to one object or one rigid body: they never meet.
[[nodiscard]] bool sameBody(const BulletBody& a, const BulletBody& b);
/// A pair that reports trigger-enter: one side a trigger, one side with a body.
[[nodiscard]] bool triggerPair(const BulletBody& a, const BulletBody& b);

class BulletWorld {
public:
    BulletWorld();
    ~BulletWorld();
    BulletWorld(const BulletWorld&) = delete;
    BulletWorld& operator=(const BulletWorld&) = delete;

    /// A new object for a collider (or a collider-less body), not yet in the simulation.
    BulletBody& create(GameObject& owner, Collider* collider, const WorldShape& shape);
    void destroy(BulletBody& body);
    [[nodiscard]] const std::vector<std::unique_ptr<BulletBody>>& bodies() const { return bodies_; }

    /// Enters the body into the simulation as `kind`, re-entering it if it was there; it enters
    /// where its Bullet object stands (see setPose), so place it first.
    void configure(BulletBody& body, BulletBody::Kind kind);
    /// Re-enters a body when it stopped or started being inert, so the broadphase pairs it anew.
    void refreshInert(BulletBody& body);
    /// Replaces the Bullet shape to match a new size.
    void setShape(BulletBody& body, const WorldShape& shape);
    /// Places the body; a teleport also resets its interpolation so it does not sweep.
    void setPose(BulletBody& body, const Vec3& center, const Quat& rotation, bool teleport);
    /// Mass, damping, gravity and axis locks of a dynamic body (1 moves, 0 is locked, per axis).
    void setDynamics(BulletBody& body, float mass, float drag, float angularDrag, const Vec3& linearFactor,
                     const Vec3& angularFactor, const Vec3& gravity);
    /// The Bullet flag that keeps triggers from pushing anything.
    void setNoResponse(BulletBody& body, bool noResponse);
    /// Refreshes the broadphase bounds after a move.
    void updateBounds(BulletBody& body);
    /// One simulation step of dt seconds.
    void step(float dt);

    /// Calls visit(body) for every body whose bounds the segment crosses.
    template <class F> void forEachAlongSegment(const Vec3& from, const Vec3& to, F&& visit);
    /// Calls visit(body) for every body whose bounds meet the box.
    template <class F> void forEachInBox(const Vec3& lo, const Vec3& hi, F&& visit);
    /// A distance from `origin` beyond which nothing in the world lies.
    [[nodiscard]] float reach(const Vec3& origin) const;
    /// Pairs of bodies in the broadphase's pair cache (bounds that overlap and may interact).
    [[nodiscard]] int cachedPairCount() const;
    /// Trigger pairs whose volumes overlapped in the last step.
    void overlappingTriggerPairs(std::vector<std::pair<BulletBody*, BulletBody*>>& out) const;

    struct SweepHit {
        float fraction = 1.0f;
        Vec3 normal{0.0f};
        Vec3 point{0.0f};
        BulletBody* body = nullptr;
    };
    using Filter = std::function<bool(const BulletBody&)>;
    /// The first body that an upright capsule meets moving from `from` to `to`.
    [[nodiscard]] std::optional<SweepHit> sweepCapsule(float radius, float halfSegment, const Vec3& from,
                                                       const Vec3& to, const Filter& accept);
    /// The bodies that an upright capsule at `at` overlaps by more than `depth`.
    [[nodiscard]] std::vector<BulletBody*> penetrating(float radius, float halfSegment, const Vec3& at,
                                                       float depth, const Filter& accept);

private:
    class Dispatcher;
    void enter(BulletBody& body);

    std::unique_ptr<btDefaultCollisionConfiguration> configuration_;
    std::unique_ptr<Dispatcher> dispatcher_;
    std::unique_ptr<btDbvtBroadphase> broadphase_;
    std::unique_ptr<btSequentialImpulseConstraintSolver> solver_;
    std::unique_ptr<btDiscreteDynamicsWorld> world_;
    std::vector<std::unique_ptr<BulletBody>> bodies_;
    btAlignedObjectArray<const btDbvtNode*> stack_; // reused by the tree walks of queries
    std::uint64_t nextId_ = 1;
};

// Hands the bodies of broadphase leaves to a visitor.
template <class F> struct LeafVisitor : btDbvt::ICollide {
    explicit LeafVisitor(F& v) : visit(v) {}
    void Process(const btDbvtNode* leaf) override {
        if (BulletBody* b = bodyOf(static_cast<const btBroadphaseProxy*>(leaf->data))) visit(*b);
    }
    F& visit;
};

// Both walk Bullet's broadphase trees directly with a stack kept between calls: the
// broadphase's own ray and box tests allocate a fresh stack on every call.
template <class F> void BulletWorld::forEachAlongSegment(const Vec3& from, const Vec3& to, F&& visit) {
    const btVector3 f = toBt(from);
    const btVector3 t = toBt(to);
    btVector3 dir = t - f;
    const btScalar length = dir.length();
    if (length <= 0.0f) {
        forEachInBox(from, from, visit);
        return;
    }
    dir /= length;
    btVector3 inverse;
    unsigned int signs[3];
    for (int i = 0; i < 3; ++i) {
        inverse[i] = dir[i] == 0.0f ? btScalar(BT_LARGE_FLOAT) : 1.0f / dir[i];
        signs[i] = inverse[i] < 0.0f;
    }
    LeafVisitor<std::remove_reference_t<F>> visitor(visit);
    const btVector3 zero(0, 0, 0);
    for (const btDbvt& tree : broadphase_->m_sets)
        if (tree.m_root)
            tree.rayTestInternal(tree.m_root, f, t, inverse, signs, length, zero, zero, stack_, visitor);
}

template <class F> void BulletWorld::forEachInBox(const Vec3& lo, const Vec3& hi, F&& visit) {
    LeafVisitor<std::remove_reference_t<F>> visitor(visit);
    const btDbvtVolume volume = btDbvtVolume::FromMM(toBt(lo), toBt(hi));
    for (const btDbvt& tree : broadphase_->m_sets)
        if (tree.m_root) tree.collideTVNoStackAlloc(tree.m_root, volume, stack_, visitor);
}

} // namespace platform::detail
