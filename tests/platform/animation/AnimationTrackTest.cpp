/*
 * Checks how keyed tracks turn into poses. One test plays a clip through the animator and reads
 * the transforms of the model, while the others sample curves and tracks directly, without an
 * engine or a scene.
 */
#include "AnimationFixture.h"

#include "platform/animation/AnimationCurve.h"

#include <gtest/gtest.h>

namespace animtest {
namespace {

using Tracks = AnimationFixture;

TEST_F(Tracks, TracksBlendTheLocalPoseOfTheirPaths) {
    load([](Animator& a) {
        AnimationClip clip("pose", 1.0f, false);
        // Keys out of order on purpose: the clip keeps them sorted.
        clip.addPositionKey("Body", 1.0f, Vec3(2, 4, -6)).addPositionKey("Body", 0.0f, Vec3(0.0f));
        clip.addRotationKey("Body/Arm", 0.0f, Vec3(0.0f)).addRotationKey("Body/Arm", 1.0f, Vec3(0, 90, 0));
        clip.addScaleKey("", 0.0f, Vec3(1.0f)).addScaleKey("", 1.0f, Vec3(3.0f));
        a.addState("pose", std::move(clip));
        a.setDefaultState("pose");
    });
    // Two steps of 0.25 reach the middle of the one-second clip, so each channel stands halfway:
    // position (1, 2, -3), rotation 45 degrees, scale 2.
    steps(2, 0.25f);
    const Vec3 p = body->transform().localPosition();
    EXPECT_NEAR(p.x, 1.0f, 1e-5f);
    EXPECT_NEAR(p.y, 2.0f, 1e-5f);
    EXPECT_NEAR(p.z, -3.0f, 1e-5f);
    EXPECT_LT(angleBetween(arm->transform().localRotation(), eulerToQuat(Vec3(0, 45, 0))), 0.01f);
    EXPECT_NEAR(pet->transform().localScale().y, 2.0f, 1e-5f);
    // Untouched channels keep their values.
    EXPECT_EQ(arm->transform().localPosition(), Vec3(0.0f));
    EXPECT_EQ(body->transform().localScale(), Vec3(1.0f));
}

struct CurveCase {
    KeyInterpolation mode;
    float time;
    float expected;
};

TEST(AnimationCurve, InterpolationModesAndTheEnds) {
    const CurveCase cases[] = {
        {KeyInterpolation::Linear, 0.25f, 0.25f},       {KeyInterpolation::Linear, -1.0f, 0.0f},
        {KeyInterpolation::Linear, 2.0f, 1.0f},         {KeyInterpolation::Step, 0.25f, 0.0f},
        {KeyInterpolation::Step, 0.99f, 0.0f},          {KeyInterpolation::Step, 1.0f, 1.0f},
        {KeyInterpolation::EaseInOut, 0.25f, 0.15625f}, {KeyInterpolation::EaseInOut, 0.5f, 0.5f},
    };
    for (const CurveCase& c : cases) {
        AnimationCurve<Vec3> curve;
        // The mode of a key governs the stretch up to the next key, so the second key needs none.
        curve.addKey(0.0f, Vec3(0.0f), c.mode);
        curve.addKey(1.0f, Vec3(1.0f));
        EXPECT_NEAR(curve.sample(c.time).x, c.expected, 1e-6f)
            << "mode " << static_cast<int>(c.mode) << " at " << c.time;
    }
}

// A quaternion and its negative describe the same rotation. Halfway must be 45 degrees about x;
// blending the long way round would end at -135 degrees.
TEST(AnimationCurve, QuaternionKeysSlerpAlongTheShorterArc) {
    AnimationClip clip("turn", 1.0f);
    const Quat quarter = angleAxis(90.0f, Vec3(1, 0, 0));
    // The same orientation given with the opposite sign must not send the blend the long way.
    clip.addRotationKey("Head", 0.0f, Quat(1, 0, 0, 0)).addRotationKey("Head", 1.0f, -quarter);
    const TransformTrack* track = clip.track("Head");
    ASSERT_NE(track, nullptr);
    EXPECT_LT(angleBetween(track->rotation.sample(0.5f), angleAxis(45.0f, Vec3(1, 0, 0))), 0.01f);
    // A path without keys gives null, so callers have to check before they sample.
    EXPECT_EQ(clip.track("Tail"), nullptr);
}

} // namespace
} // namespace animtest
