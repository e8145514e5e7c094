/*
 * Wraps a Bullet dynamics world in which each BulletBody owns a rigid body and its shape. A body
 * is made by create, but enters the world only through configure, which fixes its kind; pose,
 * shape and dynamics are then pushed in through the setters. During step the Dispatcher reads the
 * bodies' live settings to choose pairs, and overlappingTriggerPairs reads the contacts that step
 * left behind. Sweeps and penetration tests instead query the world directly, with a caller's
 * filter. Bullet keeps raw pointers to objects and shapes, so removal and replacement have to
 * happen in the order used here.
 */
#include "platform/physics/BulletWorld.h"

#include "platform/physics/Collider.h"

#include <algorithm>
#include <cmath>

namespace platform::detail {

namespace {

// Lower limit for half extents and radii, so a zero-sized collider still gives Bullet a shape with
// volume.
constexpr float kMinExtent = 1e-4f;

std::unique_ptr<btCollisionShape> makeShape(const WorldShape& s) {
    switch (s.kind) {
    case WorldShape::Kind::Box:
        // btBoxShape keeps its rounding margin inside the given extents and shrinks it for thin boxes.
        return std::make_unique<btBoxShape>(toBt(glm::max(s.halfExtents, Vec3(kMinExtent))));
    case WorldShape::Kind::Sphere:
        return std::make_unique<btSphereShape>(std::max(s.radius, kMinExtent));
    case WorldShape::Kind::Capsule:
        // Bullet's height is the distance between the cap centres, along y: radius 0.5 and
        // halfSegment 0.5 pass 1, for a capsule 2 tall in total.
        return std::make_unique<btCapsuleShape>(std::max(s.radius, kMinExtent), 2.0f * s.halfSegment);
    }
    return std::make_unique<btEmptyShape>();
}

// Keeps the closest hit of a sweep among the bodies the filter accepts. The filter is held by
// reference, so it must outlive the callback.
struct SweepCallback : btCollisionWorld::ClosestConvexResultCallback {
    SweepCallback(const btVector3& from, const btVector3& to, const BulletWorld::Filter& a)
        : ClosestConvexResultCallback(from, to), accept(a) {}
    // Replaces Bullet's check of filter groups, so only the collider test and accept decide what
    // is hit.
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        const BulletBody* b = bodyOf(proxy);
        return b && b->collider && accept(*b);
    }
    const BulletWorld::Filter& accept;
};

// Collects each body that overlaps the probe by more than depth, listed once however many contact
// points it has.
struct ContactCallback : btCollisionWorld::ContactResultCallback {
    ContactCallback(const btCollisionObject& p, float d, const BulletWorld::Filter& a)
        : probe(p), depth(d), accept(a) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        const BulletBody* b = bodyOf(proxy);
        return b && b->collider && accept(*b);
    }
    btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int,
                             const btCollisionObjectWrapper* w1, int, int) override {
        // Distances are negative when shapes overlap: with depth 0.01 a contact at -0.02 counts,
        // one at -0.005 does not.
        if (cp.getDistance() >= -depth) return 0;
        // The probe can be on either side of a contact.
        const btCollisionObject* other =
            w0->getCollisionObject() == &probe ? w1->getCollisionObject() : w0->getCollisionObject();
        BulletBody* b = bodyOf(other);
        if (b && std::find(found.begin(), found.end(), b) == found.end()) found.push_back(b);
        return 0;
    }
    const btCollisionObject& probe;
    float depth;
    const BulletWorld::Filter& accept;
    std::vector<BulletBody*> found;
};

} // namespace

// A body with controller set never acts as a trigger, whatever its collider says.
bool BulletBody::isTrigger() const { return collider && !controller && collider->isTrigger(); }

// The null test keeps two bodies that both lack a bodyOwner from counting as one.
bool sameBody(const BulletBody& a, const BulletBody& b) {
    return a.owner == b.owner || (a.bodyOwner && a.bodyOwner == b.bodyOwner);
}

