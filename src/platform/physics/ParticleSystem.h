#pragma once
// Particles simulated in world space and drawn by the renderer. They are emitted from a disc
// of `coneRadius` facing the object's forward (+z) and fly out within a cone of `coneAngle`
// degrees around it: a particle starting at the rim leans out by the full angle, one at the
// centre flies straight ahead. Sizes are in world units; the object's scale does not apply.
//
// Particles advance in the physics stage, once per fixed step of 1/60 s. With collision on,
// a particle whose path in a step crosses a solid collider on a layer of `collidesWith` dies
// there (or bounces); each hit calls OnParticleCollision on the components of the object hit
// (with this system's object) and on this object's components (with the object hit).

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/physics/Particle.h"

#include <vector>

namespace platform {

class PhysicsWorld;

class ParticleSystem : public Component {
public:
    /// What a particle does when it hits a collider.
    enum class CollisionResponse { Kill, Bounce };

    // --- settings -------------------------------------------------------------------------
    /// Starts playing whenever the component is enabled.
    bool playOnAwake = false;
    /// Emits until stopped; otherwise for `duration` seconds per play.
    bool looping = true;
    float duration = 5.0f;
    /// Particles per second while playing.
    float emissionRate = 10.0f;
    /// Particles emitted at once whenever play() starts the system.
    int burstCount = 0;
    float startLifetime = 5.0f;
    float startSpeed = 5.0f;
    float startSize = 1.0f;
    Color startColor{1.0f};
    /// Multiplies the world's gravity.
    float gravityModifier = 0.0f;
    /// Half-angle of the cone in degrees.
    float coneAngle = 25.0f;
    /// Radius of the emitting disc.
    float coneRadius = 1.0f;
    /// Emission pauses while this many particles live.
    int maxParticles = 1000;
    bool collisionEnabled = false;
    /// Layer mask of the colliders that particles hit (triggers are never hit).
    int collidesWith = ~0;
    CollisionResponse collisionResponse = CollisionResponse::Kill;
    /// Part of the speed kept by a bounce.
    float bounciness = 0.5f;

    // --- control --------------------------------------------------------------------------
    /// Starts emitting (and emits the burst); a playing system goes on.
    void play();
    /// Stops emitting; the live particles play out unless cleared.
    void stop(bool clearParticles = false);
    /// Removes every live particle.
    void clear() { particles_.clear(); }
    /// Emitting, or a finished non-looping run whose particles still live.
    [[nodiscard]] bool isPlaying() const { return playing_; }
    /// Emits `count` particles at once, playing or not.
    void emit(int count);

    /// The live particles, for the renderer.
    [[nodiscard]] const std::vector<Particle>& particles() const { return particles_; }

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsWorld;
    struct Hit {
        Ref<GameObject> hitObject;
        Ref<GameObject> source;
    };
    // One fixed step: emission, motion, collisions (collected in `hits`).
    void simulate(float dt, PhysicsWorld& world, std::vector<Hit>& hits);
    // Ages, moves and collides one particle; false when it dies.
    bool advance(Particle& p, float dt, const Vec3& pull, PhysicsWorld& world, std::vector<Hit>& hits);
    // Counts the time played and emits what the rate owes for it, while the run lasts.
    void emitOver(float dt);

    std::vector<Particle> particles_;
    bool playing_ = false;
    float elapsed_ = 0.0f;
    float emitCarry_ = 0.0f;
    Ref<PhysicsWorld> world_;
};

} // namespace platform
