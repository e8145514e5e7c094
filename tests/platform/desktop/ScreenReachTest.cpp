// The depth the still layer copies is limited to where later draws can reach: a reach that
// misses part of a thing would let the thing show through what stands in front of it.
#include "platform/desktop/ScreenReach.h"

#include <glm/gtc/matrix_transform.hpp>
#include <gtest/gtest.h>

namespace {

using platform::Mat4;
using platform::ScreenReach;
using platform::Vec3;

constexpr int kWidth = 540;
constexpr int kHeight = 960;

// A camera at z = -10 looking at the origin, 60 degrees high.
Mat4 viewProjection() {
    const Mat4 projection = glm::perspective(glm::radians(60.0f), 540.0f / 960.0f, 0.3f, 100.0f);
    const Mat4 view = glm::lookAt(Vec3(0.0f, 0.0f, -10.0f), Vec3(0.0f), Vec3(0.0f, 1.0f, 0.0f));
    return projection * view;
}

TEST(ScreenReachTest, NothingAddedReachesNothing) {
    EXPECT_TRUE(ScreenReach(viewProjection(), kWidth, kHeight).area().empty());
}

TEST(ScreenReachTest, ABallReachesAroundItsPictureAndNoFurther) {
    ScreenReach reach(viewProjection(), kWidth, kHeight);
    reach.addSphere(Vec3(0.0f), 1.0f);
    const ScreenReach::Area a = reach.area();
    // At 10 units a unit ball spans about 2 / (2 tan 30° · 10) of the height: ~166 pixels.
    EXPECT_LE(a.x0, 270 - 83);
    EXPECT_GE(a.x1, 270 + 83);
    EXPECT_LE(a.y0, 480 - 83);
    EXPECT_GE(a.y1, 480 + 83);
    EXPECT_LT(a.pixels(), kWidth * kHeight / 4) << "a small thing copies a small part";
}

TEST(ScreenReachTest, ABoxReachesItsCornersWhereverItIsTurned) {
    // A long thin box turned a quarter round the view axis stands upright on screen.
    const Mat4 model = glm::rotate(Mat4(1.0f), glm::radians(90.0f), Vec3(0.0f, 0.0f, 1.0f));
    ScreenReach reach(viewProjection(), kWidth, kHeight);
    reach.addBox(model, Vec3(-2.0f, -0.1f, -0.1f), Vec3(2.0f, 0.1f, 0.1f));
    const ScreenReach::Area a = reach.area();
    // 2 units at 10 away: 2 / (tan 30° · 10) · 480 ≈ 166 pixels above and below the middle.
    EXPECT_LE(a.y0, 480 - 166);
    EXPECT_GE(a.y1, 480 + 166);
    EXPECT_GT(a.x0, 270 - 20) << "and thin across";
    EXPECT_LT(a.x1, 270 + 20);
}

TEST(ScreenReachTest, ReachesAreJoinedAndKeptOnTheFrame) {
    ScreenReach reach(viewProjection(), kWidth, kHeight);
    reach.addSphere(Vec3(-2.0f, -3.0f, 0.0f), 0.2f);
    reach.addSphere(Vec3(30.0f, 40.0f, 0.0f), 0.2f); // far off the top left (+x is to the left here)
    const ScreenReach::Area a = reach.area();
    EXPECT_EQ(a.x0, 0);
    EXPECT_EQ(a.y1, kHeight);
    EXPECT_LT(a.x1, kWidth) << "the small ball's right edge";
    EXPECT_GT(a.y0, 0) << "the small ball's bottom edge";
}

TEST(ScreenReachTest, WhatCrossesTheNearPlaneReachesAsFarAsItsPartBeyondIt) {
    const ScreenReach::Area whole{0, 0, kWidth, kHeight};
    ScreenReach ball(viewProjection(), kWidth, kHeight);
    ball.addSphere(Vec3(0.0f), 0.5f);
    struct Case {
        const char* name;
        Vec3 min;
        Vec3 max;
        ScreenReach::Area expected;
    };
    const Case cases[] = {
        {"around the eye", Vec3(-1.0f, -1.0f, -11.0f), Vec3(1.0f, 1.0f, -9.0f), whole},
        {"a wall reaching past the eye", Vec3(-8.0f, -8.0f, -13.0f), Vec3(8.0f, 8.0f, 3.0f), whole},
        {"wholly behind the eye", Vec3(-1.0f, -1.0f, -16.0f), Vec3(1.0f, 1.0f, -14.0f), ball.area()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScreenReach reach(viewProjection(), kWidth, kHeight);
        reach.addSphere(Vec3(0.0f), 0.5f);
        reach.addBox(Mat4(1.0f), c.min, c.max);
        EXPECT_EQ(reach.area(), c.expected);
    }
    // A road below the eye that runs from behind the camera to 20 ahead: it fills the frame from
    // the bottom up to its far end, 1.8 below the eye (75 pixels under the middle), and no higher.
    ScreenReach road(viewProjection(), kWidth, kHeight);
    road.addBox(Mat4(1.0f), Vec3(-1.0f, -2.0f, -20.0f), Vec3(1.0f, -1.8f, 10.0f));
    const ScreenReach::Area a = road.area();
    EXPECT_EQ(a.y0, 0);
    EXPECT_NEAR(a.y1, 480 - 75, 3);
    EXPECT_EQ(a.x0, 0);
    EXPECT_EQ(a.x1, kWidth);

    ScreenReach point(viewProjection(), kWidth, kHeight);
    point.addPoint(Vec3(0.0f, 0.0f, -15.0f));
    EXPECT_EQ(point.area(), whole) << "a point behind the eye may be a corner of anything";
    ScreenReach told(viewProjection(), kWidth, kHeight);
    told.addWhole();
    EXPECT_EQ(told.area(), whole);
}

} // namespace