// True when at least one side is a trigger and at least one side has a body; the same side may
// supply both.
bool triggerPair(const BulletBody& a, const BulletBody& b) {
    if (!a.collider || !b.collider || sameBody(a, b)) return false;
    return (a.isTrigger() || b.isTrigger()) && (a.hasBody() || b.hasBody());
}

// Decides per pair and per step, from the live settings, which pairs Bullet examines and
// which ones push: trigger pairs are examined but never push; solid pairs need a dynamic side.
class BulletWorld::Dispatcher : public btCollisionDispatcher {
public:
    using btCollisionDispatcher::btCollisionDispatcher;

    // Trigger pairs skip the activity test, so overlaps with sleeping bodies are still examined. A
    // solid pair is dropped once both sides are inactive, such as a sleeping crate on a static
    // floor.
    bool needsCollision(const btCollisionObject* o0, const btCollisionObject* o1) override {
        const BulletBody* a = bodyOf(o0);
        const BulletBody* b = bodyOf(o1);
        if (!a || !b || !a->collider || !b->collider || sameBody(*a, *b)) return false;
        if (a->isTrigger() || b->isTrigger()) return a->hasBody() || b->hasBody();
        const bool dynamic = a->kind == BulletBody::Kind::Dynamic || b->kind == BulletBody::Kind::Dynamic;
        return dynamic && (o0->isActive() || o1->isActive());
    }

    // Keeps trigger contacts away from the solver while their manifolds remain for
    // overlappingTriggerPairs to read.
    bool needsResponse(const btCollisionObject* o0, const btCollisionObject* o1) override {
        const BulletBody* a = bodyOf(o0);
        const BulletBody* b = bodyOf(o1);
        if (!a || !b || a->isTrigger() || b->isTrigger()) return false;
        return btCollisionDispatcher::needsResponse(o0, o1);
    }
};

BulletWorld::BulletWorld()
    : configuration_(std::make_unique<btDefaultCollisionConfiguration>()),
      dispatcher_(std::make_unique<Dispatcher>(configuration_.get())),
      broadphase_(std::make_unique<btDbvtBroadphase>()),
      solver_(std::make_unique<btSequentialImpulseConstraintSolver>()),
      world_(std::make_unique<btDiscreteDynamicsWorld>(dispatcher_.get(), broadphase_.get(), solver_.get(),
                                                       configuration_.get())) {
    // Each body carries its own gravity; static bounds are refreshed only when they move.
    world_->setGravity(btVector3(0, 0, 0));
    // A step therefore leaves the bounds of inactive objects alone, which is why setShape and
    // setPose call updateBounds themselves.
    world_->setForceUpdateAllAabbs(false);
}

// Bodies leave the world before they are freed, while the world and its broadphase still exist.
BulletWorld::~BulletWorld() {
    for (auto& b : bodies_)
        if (b->inWorld) world_->removeRigidBody(b->object.get());
    bodies_.clear();
}

// Returns a body that is not yet in the world and has zero mass; configure must follow. The
// reference stays valid as bodies_ grows, because the vector holds pointers, and ends with
// destroy.
BulletBody& BulletWorld::create(GameObject& owner, Collider* collider, const WorldShape& shape) {
    auto body = std::make_unique<BulletBody>();
    body->owner = &owner;
    body->collider = collider;
    body->id = nextId_++;
    body->shape = shape;
    body->btShape = collider ? makeShape(shape) : std::make_unique<btEmptyShape>();
    btRigidBody::btRigidBodyConstructionInfo info(0.0f, nullptr, body->btShape.get());
    body->object = std::make_unique<btRigidBody>(info);
    // This pointer is the way back from a Bullet object to its BulletBody in callbacks and
    // contacts.
    body->object->setUserPointer(body.get());
    // Without the flag, adding a dynamic body to the world would overwrite its own gravity with
    // the world's zero.
    body->object->setFlags(body->object->getFlags() | BT_DISABLE_WORLD_GRAVITY);
    body->index = bodies_.size();
    bodies_.push_back(std::move(body));
    return *bodies_.back();
}

