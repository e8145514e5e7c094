/*
 * Checks how a Rigidbody moves its object: forces, gravity, drag, constraints, teleports and
 * kinematic motion. The tests build objects in the fixture's empty scene, advance it in steps of
 * 1/60 second and compare the transform and velocity with hand-worked values. Data flows both
 * ways: simulation results are written to the transform, and a transform set by the test is taken
 * up by the body on a later step. Tolerances leave room for the small error of stepping in
 * discrete frames.
 */
#include "PhysicsFixture.h"

#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"

#include <cmath>

using namespace platform;
using physics_test::PhysicsFixture;

namespace {

class RigidbodyTest : public PhysicsFixture {
protected:
    void floor() { make("Floor", {0, 0, 0}).addComponent<BoxCollider>(Vec3(20, 1, 20)); } // top at 0.5

    // Gravity is on unless the test turns it off. The scene owns the object, so the returned
    // reference is valid for as long as the object lives there.
    Rigidbody& ball(const Vec3& at, float radius = 0.5f) {
        GameObject& o = make("Ball", at);
        o.addComponent<SphereCollider>(radius);
        return o.addComponent<Rigidbody>();
    }
};

// Force gives 12 / 2 / 60 = 0.1 and Acceleration 12 / 60 = 0.2, since it ignores mass. Impulse
// gives 12 / 2 = 6 at once and VelocityChange the full 12. The second speed equals the first
// because a force acts for one step and is then cleared.
struct ForceCase {
    ForceMode mode;
    float firstStep;  // speed after one step, with force 12 on mass 2
    float secondStep; // speed after the next step, without a new force
};

TEST_F(RigidbodyTest, ForceModesActAsDocumented) {
    const ForceCase cases[] = {
        {ForceMode::Force, 12.0f / 2.0f / 60.0f, 12.0f / 2.0f / 60.0f},
        {ForceMode::Acceleration, 12.0f / 60.0f, 12.0f / 60.0f},
        {ForceMode::Impulse, 6.0f, 6.0f},
        {ForceMode::VelocityChange, 12.0f, 12.0f},
    };
    for (const ForceCase& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        Rigidbody& rb = ball({0, 10, 0});
        rb.setUseGravity(false);
        rb.setMass(2.0f);
        rb.addForce({12, 0, 0}, c.mode);
        steps(1);
        EXPECT_NEAR(rb.velocity().x, c.firstStep, 1e-4f);
        // The speed is updated before the position, so the first step already moves the ball by
        // the new speed times 1/60.
        EXPECT_NEAR(rb.transform().position().x, c.firstStep / 60.0f, 1e-4f);
        steps(1);
        EXPECT_NEAR(rb.velocity().x, c.secondStep, 1e-4f);
        // The next case puts its ball at almost the same spot; left active, this one would collide
        // with it.
        rb.gameObject().setActive(false);
    }
}

TEST_F(RigidbodyTest, FallsUnderGravityAndComesToRestOnTheFloor) {
    floor();
    Rigidbody& rb = ball({0, 5, 0});
    Rigidbody& floating = ball({5, 5, 0});
    floating.setUseGravity(false);
    steps(30);
    // Thirty steps are 0.5 s: 0.5 * 9.81 * 0.25 = 1.23 units. Stepping speed first falls slightly
    // further, 1.27, which the tolerance of 0.06 covers.
    EXPECT_NEAR(rb.transform().position().y, 5.0f - 0.5f * 9.81f * 0.25f, 0.06f);
    EXPECT_NEAR(rb.velocity().y, -9.81f * 0.5f, 0.01f);
    steps(150);
    // The floor's top at 0.5 plus the radius of 0.5 puts the resting centre at 1.0.
    EXPECT_NEAR(rb.transform().position().y, 1.0f, 0.02f);
    EXPECT_NEAR(glm::length(rb.velocity()), 0.0f, 0.05f);
    EXPECT_FLOAT_EQ(floating.transform().position().y, 5.0f);
}

TEST_F(RigidbodyTest, PoseIsWrittenBackAroundTheColliderCentre) {
    floor();
    GameObject& o = make("Crate", {0, 3, 0});
    o.addComponent<BoxCollider>(Vec3(1.0f), Vec3(0, 1, 0)); // the box sits one unit above the pivot
    o.addComponent<Rigidbody>();
    steps(180);
    // The box centre rests at 1.0, and the pivot lies one unit below it, at 0. Without subtracting
    // the collider's offset the object would end at 1.
    EXPECT_NEAR(o.transform().position().y, 0.5f + 0.5f - 1.0f, 0.02f);
}

TEST_F(RigidbodyTest, KinematicBodyFollowsItsTransformUntilReleased) {
    Rigidbody& rb = ball({0, 5, 0});
    rb.setKinematic(true);
    steps(10);
    EXPECT_FLOAT_EQ(rb.transform().position().y, 5.0f);
    rb.transform().setPosition({1, 6, 0});
    steps(1);
    EXPECT_FLOAT_EQ(rb.transform().position().y, 6.0f);
    // The fall must start from the pose set while kinematic. Half a second drops the ball about
    // 1.27 units from y 6, hence the bound of 5, and x stays at 1.
    rb.setKinematic(false);
    steps(30);
    EXPECT_LT(rb.transform().position().y, 6.0f - 1.0f);
    EXPECT_FLOAT_EQ(rb.transform().position().x, 1.0f);
}

TEST_F(RigidbodyTest, MovingKinematicBodyPushesDynamicOnes) {
    GameObject& paddle = make("Paddle", {-2, 5, 0});
    paddle.addComponent<BoxCollider>(Vec3(1.0f, 2.0f, 2.0f));
    paddle.addComponent<Rigidbody>().setKinematic(true);
    Rigidbody& rb = ball({0, 5, 0});
    rb.setUseGravity(false);
    // The paddle covers 0.1 per frame, 6 units per second, and goes from x -2 to 1. Its front
    // face, 0.5 ahead of its centre, reaches the ball on the way.
    for (int i = 0; i < 30; ++i) {
        paddle.transform().translate({0.1f, 0, 0});
        steps(1);
    }
    EXPECT_GT(rb.transform().position().x, paddle.transform().position().x + 0.5f);
    EXPECT_GT(rb.velocity().x, 1.0f);
}

TEST_F(RigidbodyTest, SettingTheTransformTeleportsADynamicBody) {
    Rigidbody& rb = ball({0, 5, 0});
    rb.setUseGravity(false);
    rb.setVelocity({1, 0, 0});
    steps(6);
    rb.transform().setPosition({-4, 2, 0});
    steps(6);
    // Six steps at speed 1 add 0.1 to the new place, so the velocity outlives the teleport and the
    // old position has no effect.
    EXPECT_NEAR(rb.transform().position().x, -4.0f + 0.1f, 1e-4f);
    EXPECT_FLOAT_EQ(rb.transform().position().y, 2.0f);
}

TEST_F(RigidbodyTest, DragDecaysSpeedAndFrozenRotationHolds) {
    Rigidbody& slowed = ball({0, 5, 0});
    slowed.setUseGravity(false);
    slowed.setDrag(1.0f);
    slowed.setVelocity({10, 0, 0});
    // The three balls stand 5 units apart along z so that they cannot touch.
    Rigidbody& spinning = ball({0, 5, 5});
    spinning.setUseGravity(false);
    spinning.setAngularDrag(0.0f);
    spinning.setAngularVelocity({0, 3.14159265f, 0});
    Rigidbody& frozen = ball({0, 5, 10});
    frozen.setUseGravity(false);
    frozen.setFreezeRotation(true);
    frozen.setAngularVelocity({0, 3.0f, 0});
    steps(60);
    // One second at drag 1 leaves 10 / e, about 3.68. Taking off 1/60 of the speed per step gives
    // 3.65, which is also within the tolerance.
    EXPECT_NEAR(slowed.velocity().x, 10.0f * std::exp(-1.0f), 0.05f);
    // Pi radians per second for one second is half a turn. The frozen ball, asked for 3 radians
    // per second, must show no turn at all.
    EXPECT_NEAR(angleBetween(spinning.transform().rotation(), Quat(1, 0, 0, 0)), 180.0f, 1.0f);
    EXPECT_NEAR(angleBetween(frozen.transform().rotation(), Quat(1, 0, 0, 0)), 0.0f, 1e-3f);
}

TEST_F(RigidbodyTest, FrozenAxesHoldAgainstGravityAndAskedVelocity) {
    floor();
    GameObject& o = make("Bot", {0, 1, 0});
    o.addComponent<BoxCollider>().setTrigger(true); // passes through the floor unless held
    auto& rb = o.addComponent<Rigidbody>();
    rb.setConstraints(RigidbodyConstraints::FreezePositionY | RigidbodyConstraints::FreezeRotation);
    rb.setVelocity({2, 5, 0});
    rb.setAngularVelocity({1, 1, 1});
    steps(60);
    EXPECT_FLOAT_EQ(o.transform().position().y, 1.0f);
    // The free axis still moves, 2 units in one second, while the asked upward speed of 5 is
    // discarded.
    EXPECT_NEAR(o.transform().position().x, 2.0f, 1e-3f);
    EXPECT_FLOAT_EQ(rb.velocity().y, 0.0f);
    EXPECT_NEAR(angleBetween(o.transform().rotation(), Quat(1, 0, 0, 0)), 0.0f, 1e-3f);
    // With the constraint gone, 30 steps drop the object about 1.27 from y 1 to below 0. The floor
    // does not stop it because its collider is a trigger.
    rb.setConstraints(RigidbodyConstraints::None);
    steps(30);
    EXPECT_LT(o.transform().position().y, 0.0f);
}

TEST_F(RigidbodyTest, ScalingABodyGrowsItsCollider) {
    floor();
    Rigidbody& rb = ball({0, 1.0f, 0});
    steps(60);
    ASSERT_NEAR(rb.transform().position().y, 1.0f, 0.02f);
    // The body is already at rest here, so the new scale alone has to renew the collision shape
    // and lift it: 0.5 + 1.0 = 1.5.
    rb.transform().setLocalScale(Vec3(2.0f)); // radius 1: pushed up out of the floor
    steps(120);
    EXPECT_NEAR(rb.transform().position().y, 1.5f, 0.03f);
}

TEST_F(RigidbodyTest, BodyWithoutColliderFallsThroughEverything) {
    floor();
    GameObject& o = make("Point", {0, 2, 0});
    o.addComponent<Rigidbody>();
    steps(60);
    // A second of free fall is about 4.9 units, from 2 to -2.9. A body stopped by the floor would
    // stay above 0.
    EXPECT_LT(o.transform().position().y, 2.0f - 4.5f);
}

} // namespace
