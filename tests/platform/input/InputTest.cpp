/*
 * Injects pointer and key events straight into Input and steps an Engine to check the snapshot
 * made of them. Events wait for the next step; button edges and pointer motion last for one step,
 * while held buttons and keys carry over until released.
 */
#include "platform/input/Input.h"
#include "platform/core/Engine.h"

#include <gtest/gtest.h>

using namespace platform;

TEST(InputTest, SnapshotFoldsInjectedEventsPerFrame) {
    Engine engine;
    Input::injectPress(Vec2(100, 200));
    engine.step();
    EXPECT_TRUE(Input::getMouseButtonDown());
    EXPECT_TRUE(Input::getMouseButton());
    EXPECT_FALSE(Input::getMouseButtonUp());
    EXPECT_EQ(Input::mousePosition(), Vec2(100, 200));

    // An axis unit is a 36th of the screen width, so at a width of 1080 a move of 1080 / 36 = 30
    // pixels gives 1.
    Input::injectMove(Vec2(100 + 1080 / 36.0f, 200));
    engine.step();
    EXPECT_FALSE(Input::getMouseButtonDown());
    EXPECT_TRUE(Input::getMouseButton());
    EXPECT_NEAR(Input::getAxis("Mouse X"), 1.0f, 1e-4f);

    engine.step();
    EXPECT_FLOAT_EQ(Input::getAxis("Mouse X"), 0.0f);
    Input::injectRelease();
    engine.step();
    EXPECT_TRUE(Input::getMouseButtonUp());
    EXPECT_FALSE(Input::getMouseButton());
}

TEST(InputTest, TapWithinOneFrameIsDownAndUp) {
    Engine engine;
    Input::injectPress(Vec2(5, 5));
    // Both edges must survive in one snapshot, or a quick tap would be lost.
    Input::injectRelease();
    engine.step();
    EXPECT_TRUE(Input::getMouseButtonDown());
    EXPECT_TRUE(Input::getMouseButtonUp());
    engine.step();
    EXPECT_FALSE(Input::getMouseButtonDown());
    EXPECT_FALSE(Input::getMouseButtonUp());
}

TEST(InputTest, ArrowKeysAndWasdGiveAxes) {
    Engine engine;
    Input::injectKey("left", true);
    Input::injectKey("w", true);
    engine.step();
    EXPECT_EQ(Input::getAxis("Horizontal"), -1.0f);
    EXPECT_EQ(Input::getAxis("Vertical"), 1.0f);
    Input::injectKey("left", false);
    engine.step();
    EXPECT_EQ(Input::getAxis("Horizontal"), 0.0f);
}