// Removes in constant time by moving the last body into the gap: with five bodies, destroying
// index 1 puts index 4 there. Order in bodies_ is therefore not stable, and the reference passed
// in is dead afterwards.
void BulletWorld::destroy(BulletBody& body) {
    if (body.inWorld) world_->removeRigidBody(body.object.get());
    // Copied first, because the move below frees body.
    const std::size_t index = body.index;
    if (index + 1 != bodies_.size()) {
        bodies_[index] = std::move(bodies_.back());
        bodies_[index]->index = index;
    }
    bodies_.pop_back();
}

// Sets the kind and puts the body into the world, also when it was there before. It leaves the
// world first because Bullet sorts bodies into static and moving ones, and picks their filters,
// when they are added. Velocities are cleared for static and kinematic bodies.
void BulletWorld::configure(BulletBody& body, BulletBody::Kind kind) {
    btRigidBody& o = *body.object;
    if (body.inWorld) world_->removeRigidBody(&o);
    body.kind = kind;
    // The trigger flag goes too: the caller records the body as responding, and the next
    // placement sets it again for a trigger.
    int flags = o.getCollisionFlags() &
                ~(btCollisionObject::CF_STATIC_OBJECT | btCollisionObject::CF_KINEMATIC_OBJECT |
                  btCollisionObject::CF_NO_CONTACT_RESPONSE);
    if (kind == BulletBody::Kind::Static) flags |= btCollisionObject::CF_STATIC_OBJECT;
    if (kind == BulletBody::Kind::Kinematic) flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
    if (kind != BulletBody::Kind::Dynamic) {
        o.setMassProps(0.0f, btVector3(0, 0, 0));
        o.setLinearVelocity(btVector3(0, 0, 0));
        o.setAngularVelocity(btVector3(0, 0, 0));
    } else {
        btVector3 inertia(0, 0, 0);
        if (body.collider) body.btShape->calculateLocalInertia(1.0f, inertia);
        // A provisional mass of 1 makes the body dynamic until setDynamics gives the real one.
        // Without a collider the shape has no inertia to compute, and zero inertia would stop it
        // from turning.
        o.setMassProps(1.0f, body.collider ? inertia : btVector3(1, 1, 1));
    }
    // After the mass: a zero mass makes Bullet mark the object static, kinematic or not.
    o.setCollisionFlags(flags);
    o.updateInertiaTensor();
    // A kinematic body must never fall asleep, since it is moved from outside; the others start
    // awake. The force variant is needed to leave DISABLE_DEACTIVATION again.
    o.forceActivationState(kind == BulletBody::Kind::Kinematic ? DISABLE_DEACTIVATION : ACTIVE_TAG);
    o.setDeactivationTime(0.0f);
    enter(body);
}

void BulletWorld::enter(BulletBody& body) {
    // Inert bodies share a filter group that their mask leaves out, so pairs of them never
    // reach the broadphase pair cache (a level of static scenery would fill it quadratically).
    // A body without a collider is simulated but meets nothing.
    body.inert = body.wantsInert();
    const int all = btBroadphaseProxy::AllFilter;
    const int group = body.inert ? btBroadphaseProxy::StaticFilter : btBroadphaseProxy::DefaultFilter;
    // Bullet needs each group to be in the other's mask. Removing the static bit lets an inert
    // body meet default ones but not another inert one; a mask of 0 matches nothing.
    const int mask = !body.collider ? 0 : body.inert ? all ^ btBroadphaseProxy::StaticFilter : all;
    world_->addRigidBody(body.object.get(), group, mask);
    body.inWorld = true;
}

// Filters are fixed when a body is added, so a change of inertness means taking it out and adding
// it again. Does nothing while the state is unchanged.
void BulletWorld::refreshInert(BulletBody& body) {
    if (!body.inWorld || body.inert == body.wantsInert()) return;
    world_->removeRigidBody(body.object.get());
    enter(body);
}

