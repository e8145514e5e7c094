/*
 * Checks the scalar and rotation helpers against values worked out by hand, with tolerances where
 * trigonometry rounds.
 */
#include "platform/math/Math.h"

#include <gtest/gtest.h>

using namespace platform;

TEST(MathTest, RoundToEvenSendsHalvesToTheEvenNeighbour) {
    struct Case {
        double in, out;
    } cases[] = {{1.5, 2}, {2.5, 2}, {3.5, 4}, {-2.5, -2}, {1.47, 1}, {1.53, 2}, {0.5, 0}, {9.5, 10}};
    for (const Case& c : cases)
        EXPECT_EQ(roundToEven(c.in), c.out) << c.in;
}

TEST(MathTest, MoveTowardsNeverOvershoots) {
    EXPECT_FLOAT_EQ(moveTowards(0.0f, 1.0f, 0.3f), 0.3f);
    EXPECT_FLOAT_EQ(moveTowards(0.9f, 1.0f, 0.3f), 1.0f);
    EXPECT_FLOAT_EQ(moveTowards(1.0f, 0.0f, 0.25f), 0.75f);
    Vec3 v = moveTowards(Vec3(0), Vec3(10, 0, 0), 4.0f);
    EXPECT_FLOAT_EQ(v.x, 4.0f);
    // The step of 4 exceeds the distance of 1, so the result must be the target itself, compared
    // exactly.
    EXPECT_EQ(moveTowards(Vec3(0), Vec3(1, 0, 0), 4.0f), Vec3(1, 0, 0));
}

TEST(MathTest, EulerAnglesFollowTheLeftHandedConventions) {
    // A heading of 90 degrees turns forward (+z) to +x.
    Vec3 f = forwardOf(eulerToQuat(Vec3(0, 90, 0)));
    EXPECT_NEAR(glm::distance(f, Vec3(1, 0, 0)), 0.0f, 1e-5f);
    EXPECT_NEAR(glm::distance(heading(90), Vec3(1, 0, 0)), 0.0f, 1e-5f);
    // Pitching by +90 about x points forward down.
    EXPECT_NEAR(glm::distance(forwardOf(eulerToQuat(Vec3(90, 0, 0))), Vec3(0, -1, 0)), 0.0f, 1e-5f);
    Vec3 angles[] = {{10, 20, 30}, {350, 45, 5}, {0, 270, 0}, {80, 10, 200}};
    for (Vec3 a : angles) {
        Quat q = eulerToQuat(a);
        // Different Euler triples can describe one rotation, so the round trip compares the
        // rotations and not the angles.
        EXPECT_LT(angleBetween(q, eulerToQuat(quatToEuler(q))), 0.01f);
    }
}

TEST(MathTest, LookRotationPointsForwardAndKeepsUp) {
    Quat q = lookRotation(Vec3(1, 0, 1));
    EXPECT_NEAR(glm::distance(forwardOf(q), glm::normalize(Vec3(1, 0, 1))), 0.0f, 1e-5f);
    EXPECT_NEAR(upOf(q).y, 1.0f, 1e-5f);
    // Straight down is parallel to the usual up vector, where a plain cross product of the two
    // vanishes, so this direction needs its own check.
    Quat down = lookRotation(Vec3(0, -1, 0));
    EXPECT_NEAR(glm::distance(forwardOf(down), Vec3(0, -1, 0)), 0.0f, 1e-5f);
    // The target is 90 degrees away and the limit is 30, so the turn must stop a third of the way.
    EXPECT_NEAR(angleBetween(rotateTowards(Quat(1, 0, 0, 0), eulerToQuat(Vec3(0, 90, 0)), 30),
                             eulerToQuat(Vec3(0, 30, 0))),
                0, 0.01f);
}
