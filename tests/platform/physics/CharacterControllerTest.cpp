/*
 * Moves a capsule-shaped pet by hand through small box scenes and checks where it comes to rest
 * and which contacts it reports. The controller adds no gravity of its own here: each test passes
 * the full displacement to move(), then reads the returned flags, isGrounded() and the position.
 * Expected positions include skinWidth, the gap kept between the capsule and what it touches.
 */
#include "PhysicsFixture.h"

#include "platform/physics/BoxCollider.h"
#include "platform/physics/CharacterController.h"

#include <algorithm>
#include <cmath>

using namespace platform;
using physics_test::PhysicsFixture;

namespace {

// Matches the step length of the fixture's steps(), so hand-made moves and the engine advance at
// the same rate.
constexpr float kDt = 1.0f / 60.0f;

class CharacterControllerTest : public PhysicsFixture {
protected:
    void SetUp() override {
        PhysicsFixture::SetUp();
        make("Ground", {0, -0.5f, 0}).addComponent<BoxCollider>(Vec3(40, 1, 4)); // top at y 0
        GameObject& pet = make("Pet", {0, 1.2f, 0});
        mover = &pet.addComponent<CharacterController>(0.5f, 2.0f); // bottom at y - 1
        // The bottom starts at 0.2 above the ground, so this move of 0.5 is cut short and leaves
        // the pet standing before each test.
        mover->move({0, -0.5f, 0});
    }
    [[nodiscard]] float y() const { return mover->transform().position().y; }
    [[nodiscard]] float x() const { return mover->transform().position().x; }