// Does nothing for a body without a collider, which keeps its empty shape. Mass and inertia are
// not touched; setDynamics computes inertia from the current shape.
void BulletWorld::setShape(BulletBody& body, const WorldShape& shape) {
    if (!body.collider) return;
    std::unique_ptr<btCollisionShape> fresh = makeShape(shape);
    if (body.inWorld) {
        // Cached contact algorithms know the old shape; drop them, the pairs stay.
        broadphase_->getOverlappingPairCache()->cleanProxyFromPairs(body.object->getBroadphaseHandle(),
                                                                    dispatcher_.get());
    }
    // The object must point to the new shape before the next line frees the old one.
    body.object->setCollisionShape(fresh.get());
    body.btShape = std::move(fresh);
    updateBounds(body);
}

// A kinematic move without teleport yields a pushing velocity: 0.1 units in a step of 0.02 s gives
// 5 units per second. With teleport both poses match and the velocity is zero.
void BulletWorld::setPose(BulletBody& body, const Vec3& center, const Quat& rotation, bool teleport) {
    btRigidBody& o = *body.object;
    const btTransform t(toBt(rotation), toBt(center));
    o.setWorldTransform(t);
    // A kinematic body keeps its previous pose as the interpolation start, from which Bullet
    // derives the velocity it pushes with.
    if (teleport || body.kind != BulletBody::Kind::Kinematic) o.setInterpolationWorldTransform(t);
    // A sleeping body would otherwise stay at its new place without falling.
    if (teleport && body.kind == BulletBody::Kind::Dynamic) o.activate(true);
    updateBounds(body);
}

// Applies to dynamic bodies only, so configure has to set the kind first. Negative drag counts as
// zero and the mass has a small lower limit, as Bullet takes a mass of 0 for static.
void BulletWorld::setDynamics(BulletBody& body, float mass, float drag, float angularDrag,
                              const Vec3& linearFactor, const Vec3& angularFactor, const Vec3& gravity) {
    if (body.kind != BulletBody::Kind::Dynamic) return;
    btRigidBody& o = *body.object;
    const float m = std::max(mass, 1e-4f);
    btVector3 inertia(m, m, m);
    if (body.collider) body.btShape->calculateLocalInertia(m, inertia);
    o.setMassProps(m, inertia);
    o.updateInertiaTensor();
    // Bullet damps by (1 - d)^dt; this matches a decay of exp(-drag) per second.
    o.setDamping(1.0f - std::exp(-std::max(0.0f, drag)), 1.0f - std::exp(-std::max(0.0f, angularDrag)));
    o.setLinearFactor(toBt(linearFactor));
    o.setAngularFactor(toBt(angularFactor));
    // Motion already under way along a locked axis stops at once, since the factors by themselves
    // only limit later impulses and forces.
    o.setLinearVelocity(o.getLinearVelocity() * toBt(linearFactor));
    o.setAngularVelocity(o.getAngularVelocity() * toBt(angularFactor));
    // Given as an acceleration, so the fall does not depend on mass.
    o.setGravity(toBt(gravity));
    // Wakes the body so that new settings take effect even if it was at rest.
    o.activate(true);
}

// Bullet still finds the contacts of such a body but does not push with them. The flag and
// body.noResponse are written together to stay in agreement.
void BulletWorld::setNoResponse(BulletBody& body, bool noResponse) {
    btRigidBody& o = *body.object;
    const int flags = o.getCollisionFlags();
    o.setCollisionFlags(noResponse ? flags | btCollisionObject::CF_NO_CONTACT_RESPONSE
                                   : flags & ~btCollisionObject::CF_NO_CONTACT_RESPONSE);
    body.noResponse = noResponse;
}

// Bodies outside the world have no broadphase entry to refresh; they get one on entering.
void BulletWorld::updateBounds(BulletBody& body) {
    if (body.inWorld) world_->updateSingleAabb(body.object.get());
}

// Zero substeps selects Bullet's variable mode: one step of exactly dt, with no leftover time
// carried over or interpolated.
void BulletWorld::step(float dt) { world_->stepSimulation(dt, 0, dt); }

