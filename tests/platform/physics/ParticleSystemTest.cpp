/*
 * Emits particles from a jet, steps the physics scene and checks hits, lifetimes, spread and
 * gravity. Each test starts from the same narrow jet and changes only the settings it is about;
 * hits are collected as strings in the fixture's shared log. Time moves only through steps(), so
 * particle counts and speeds can be worked out from the number of steps.
 */
#include "PhysicsFixture.h"

#include "platform/physics/BoxCollider.h"
#include "platform/physics/ParticleSystem.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsWorld.h"

#include <functional>

using namespace platform;
using physics_test::ContactLog;
using physics_test::PhysicsFixture;

namespace {

class ParticleSystemTest : public PhysicsFixture {
protected:
    // A jet at the origin shooting along +z in a thin line.
    ParticleSystem& jet(const std::string& name = "Jet") {
        GameObject& o = make(name, {0, 0, 0});
        auto& ps = o.addComponent<ParticleSystem>();
        ps.coneAngle = 0.0f;
        ps.coneRadius = 0.0f;
        ps.startSpeed = 10.0f;
        ps.startLifetime = 2.0f;
        // With no steady emission, particles come only from emit() or a burst unless a test sets a
        // rate.
        ps.emissionRate = 0.0f;
        return ps;
    }
};

struct HitCase {
    const char* label;
    // Runs once both objects exist and before the particle is emitted, so it may change either
    // side.
    std::function<void(ParticleSystem&, GameObject& target)> setUp;
    std::vector<std::string> expected;
    int alive; // particles left after the flight
};

TEST_F(ParticleSystemTest, AParticleHittingAColliderReportsOnceToBothSides) {
    // The comparison covers order too: the struck object hears of the hit before the jet does.
    const std::vector<std::string> both{"Bubble*Jet", "Jet*Bubble"};
    const HitCase cases[] = {
        {"dies on the hit", [](ParticleSystem&, GameObject&) {}, both, 0},
        {"bounces back",
         [](ParticleSystem& ps, GameObject&) {
             ps.collisionResponse = ParticleSystem::CollisionResponse::Bounce;
         },
         both, 1},
        {"layer not collided with",
         [](ParticleSystem& ps, GameObject& target) {
             target.layer = 6;
             // Clears only the bit of layer 6, so the particle would still hit anything on the
             // other layers.
             ps.collidesWith = ~Physics::layerBit(6);
         },
         {},
         1},
        {"triggers are not hit",
         [](ParticleSystem&, GameObject& target) { target.getComponent<BoxCollider>()->setTrigger(true); },
         {},
         1},
        {"collision off", [](ParticleSystem& ps, GameObject&) { ps.collisionEnabled = false; }, {}, 1},
    };
    for (const HitCase& c : cases) {
        SCOPED_TRACE(c.label);
        // The log belongs to the fixture and outlives a case, so old hits must go first.
        log.clear();
        ParticleSystem& ps = jet();
        ps.collisionEnabled = true;
        ps.gameObject().addComponent<ContactLog>(&log);
        GameObject& target = make("Bubble", {0, 0, 5});
        target.addComponent<BoxCollider>(Vec3(2.0f));
        target.addComponent<ContactLog>(&log);
        c.setUp(ps, target);
        ps.emit(1);
        // The lifetime is 2 s, so in this flight a particle can be lost only to a hit, never to
        // age.
        steps(40); // 0.67 s: past the box at z 4..6, and back out after a bounce
        EXPECT_EQ(log, c.expected);
        // An assertion and not an expectation, because the first particle is read next.
        ASSERT_EQ(static_cast<int>(ps.particles().size()), c.alive);
        if (c.alive) {
            const Particle& p = ps.particles()[0];
            // Among cases with a survivor, only the bounce expects reports, so a non-empty list
            // identifies it.
            const bool bounced = !c.expected.empty();
            EXPECT_EQ(p.velocity.z < 0.0f, bounced);
            EXPECT_NEAR(glm::length(p.velocity), bounced ? 10.0f * ps.bounciness : 10.0f, 1e-3f);
        }
        // The next case builds the same pair in the same place; a box left behind would be hit
        // again.
        destroy(ps.gameObject());
        destroy(target);
        steps(1);
    }
}

TEST_F(ParticleSystemTest, EmissionFollowsRateLifetimeCapAndDuration) {
    ParticleSystem& ps = jet();
    ps.emissionRate = 60.0f; // one per step
    // The extra half step keeps expiry away from a step boundary, where rounding could change the
    // count by one.
    ps.startLifetime = 15.5f / 60.0f;
    ps.burstCount = 3;
    ps.play();
    // The burst appears in play() itself, before any step.
    EXPECT_EQ(ps.particles().size(), 3u);
    steps(60);
    EXPECT_EQ(ps.particles().size(), 16u); // born in this step and the 15 before
    ps.maxParticles = 10;
    // Thirty steps outlast the 15.5-step life of the particles already there, so what remains was
    // born under the cap.
    steps(30);
    EXPECT_EQ(ps.particles().size(), 10u);
    ps.stop();
    EXPECT_FALSE(ps.isPlaying());
    // Stopping ends emission but lets living particles age out, which 20 steps allow for.
    steps(20);
    EXPECT_TRUE(ps.particles().empty());

    ParticleSystem& once = jet("Once");
    once.looping = false;
    once.duration = 0.5f;
    once.emissionRate = 60.0f;
    once.startLifetime = 15.5f / 60.0f;
    once.play();
    // These steps use up the 0.5 s duration, yet the system counts as playing while particles
    // live. The 16 steps after them outlast the last particle's 15.5, so play is over by step 46.
    steps(30);
    EXPECT_TRUE(once.isPlaying());
    EXPECT_FALSE(once.particles().empty());
    steps(16);
    EXPECT_TRUE(once.particles().empty());
    EXPECT_FALSE(once.isPlaying());
}

TEST_F(ParticleSystemTest, ParticlesStartInTheConeAroundForwardAndRepeatWithTheSeed) {
    auto spray = [this](const std::string& name) -> ParticleSystem& {
        ParticleSystem& ps = jet(name);
        ps.transform().setEulerAngles({0, 90, 0}); // forward is +x
        ps.coneAngle = 30.0f;
        ps.coneRadius = 2.0f;
        return ps;
    };
    // Both sprays start from this seed and must draw the same numbers in the same order to match
    // exactly.
    Random::seed(3);
    ParticleSystem& a = spray("A");
    // No step follows, so the particles are still where they were born and the disc can be
    // checked.
    a.emit(300);
    ASSERT_EQ(a.particles().size(), 300u);
    float widest = 0.0f;
    for (const Particle& p : a.particles()) {
        EXPECT_NEAR(p.position.x, 0.0f, 1e-5f); // on the disc facing +x
        EXPECT_LE(glm::length(p.position), 2.0f + 1e-5f);
        EXPECT_NEAR(glm::length(p.velocity), 10.0f, 1e-4f);
        // Rounding can push the ratio just past 1, where acos would give NaN.
        const float angle = glm::degrees(std::acos(std::clamp(p.velocity.x / 10.0f, -1.0f, 1.0f)));
        EXPECT_LE(angle, 30.0f + 1e-3f);
        widest = std::max(widest, angle);
    }
    EXPECT_GT(widest, 25.0f); // the spread uses the cone, not a line

    Random::seed(3);
    ParticleSystem& b = spray("B");
    b.emit(300);
    for (std::size_t i = 0; i < 300; ++i)
        EXPECT_EQ(a.particles()[i].velocity, b.particles()[i].velocity);
}

TEST_F(ParticleSystemTest, GravityPullsAndDeactivationClears) {
    ParticleSystem& ps = jet();
    ps.startSpeed = 0.0f;
    ps.gravityModifier = 2.0f;
    ps.startColor = Color(0.2f, 0.4f, 1.0f, 1.0f);
    ps.startSize = 0.3f;
    ps.emit(1);
    steps(30);
    ASSERT_EQ(ps.particles().size(), 1u);
    const Particle& p = ps.particles()[0];
    // Thirty steps are half a second, so the speed is 2 * 9.81 * 0.5 = 9.81 downwards.
    EXPECT_NEAR(p.velocity.y, -2.0f * 9.81f * 0.5f, 1e-3f);
    EXPECT_EQ(p.color, Color(0.2f, 0.4f, 1.0f, 1.0f));
    EXPECT_FLOAT_EQ(p.size, 0.3f);
    EXPECT_NEAR(p.remainingLifetime, 2.0f - 0.5f, 1e-4f);
    EXPECT_EQ(PhysicsWorld::of(engine).particleSystems().size(), 1u);

    // Takes effect at once: the particles and the world's entry are gone without a step.
    ps.gameObject().setActive(false);
    EXPECT_TRUE(ps.particles().empty());
    EXPECT_TRUE(PhysicsWorld::of(engine).particleSystems().empty());
    // Set after the object has already been active, so play has to start on reactivation, not only
    // on the first awakening.
    ps.playOnAwake = true;
    ps.gameObject().setActive(true);
    EXPECT_TRUE(ps.isPlaying());
}

} // namespace
