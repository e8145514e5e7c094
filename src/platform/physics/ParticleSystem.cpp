/*
 * Emits particles from a disc into a cone and moves them in world space. play() resets the run and
 * emits the burst; from then on each simulate() call advances the live particles, drops the dead
 * and emits what the rate owes. Collisions are only collected in the caller's list, so no handler
 * runs while the particles are being walked. OnEnable() joins the physics world, OnDisable()
 * leaves it and discards the particles.
 */
#include "platform/physics/ParticleSystem.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/random/Random.h"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {
constexpr float kTwoPi = 6.28318530718f;
}

void ParticleSystem::play() {
    // A second call during a run neither restarts the clock nor repeats the burst.
    if (playing_) return;
    playing_ = true;
    elapsed_ = 0.0f;
    emitCarry_ = 0.0f;
    emit(burstCount);
}

void ParticleSystem::stop(bool clearParticles) {
    playing_ = false;
    if (clearParticles) clear();
}

void ParticleSystem::emit(int count) {
    // Lowering maxParticles below the live count makes the difference negative; the clamp turns
    // that into no room, and nobody is removed.
    const int room = std::max(0, maxParticles - static_cast<int>(particles_.size()));
    count = std::min(count, room);
    if (count <= 0) return;
    const Transform& t = transform();
    const Vec3 origin = t.position();
    const Quat rotation = t.rotation();
    const float angle = glm::radians(std::clamp(coneAngle, 0.0f, 90.0f));
    for (int i = 0; i < count; ++i) {
        // Uniform over the disc's area; the lean grows with the distance from the centre.
        const float around = Random::range(0.0f, kTwoPi);
        // The root evens out the density: a random 0.25 gives 0.5, and the inner half of the
        // radius holds just a quarter of the area.
        const float out = std::sqrt(Random::value());
        const float c = std::cos(around);
        const float s = std::sin(around);
        const float lean = angle * out;
        Particle p;
        p.position = origin + rotation * Vec3(c * out * coneRadius, s * out * coneRadius, 0.0f);
        p.velocity = rotation * Vec3(std::sin(lean) * c, std::sin(lean) * s, std::cos(lean)) * startSpeed;
        p.size = startSize;
        p.color = startColor;
        p.remainingLifetime = startLifetime;
        p.startLifetime = startLifetime;
        particles_.push_back(p);
    }
}

void ParticleSystem::simulate(float dt, PhysicsWorld& world, std::vector<Hit>& hits) {
    const Vec3 pull = world.gravity() * gravityModifier;
    for (std::size_t i = 0; i < particles_.size();) {
        if (advance(particles_[i], dt, pull, world, hits)) {
            ++i;
        } else {
            // The last particle fills the gap, so removal is cheap but the order is not kept. The
            // index stays put because the moved particle has not been advanced yet.
            particles_[i] = particles_.back();
            particles_.pop_back();
        }
    }
    // Newborn particles appear at the emitter after the others moved and died, so the cap
    // counts the survivors.
    if (playing_) emitOver(dt);
    // A finished run counts as playing until its last particle dies, so play() does nothing before
    // then.
    if (playing_ && !looping && elapsed_ >= duration && particles_.empty()) playing_ = false;
}

bool ParticleSystem::advance(Particle& p, float dt, const Vec3& pull, PhysicsWorld& world,
                             std::vector<Hit>& hits) {
    p.remainingLifetime -= dt;
    const bool alive = p.remainingLifetime > 0.0f;
    if (!alive) return false;
    p.velocity += pull * dt;
    Vec3 next = p.position + p.velocity * dt;
    const Vec3 path = next - p.position;
    const float length = glm::length(path);
    if (collisionEnabled && length > 0.0f) {
        auto hit = world.raycast(Ray(p.position, path), length, collidesWith, QueryTriggers::Ignore);
        if (hit) {
            hits.push_back({Ref<GameObject>(hit->gameObject), Ref<GameObject>(&gameObject())});
            if (collisionResponse == CollisionResponse::Kill) return false;
            const Vec3 n = hit->normal;
            p.velocity = (p.velocity - 2.0f * glm::dot(p.velocity, n) * n) * bounciness;
            // Lifted slightly off the surface so that the next step's ray does not start on it.
            next = hit->point + n * 1e-3f;
        }
    }
    p.position = next;
    return true;
}

void ParticleSystem::emitOver(float dt) {
    elapsed_ += dt;
    const bool running = looping || elapsed_ <= duration + 1e-6f;
    if (!running) return;
    emitCarry_ += std::max(0.0f, emissionRate) * dt;
    // Only whole particles are emitted and the fraction waits: 10 per second at 1/60 s owes about
    // 0.17 a step, so one appears roughly every sixth step.
    const float whole = std::floor(emitCarry_);
    emitCarry_ -= whole;
    emit(static_cast<int>(whole));
}

void ParticleSystem::OnEnable() {
    if (!Engine::exists()) return;
    PhysicsWorld& w = PhysicsWorld::of(Engine::current());
    w.add(*this);
    world_ = Ref<PhysicsWorld>(&w);
    if (playOnAwake) play();
}

void ParticleSystem::OnDisable() {
    if (PhysicsWorld* w = world_.get()) w->remove(*this);
    world_.reset();
    playing_ = false;
    particles_.clear();
}

} // namespace platform