// Gives a distance from origin that passes everything in the world: the way to the centre of the
// bounds, plus half their diagonal, plus 1. For bounds (0,0,0) to (6,0,8) and origin (3,12,4) that
// is 12 + 5 + 1 = 18.
float BulletWorld::reach(const Vec3& origin) const {
    btVector3 lo, hi;
    broadphase_->getBroadphaseAabb(lo, hi);
    const Vec3 center = toVec3((lo + hi) * 0.5f);
    const float half = glm::length(toVec3(hi - lo)) * 0.5f;
    return glm::length(origin - center) + half + 1.0f;
}

// Counts pairs whose bounds overlap, not pairs that touch. Pairs of two inert bodies never appear
// here.
int BulletWorld::cachedPairCount() const {
    return broadphase_->getOverlappingPairCache()->getNumOverlappingPairs();
}

// Appends to out without clearing it. The result reflects the contacts of the last step, not poses
// set since.
void BulletWorld::overlappingTriggerPairs(std::vector<std::pair<BulletBody*, BulletBody*>>& out) const {
    const int count = dispatcher_->getNumManifolds();
    for (int i = 0; i < count; ++i) {
        const btPersistentManifold* m = dispatcher_->getManifoldByIndexInternal(i);
        BulletBody* a = bodyOf(m->getBody0());
        BulletBody* b = bodyOf(m->getBody1());
        if (!a || !b || !triggerPair(*a, *b)) continue;
        for (int j = 0; j < m->getNumContacts(); ++j) {
            // Bullet also keeps points that are merely close, with a distance of zero or more, so
            // only a negative one counts as overlap. One such point is enough, and the break
            // avoids repeated entries.
            if (m->getContactPoint(j).getDistance() < 0.0f) {
                out.emplace_back(a, b);
                break;
            }
        }
    }
}

// Moves an upright capsule from one centre to another and returns the first accepted hit. The
// fraction runs along the path: 0.25 on a path of 4 means contact after 1 unit. A path of zero
// length gives no result.
std::optional<BulletWorld::SweepHit> BulletWorld::sweepCapsule(float radius, float halfSegment,
                                                               const Vec3& from, const Vec3& to,
                                                               const Filter& accept) {
    if (glm::length(to - from) <= 0.0f) return std::nullopt;
    btCapsuleShape capsule(std::max(radius, kMinExtent), 2.0f * halfSegment);
    const btTransform f(btQuaternion::getIdentity(), toBt(from));
    const btTransform t(btQuaternion::getIdentity(), toBt(to));
    SweepCallback callback(f.getOrigin(), t.getOrigin(), accept);
    world_->convexSweepTest(&capsule, f, t, callback);
    if (!callback.hasHit() || !callback.m_hitCollisionObject) return std::nullopt;
    SweepHit hit;
    hit.fraction = callback.m_closestHitFraction;
    hit.normal = toVec3(callback.m_hitNormalWorld);
    if (glm::length(hit.normal) > 0.0f) hit.normal = glm::normalize(hit.normal);
    hit.point = toVec3(callback.m_hitPointWorld);
    hit.body = bodyOf(callback.m_hitCollisionObject);
    return hit;
}

// Tests an upright capsule at a fixed place against current poses, without needing a step. The
// probe is a temporary object that never joins the world, and the result is empty if nothing
// accepted overlaps deeper than depth.
std::vector<BulletBody*> BulletWorld::penetrating(float radius, float halfSegment, const Vec3& at,
                                                  float depth, const Filter& accept) {
    btCapsuleShape capsule(std::max(radius, kMinExtent), 2.0f * halfSegment);
    btCollisionObject probe;
    probe.setCollisionShape(&capsule);
    probe.setWorldTransform(btTransform(btQuaternion::getIdentity(), toBt(at)));
    ContactCallback callback(probe, depth, accept);
    world_->contactTest(&probe, callback);
    return callback.found;
}

} // namespace platform::detail