    CharacterController* mover = nullptr;
};

TEST_F(CharacterControllerTest, StandsOnTheGroundKeepingItsSkin) {
    EXPECT_TRUE(mover->isGrounded());
    EXPECT_NEAR(y(), 1.0f + mover->skinWidth, 0.01f);
    // A small push down keeps touching; a lift leaves the ground.
    EXPECT_TRUE(has(mover->move({0, -kDt, 0}), CollisionFlags::Below));
    mover->move({0, 0.5f, 0});
    EXPECT_FALSE(mover->isGrounded());
}

struct PlatformCase {
    const char* label;
    bool passable; // the platform is a trigger while the pet is lower than its height + `solidAbove`
    float solidAbove;
    float landedY;
    float minPeak;
    float maxPeak;
};

// The pet jumps under a platform and falls back, steering nothing: a platform that lets it
// pass from below carries it afterwards, even when it turns solid around the rising pet; an
// always-solid one stops its head.
TEST_F(CharacterControllerTest, PlatformPassableFromBelowCarriesThePetFromAbove) {
    // The platform spans y 3.75 to 4.25, so a pet on top rests at 4.25 + 1 + 0.08 = 5.33. Under a
    // solid one the head stops it near 3.75 - 1 - 0.08 = 2.67, below the limit of 2.76.
    const PlatformCase cases[] = {
        {"passable from below", true, 1.0f, 4.25f + 1.0f + 0.08f, 7.0f, 8.0f},
        {"turns solid while the pet is still mostly below it", true, -0.3f, 4.25f + 1.0f + 0.08f, 7.0f, 8.0f},
        {"solid throughout", false, 0.0f, 1.08f, 1.5f, 2.76f},
    };
    for (const PlatformCase& c : cases) {
        SCOPED_TRACE(c.label);
        GameObject& platform = make("Platform", {0, 4, 0});
        auto& box = platform.addComponent<BoxCollider>(Vec3(4, 0.5f, 1));
        mover->transform().setPosition({0, 1.08f, 0});
        mover->move({0, -0.1f, 0});
        // Against a pull of 30 this rises about 6.5 in 40 frames, so a free jump peaks near 1.08 +
        // 6.5 = 7.58.
        float velocity = 20.0f;
        float peak = y();
        bool headBumped = false;
        for (int frame = 0; frame < 150; ++frame) {
            // Set before the move so that the move sees it. With solidAbove at -0.3 the box turns
            // solid once the pet reaches y 3.7, when its body spans 2.7 to 4.7 and overlaps the
            // platform.
            if (c.passable) box.setTrigger(y() < platform.transform().position().y + c.solidAbove);
            steps(1);
            velocity = std::max(velocity - 30.0f * kDt, -30.0f);
            const CollisionFlags flags = mover->move({0, velocity * kDt, 0});
            headBumped = headBumped || has(flags, CollisionFlags::Above);
            // Without this the pet would hang under the platform until gravity had used up its
            // upward speed.
            if (has(flags, CollisionFlags::Above)) velocity = std::min(velocity, 0.0f);
            peak = std::max(peak, y());
            // The first frames are left out so that ground contact around takeoff cannot end the
            // jump.
            if (frame > 5 && mover->isGrounded()) break;
        }
        EXPECT_TRUE(mover->isGrounded());
        EXPECT_NEAR(y(), c.landedY, 0.02f);
        EXPECT_GT(peak, c.minPeak);
        EXPECT_LT(peak, c.maxPeak);
        EXPECT_EQ(headBumped, !c.passable);
        // The next case builds its own platform in the same place, so this one has to be out of
        // the way.
        platform.setActive(false);
    }
}

TEST_F(CharacterControllerTest, SlidesAlongAWallAndIgnoresTriggers) {
    make("Wall", {2, 2, 0}).addComponent<BoxCollider>(Vec3(1, 4, 10)); // face at x 1.5
    make("Fog", {0, 1, 2}).addComponent<BoxCollider>(Vec3(10, 10, 1)).setTrigger(true);
    CollisionFlags flags = CollisionFlags::None;
    // Ten moves ask for 5 along each axis. The wall stops x, but z must get its full 5, straight
    // through the fog at z 1.5 to 2.5.
    for (int i = 0; i < 10; ++i)
        flags = mover->move({0.5f, 0, 0.5f});
    EXPECT_TRUE(has(flags, CollisionFlags::Sides));
    EXPECT_NEAR(x(), 1.5f - 0.5f - mover->skinWidth, 0.01f);
    EXPECT_NEAR(mover->transform().position().z, 5.0f, 0.01f);
}

struct StepCase {
    const char* label;
    float ledge;
    float stepOffset;
    bool climbs;
};

TEST_F(CharacterControllerTest, ClimbsLedgesUpToTheStepOffset) {
    const StepCase cases[] = {
        {"low ledge", 0.2f, 0.3f, true},
        {"ledge above the step offset", 0.6f, 0.3f, false},
        {"no stepping", 0.2f, 0.0f, false},
    };
    for (const StepCase& c : cases) {
        SCOPED_TRACE(c.label);
        GameObject& ledge = make("Ledge", {3, c.ledge * 0.5f, 0});
        ledge.addComponent<BoxCollider>(Vec3(4, c.ledge, 4)); // from x 1 to 5
        mover->stepOffset = c.stepOffset;
        mover->transform().setPosition({0, 1.1f, 0});
        mover->move({0, -0.5f, 0});
        // Thirty moves ask for 3 in x, well past the ledge's edge at 1; the small downward part
        // keeps the pet in touch with the ground.
        for (int i = 0; i < 30; ++i)
            mover->move({0.1f, -kDt, 0});
        if (c.climbs) {
            EXPECT_GT(x(), 2.5f);
            EXPECT_NEAR(y(), c.ledge + 1.0f + mover->skinWidth, 0.02f);
        } else {
            // Stopped where the skin of the rounded bottom (or the side) meets the ledge's edge.
            const float reach = 0.5f + mover->skinWidth;
            const float capY = 0.5f + mover->skinWidth;
            // Height of the lower cap's centre above the ledge's edge, or zero when the edge is
            // beside the straight part. With a skin of 0.08, a ledge of 0.2 gives 0.58 - 0.2 =
            // 0.38 and x = 1 - sqrt(0.3364 - 0.1444) = 0.56; a ledge of 0.6 gives zero and x =
            // 0.42.
            const float below = std::max(0.0f, capY - c.ledge);
            EXPECT_NEAR(x(), 1.0f - std::sqrt(reach * reach - below * below), 0.02f);
            EXPECT_NEAR(y(), 1.0f + mover->skinWidth, 0.02f);
        }
        EXPECT_TRUE(mover->isGrounded());
        ledge.setActive(false);
    }
}

} // namespace
