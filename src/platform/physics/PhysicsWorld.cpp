/*
 * Keeps a Bullet simulation in line with the scene, runs it in fixed steps and answers ray and
 * sphere queries. Colliders and rigid bodies that join or leave mark the topology dirty;
 * syncTransforms() then settles which body simulates what and copies changed transforms into
 * Bullet. fixedStep() syncs first, pushes settings, velocities and forces, steps, pulls the poses
 * back into the transforms, and last reports triggers and particle hits. Queries sync too, so they
 * see transforms as they stand at the call. Raising epoch_ puts the remembered ray candidates out
 * of date.
 */
#include "platform/physics/PhysicsWorld.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/physics/BulletWorld.h"
#include "platform/physics/CharacterController.h"
#include "platform/physics/Collider.h"
#include "platform/physics/ParticleSystem.h"
#include "platform/physics/Rigidbody.h"

#include <algorithm>
#include <cmath>

namespace platform {

using detail::BulletBody;

namespace {

bool onLayer(int layerMask, int layer) {
    // A layer outside 0 to 31 matches no mask, which also keeps the shift defined. Mask 5 (binary
    // 101) accepts layers 0 and 2.
    return layer >= 0 && layer < 32 &&
           ((static_cast<unsigned>(layerMask) >> static_cast<unsigned>(layer)) & 1u);
}

bool accepts(const BulletBody& b, int layerMask, QueryTriggers triggers) {
    // The bare point mass of a rigid body without a collider has a null collider, so queries pass
    // over it.
    return b.collider && b.inWorld && onLayer(layerMask, b.owner->layer) &&
           (triggers == QueryTriggers::Collide || !b.isTrigger());
}

// Slab test of the segment origin + t * direction, 0 <= t <= length, against a box.
bool segmentMeetsBox(const Vec3& origin, const Vec3& inverse, float length, const Vec3& lo, const Vec3& hi) {
    // The interval t0 to t1 is the part of the segment inside all slabs looked at so far; once it
    // is empty the box is missed.
    float t0 = 0.0f;
    float t1 = length;
    for (int i = 0; i < 3; ++i) {
        float a = (lo[i] - origin[i]) * inverse[i];
        float b = (hi[i] - origin[i]) * inverse[i];
        // Zero times infinity gives NaN when the origin lies exactly on a face and the ray does
        // not move on that axis. Comparisons with NaN are false, so the origin's position decides
        // instead.
        if (std::isnan(a) || std::isnan(b)) { // moving along the slab's plane: inside or never
            if (origin[i] < lo[i] || origin[i] > hi[i]) return false;
            continue;
        }
        if (a > b) std::swap(a, b);
        t0 = std::max(t0, a);
        t1 = std::min(t1, b);
        if (t0 > t1) return false;
    }
    return true;
}

// Calls `call` on every live, enabled component of `target`, skipping ones that vanish
// while earlier ones run.
template <class F> void sendToComponents(GameObject& target, F&& call) {
    // The list is copied into Refs first, since a handler may add or remove components and so
    // change the container being walked.
    std::vector<Ref<Component>> components;
    components.reserve(target.components().size());
    for (const auto& c : target.components())
        components.emplace_back(c.get());
    for (const Ref<Component>& ref : components) {
        Component* c = ref.get();
        if (c && c->isActiveAndEnabled()) call(*c);
    }
}

} // namespace

PhysicsWorld& PhysicsWorld::of(Engine& engine) {
    // The last world found is reused while the same engine asks; comparing engine_ keeps a second
    // engine from getting the first one's world.
    if (lastFound_ && lastFound_->engine_ == &engine) return *lastFound_;
    auto* world = engine.module<PhysicsWorld>();
    if (!world) world = &static_cast<PhysicsWorld&>(engine.addModule(std::make_unique<PhysicsWorld>()));
    world->engine_ = &engine;
    lastFound_ = world;
    return *world;
}

// Unlike of(), this never creates a world: it returns nullptr when there is no engine or the
// engine has no physics module yet.
PhysicsWorld* PhysicsWorld::find() {
    if (!Engine::exists()) return nullptr;
    Engine& engine = Engine::current();
    if (lastFound_ && lastFound_->engine_ == &engine) return lastFound_;
    auto* world = engine.module<PhysicsWorld>();
    if (world) {
        world->engine_ = &engine;
        lastFound_ = world;
    }
    return world;
}

PhysicsWorld::PhysicsWorld() : bullet_(std::make_unique<detail::BulletWorld>()) {}

PhysicsWorld::~PhysicsWorld() {
    // The shared shortcut must not outlive the world it points to.
    if (lastFound_ == this) lastFound_ = nullptr;
}

// --- joining and leaving -------------------------------------------------------------------

void PhysicsWorld::add(Collider& collider) {
    // A non-null body_ means the collider has already joined, so adding it twice creates no second
    // body.
    if (collider.body_) return;
    BulletBody& body = bullet_->create(collider.gameObject(), &collider, collider.worldShape());
    body.controller = dynamic_cast<CharacterController*>(&collider) != nullptr;
    // A controller acts as body owner for itself and the colliders below it, so its arrival can
    // change the owner of bodies that already exist.
    ownersStale_ = ownersStale_ || body.controller;
    collider.body_ = &body;
    collider.world_ = Ref<PhysicsWorld>(this);
    ++colliderCount_;
    topologyDirty_ = true;
    ++epoch_;
}

void PhysicsWorld::remove(Collider& collider) {
    BulletBody* body = collider.body_;
    collider.body_ = nullptr;
    collider.world_.reset();
    if (!body) return;
    // A rigid body that took its shape from this collider finds another at the next sync.
    if (body->rigidbody) body->rigidbody->body_ = nullptr;
    // Read before destroy(), because the body is gone afterwards.
    ownersStale_ = ownersStale_ || body->controller;
    bullet_->destroy(*body);
    --colliderCount_;
    topologyDirty_ = true;
    ++epoch_;
}

void PhysicsWorld::add(Rigidbody& rb) {
    if (rb.world_.get() == this) return;
    rigidbodies_.push_back(&rb);
    rb.world_ = Ref<PhysicsWorld>(this);
    // Both flags start set so that the first push hands Bullet the mass, drag, gravity and
    // velocity chosen before joining.
    rb.settingsChanged_ = true;
    rb.velocityChanged_ = true;
    topologyDirty_ = true;
    ownersStale_ = true;
}

void PhysicsWorld::remove(Rigidbody& rb) {
    std::erase(rigidbodies_, &rb);
    if (BulletBody* body = rb.body_) {
        // A body without a collider exists only for this rigid body and goes with it. A collider's
        // body stays, and the next topology pass gives it the kind it has on its own.
        if (!body->collider) {
            bullet_->destroy(*body);
        } else {
            body->rigidbody = nullptr;
        }
    }
    rb.body_ = nullptr;
    rb.world_.reset();
    topologyDirty_ = true;
    ownersStale_ = true;
}

void PhysicsWorld::add(ParticleSystem& system) {
    // Dropping an earlier entry for the same system prevents it from being simulated twice per
    // step; entries whose system has died are swept out on the way.
    std::erase_if(particleSystems_, [&](const Ref<ParticleSystem>& r) { return !r || r.get() == &system; });
    particleSystems_.emplace_back(&system);
}

void PhysicsWorld::remove(ParticleSystem& system) {
    std::erase_if(particleSystems_, [&](const Ref<ParticleSystem>& r) { return !r || r.get() == &system; });
}

void PhysicsWorld::colliderChanged(Collider& collider) {
    if (!collider.body_) return;
    // Two flags are needed: dirty_ gets syncTransforms() past its early return, and the body's own
    // flag gets place() past its version check.
    collider.body_->dirty = true;
    dirty_ = true;
}

void PhysicsWorld::rigidbodyChanged(Rigidbody& rb) {
    rb.settingsChanged_ = true;
    const bool kinematicNow = rb.body_ && rb.body_->kind == BulletBody::Kind::Kinematic;
    // Only a missing body or a switch between kinematic and dynamic needs the topology pass. Other
    // settings, such as mass or drag, are just sent again by the next pushBodies().
    if (!rb.body_ || kinematicNow != rb.isKinematic_) topologyDirty_ = true;
}

// Gravity reaches Bullet body by body through applyDynamics(), so each rigid body has to be marked
// for the new value to arrive.
void PhysicsWorld::setGravity(const Vec3& gravity) {
    gravity_ = gravity;
    for (Rigidbody* rb : rigidbodies_)
        rb->settingsChanged_ = true;
}

std::vector<ParticleSystem*> PhysicsWorld::particleSystems() const {
    std::vector<ParticleSystem*> out;
    for (const Ref<ParticleSystem>& r : particleSystems_)
        if (ParticleSystem* p = r.get()) out.push_back(p);
    return out;
}

// --- keeping Bullet in line with the scene ------------------------------------------------------

GameObject* PhysicsWorld::findBodyOwner(GameObject& object) const {
    // The search starts at the object itself, so the nearest joined rigid body or controller wins
    // over one further up. Colliders with no such ancestor get nullptr.
    for (GameObject* o = &object; o; o = o->parent()) {
        for (const auto& c : o->components()) {
            if (auto* rb = dynamic_cast<Rigidbody*>(c.get()); rb && rb->world_.get() == this) return o;
            if (auto* cc = dynamic_cast<CharacterController*>(c.get()); cc && cc->body_) return o;
        }
    }
    return nullptr;
}

namespace {

BulletBody::Kind simulatedKind(const BulletBody& b) {
    BulletBody::Kind kind = BulletBody::Kind::Static;
    if (b.controller) kind = BulletBody::Kind::Kinematic;
    // Checked last so that a rigid body overrides the controller's kinematic kind.
    if (b.rigidbody)
        kind = b.rigidbody->isKinematic() ? BulletBody::Kind::Kinematic : BulletBody::Kind::Dynamic;
    return kind;
}

} // namespace

Collider* PhysicsWorld::primaryCollider(GameObject& object) {
    for (const auto& c : object.components()) {
        auto* collider = dynamic_cast<Collider*>(c.get());
        // Colliders that have not joined have no body to lend, and a controller's capsule is left
        // to the controller.
        if (collider && collider->body_ && !collider->body_->controller) return collider;
    }
    return nullptr;
}

// Runs in three passes whose order matters: unlink rigid bodies from collider bodies, attach each
// one afresh, then settle every body's kind, which depends on those links. dirty_ is set so that
// syncTransforms() goes on to place the bodies.
void PhysicsWorld::resolveTopology() {
    topologyDirty_ = false;
    dirty_ = true;
    for (const auto& b : bullet_->bodies())
        if (b->collider) b->rigidbody = nullptr;
    for (Rigidbody* rb : rigidbodies_)
        attachRigidbody(*rb);
    for (const auto& b : bullet_->bodies())
        settleBody(*b);
    // Cleared only after the settling loop, because settleBody() reads it for every body.
    ownersStale_ = false;
}

// Each rigid body simulates the first collider on its own object, or a bare point mass.
void PhysicsWorld::attachRigidbody(Rigidbody& rb) {
    if (Collider* primary = primaryCollider(rb.gameObject())) {
        if (rb.body_ && !rb.body_->collider) bullet_->destroy(*rb.body_);
        rb.body_ = primary->body_;
    } else if (!rb.body_ || rb.body_->collider) {
        rb.body_ =
            &bullet_->create(rb.gameObject(), nullptr, WorldShape::sphere(rb.transform().position(), 0));
    }
    rb.body_->rigidbody = &rb;
}

void PhysicsWorld::settleBody(BulletBody& b) {
    if (ownersStale_ || b.ownerStale) {
        b.bodyOwner = findBodyOwner(*b.owner);
        b.parentSeen = b.owner->parent();
        b.ownerStale = false;
    }
    const BulletBody::Kind kind = simulatedKind(b);
    if (!b.inWorld) {
        // Enter at the pose: a body entering at the origin would meet everything there first.
        const WorldShape shape =
            b.collider ? b.collider->worldShape() : WorldShape::sphere(b.owner->transform().position(), 0.0f);
        bullet_->setPose(b, shape.center, shape.rotation, true);
    }
    // A body already in the world with the right kind is not configured again, so it is not marked
    // fresh and its velocity is not resent.
    if (b.inWorld && kind == b.kind) {
        bullet_->refreshInert(b);
        return;
    }
    bullet_->configure(b, kind);
    // Makes place() run for this body even if its transform has not changed, and set its pose
    // directly instead of sweeping it.
    b.fresh = true;
    // Back to false so that place() sees a difference for a trigger and switches its response off
    // again.
    b.noResponse = false;
    if (b.rigidbody) {
        b.rigidbody->settingsChanged_ = true;
        b.rigidbody->velocityChanged_ = true;
    }
}

void PhysicsWorld::place(BulletBody& b) {
    const Transform& t = b.owner->transform();
    // The stamp is the global change count at the last placement. A body stamped 40 is skipped
    // while its chain version is 40 or lower.
    if (!b.dirty && !b.fresh && WorldPose::chainVersion(t) <= b.stamp) return;
    // A new parent can put the body under another rigid body or controller, so its owner is looked
    // up again.
    if (b.owner->parent() != b.parentSeen) {
        b.bodyOwner = findBodyOwner(*b.owner);
        b.parentSeen = b.owner->parent();
        bullet_->refreshInert(b);
    }
    const WorldPose pose = WorldPose::of(t);
    const Vec3 position = pose.position();
    const Quat rotation = pose.rotation;
    const WorldShape shape =
        b.collider ? b.collider->computeWorldShape(pose) : WorldShape::sphere(position, 0.0f);
    const Quat inverse = glm::inverse(rotation);
    // Stored in the object's rotated frame without scale, so pullBodies() can go back from body to
    // transform. An unrotated object at (10, 0, 0) with its shape centred at (10, 1, 0) gives (0,
    // 1, 0).
    b.offset = inverse * (shape.center - position);
    b.rotationOffset = glm::normalize(inverse * shape.rotation);
    if (!shape.sameSize(b.shape)) {
        bullet_->setShape(b, shape);
        if (b.rigidbody) b.rigidbody->settingsChanged_ = true; // new inertia
    }
    b.shape = shape;
    if (b.noResponse != b.isTrigger()) bullet_->setNoResponse(b, b.isTrigger());
    // Moving a dynamic body's transform teleports it; kinematic ones sweep and push.
    bullet_->setPose(b, shape.center, shape.rotation, b.fresh || b.kind == BulletBody::Kind::Dynamic);
    b.fresh = false;
    b.dirty = false;
    // Taken last, so every transform change counted up to now is regarded as seen.
    b.stamp = Transform::changeCount();
}

void PhysicsWorld::syncTransforms() {
    if (topologyDirty_) resolveTopology();
    // With no flag set and no transform changed anywhere since the last sync, repeated queries
    // cost only this comparison.
    if (!dirty_ && syncedChangeCount_ == Transform::changeCount()) return;
    for (const auto& b : bullet_->bodies())
        place(*b);
    dirty_ = false;
    syncedChangeCount_ = Transform::changeCount();
    ++epoch_;
}

namespace {
// 1 along the axes a body moves on, 0 along the frozen ones; `shift` 0 for position, 3 for rotation.
Vec3 freedom(RigidbodyConstraints constraints, int shift) {
    // Position axes use bits 0 to 2 and rotation axes bits 3 to 5: with shift 3, the y axis tests
    // 1 << 4, which is 16.
    Vec3 f(1.0f);
    for (int axis = 0; axis < 3; ++axis)
        if (has(constraints, static_cast<RigidbodyConstraints>(1 << (axis + shift)))) f[axis] = 0.0f;
    return f;
}
} // namespace

void PhysicsWorld::applyDynamics(Rigidbody& rb) {
    bullet_->setDynamics(*rb.body_, rb.mass_, rb.drag_, rb.angularDrag_, freedom(rb.constraints_, 0),
                         freedom(rb.constraints_, 3), rb.useGravity_ ? gravity_ : Vec3(0.0f));
}

void PhysicsWorld::pushBodies() {
    for (Rigidbody* rb : rigidbodies_) {
        BulletBody* b = rb->body_;
        // Static and kinematic bodies are skipped with their flags left set, so pending settings
        // and velocity go out once the body turns dynamic.
        if (!b || b->kind != BulletBody::Kind::Dynamic) continue;
        if (rb->settingsChanged_) {
            applyDynamics(*rb);
            rb->settingsChanged_ = false;
        }
        btRigidBody& o = *b->object;
        // Velocity is written only when the game has changed it; otherwise Bullet carries on with
        // its own.
        if (rb->velocityChanged_) {
            // Frozen axes keep still whatever velocity is asked for.
            o.setLinearVelocity(detail::toBt(rb->velocity_ * freedom(rb->constraints_, 0)));
            o.setAngularVelocity(detail::toBt(rb->angularVelocity_ * freedom(rb->constraints_, 3)));
            o.activate(true);
            rb->velocityChanged_ = false;
        }
        // A sleeping body would not respond to the force, hence the wake-up. A zero force is
        // skipped so that resting bodies can stay asleep.
        if (rb->pendingForce_ != Vec3(0.0f)) {
            o.applyCentralForce(detail::toBt(rb->pendingForce_));
            o.activate(true);
        }
    }
}

void PhysicsWorld::pullBodies() {
    for (Rigidbody* rb : rigidbodies_) {
        // A continuous force acts for one step.
        rb->pendingForce_ = Vec3(0.0f);
        BulletBody* b = rb->body_;
        if (!b || b->kind != BulletBody::Kind::Dynamic) continue;
        const btRigidBody& o = *b->object;
        rb->velocity_ = detail::toVec3(o.getLinearVelocity());
        rb->angularVelocity_ = detail::toVec3(o.getAngularVelocity());
        const btTransform& w = o.getWorldTransform();
        const Vec3 center = detail::toVec3(w.getOrigin());
        const Quat bodyRotation = detail::toQuat(w.getRotation());
        // Writing back an unmoved sleeping body would raise the transform change count and force a
        // full sync for nothing.
        if (!o.isActive() && center == b->shape.center && bodyRotation == b->shape.rotation) continue;
        // Undoes place(), where the body's rotation was the object's rotation times
        // rotationOffset. The position below then takes away the rotated offset.
        const Quat rotation = glm::normalize(bodyRotation * glm::inverse(b->rotationOffset));
        Transform& t = b->owner->transform();
        t.setPosition(center - rotation * b->offset);
        // With rotation frozen the transform keeps its exact value instead of one rounded by the
        // trip through Bullet.
        if (!rb->freezeRotation()) t.setRotation(rotation);
        b->shape.center = center;
        b->shape.rotation = bodyRotation;
        // Marks the write just made as seen; otherwise the next place() would take it for a
        // teleport by the game.
        b->stamp = Transform::changeCount();
        bullet_->updateBounds(*b);
    }
}

// --- the fixed step ---------------------------------------------------------------------------------

void PhysicsWorld::physics(float dt) {
    // Time short of a whole step is carried over: a frame of 0.04 s runs two steps of 1/60 s and
    // leaves about 0.0067 s for the next frame.
    accumulator_ += dt;
    // A hair of slack so that frames of exactly 1/60 s or 1/30 s give exactly 1 or 2 steps.
    while (accumulator_ >= kFixedDeltaTime - 1e-6) {
        accumulator_ -= kFixedDeltaTime;
        fixedStep();
    }
    // The slack can let a step run slightly early and leave a tiny negative rest, which is dropped
    // here.
    accumulator_ = std::max(accumulator_, 0.0);
}

void PhysicsWorld::fixedStep() {
    syncTransforms();
    if (!bullet_->bodies().empty()) {
        pushBodies();
        bullet_->step(kFixedDeltaTime);
        pullBodies();
        ++epoch_;
    }
    // Triggers and particles come after the poses are pulled and epoch_ is raised, so queries made
    // in a handler see the result of this step.
    reportTriggers();
    stepParticles();
}

void PhysicsWorld::reportTriggers() {
    std::vector<std::pair<BulletBody*, BulletBody*>> touching;
    bullet_->overlappingTriggerPairs(touching);
    struct Found {
        TriggerPair key;
        Ref<Collider> a;
        Ref<Collider> b;
    };
    std::vector<Found> found;
    found.reserve(touching.size());
    for (auto [a, b] : touching) {
        // Putting the smaller id first gives a pair the same key whichever way round it is listed,
        // so sorting brings duplicates together.
        if (a->id > b->id) std::swap(a, b);
        found.push_back({{a->id, b->id}, Ref<Collider>(a->collider), Ref<Collider>(b->collider)});
    }
    std::sort(found.begin(), found.end(), [](const Found& x, const Found& y) { return x.key < y.key; });
    found.erase(std::unique(found.begin(), found.end(),
                            [](const Found& x, const Found& y) { return x.key == y.key; }),
                found.end());
    std::vector<Found> entered;
    std::vector<TriggerPair> now;
    now.reserve(found.size());
    for (Found& f : found) {
        now.push_back(f.key);
        // The search needs overlapping_ sorted, which holds because it was filled from the sorted
        // list of the step before. Pairs found there were touching already and are not reported
        // again.
        if (!std::binary_search(overlapping_.begin(), overlapping_.end(), f.key))
            entered.push_back(std::move(f));
    }
    // Stored before any handler runs. A pair that separates drops out of the list, so touching
    // again counts as a new entry.
    overlapping_ = std::move(now);
    for (const Found& e : entered) {
        Collider* a = e.a.get();
        Collider* b = e.b.get();
        if (!a || !b) continue;
        // Taken before the first side's handlers run, since they may destroy the second object.
        // The colliders are looked up again before each call for the same reason.
        Ref<GameObject> objectB(&b->gameObject());
        sendToComponents(a->gameObject(), [&](Component& c) {
            if (Collider* other = e.b.get()) c.OnTriggerEnter(*other);
        });
        if (GameObject* target = objectB.get()) {
            sendToComponents(*target, [&](Component& c) {
                if (Collider* other = e.a.get()) c.OnTriggerEnter(*other);
            });
        }
    }
}

void PhysicsWorld::stepParticles() {
    if (particleSystems_.empty()) return;
    // Hits are gathered from all systems first and delivered afterwards, so a handler that clears
    // or emits particles cannot disturb a simulate() in progress.
    std::vector<ParticleSystem::Hit> hits;
    std::vector<Ref<ParticleSystem>> systems = particleSystems_;
    for (const Ref<ParticleSystem>& ref : systems)
        if (ParticleSystem* system = ref.get()) system->simulate(kFixedDeltaTime, *this, hits);
    for (const ParticleSystem::Hit& hit : hits) {
        GameObject* target = hit.hitObject.get();
        GameObject* source = hit.source.get();
        if (!target || !source) continue;
        sendToComponents(*target, [&](Component& c) {
            if (GameObject* s = hit.source.get()) c.OnParticleCollision(*s);
        });
        // The first object's handlers may have destroyed the source, so it is looked up again.
        if (GameObject* s = hit.source.get()) {
            sendToComponents(*s, [&](Component& c) {
                if (GameObject* t = hit.hitObject.get()) c.OnParticleCollision(*t);
            });
        }
    }
}

// --- queries ---------------------------------------------------------------------------------------

bool PhysicsWorld::useFanCache(const Vec3& origin, float reach) {
    constexpr std::size_t kMostCandidates = 64; // beyond this the tree walk is cheaper
    // Serves many rays from one point with one reach. The first call only records the key and
    // returns false, the second gathers the candidates, later ones reuse them. Layer mask and
    // trigger choice are not in the key because accepts() checks them for each candidate.
    const bool sameKey = fan_.armed && fan_.epoch == epoch_ && fan_.origin == origin && fan_.reach == reach;
    if (!sameKey) {
        fan_.origin = origin;
        fan_.reach = reach;
        fan_.epoch = epoch_;
        fan_.armed = true;
        fan_.built = false;
        return false;
    }
    if (!fan_.built) {
        fan_.candidates.clear();
        // The box reaches equally far on every axis, so it covers a ray in any direction.
        // Candidates hold raw body pointers and are usable only while epoch_ stands.
        bullet_->forEachInBox(origin - Vec3(reach), origin + Vec3(reach), [this](BulletBody& b) {
            const btBroadphaseProxy* proxy = b.object->getBroadphaseHandle();
            fan_.candidates.push_back(
                {detail::toVec3(proxy->m_aabbMin), detail::toVec3(proxy->m_aabbMax), &b});
        });
        fan_.built = true;
    }
    return fan_.candidates.size() <= kMostCandidates;
}

std::optional<RaycastHit> PhysicsWorld::raycast(const Ray& ray, float maxDistance, int layerMask,
                                                QueryTriggers triggers) {
    syncTransforms();
    // Written as a negation so that NaN is turned away along with zero and negative distances.
    if (!(maxDistance > 0.0f) || colliderCount_ == 0) return std::nullopt;
    // An infinite distance would give the segment no usable end point, so a finite reach from the
    // Bullet world takes its place.
    const float reach = std::isfinite(maxDistance) ? maxDistance : bullet_->reach(ray.origin);
    std::optional<RaycastHit> best;
    float bestDistance = reach;
    auto test = [&](BulletBody& b) {
        if (!accepts(b, layerMask, triggers)) return;
        auto hit = b.shape.raycast(ray, bestDistance);
        // On equal distances the collider found first is kept.
        if (!hit || (best && hit->distance >= best->distance)) return;
        best = RaycastHit{ray.point(hit->distance), hit->normal, hit->distance, b.collider, b.owner};
        // Each hit shortens the search: after one at 3 units, boxes and shapes further away fail
        // their tests early.
        bestDistance = hit->distance;
    };
    if (useFanCache(ray.origin, reach)) {
        const Vec3 inverse = 1.0f / ray.direction; // infinities along axes the ray does not move on
        for (const FanCache::Candidate& c : fan_.candidates)
            if (segmentMeetsBox(ray.origin, inverse, bestDistance, c.lo, c.hi)) test(*c.body);
    } else {
        bullet_->forEachAlongSegment(ray.origin, ray.point(reach), test);
    }
    return best;
}

std::vector<RaycastHit> PhysicsWorld::raycastAll(const Ray& ray, float maxDistance, int layerMask,
                                                 QueryTriggers triggers) {
    syncTransforms();
    std::vector<RaycastHit> hits;
    if (!(maxDistance > 0.0f) || colliderCount_ == 0) return hits;
    const float reach = std::isfinite(maxDistance) ? maxDistance : bullet_->reach(ray.origin);
    bullet_->forEachAlongSegment(ray.origin, ray.point(reach), [&](BulletBody& b) {
        if (!accepts(b, layerMask, triggers)) return;
        // Every shape is tested over the full reach, since nearer hits must not hide further ones;
        // the sort puts them in order afterwards.
        if (auto hit = b.shape.raycast(ray, reach))
            hits.push_back(
                RaycastHit{ray.point(hit->distance), hit->normal, hit->distance, b.collider, b.owner});
    });
    std::sort(hits.begin(), hits.end(),
              [](const RaycastHit& x, const RaycastHit& y) { return x.distance < y.distance; });
    return hits;
}

std::vector<Collider*> PhysicsWorld::overlapSphere(const Vec3& center, float radius, int layerMask,
                                                   QueryTriggers triggers) {
    syncTransforms();
    std::vector<std::pair<std::uint64_t, Collider*>> found;
    // A negative radius counts as its size; left negative, it would turn the search box inside
    // out.
    const float r = std::fabs(radius);
    if (colliderCount_ > 0) {
        bullet_->forEachInBox(center - Vec3(r), center + Vec3(r), [&](BulletBody& b) {
            // The box lookup also returns bodies near the sphere's corners, so the shape itself
            // decides.
            if (accepts(b, layerMask, triggers) && b.shape.overlapsSphere(center, r))
                found.emplace_back(b.id, b.collider);
        });
    }
    // Sorting by body id makes the result independent of the order in which the boxes are visited,
    // and lets unique() remove repeats.
    std::sort(found.begin(), found.end());
    found.erase(std::unique(found.begin(), found.end()), found.end());
    std::vector<Collider*> out;
    out.reserve(found.size());
    for (const auto& f : found)
        out.push_back(f.second);
    return out;
}

} // namespace platform
