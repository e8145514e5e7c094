/*
 * Checks how injected pointer and key events turn into the state that a frame sees. Events are
 * queued through static Input calls, and the next engine step folds them into a snapshot that the
 * getters read. Down, up and mouse movement last for one step, while held state stays until the
 * release. A test must therefore step between injecting and asking.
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

    // 1080 / 36 is 30, so the pointer goes from x 100 to 130, and that distance has to read as 1
    // on the axis.
    Input::injectMove(Vec2(100 + 1080 / 36.0f, 200));
    engine.step();
    EXPECT_FALSE(Input::getMouseButtonDown());
    EXPECT_TRUE(Input::getMouseButton());
    EXPECT_NEAR(Input::getAxis("Mouse X"), 1.0f, 1e-4f);

    // A step without events: the axis reports movement within the frame, not position, so it falls
    // back to 0 although the button is still held.
    engine.step();
    EXPECT_FLOAT_EQ(Input::getAxis("Mouse X"), 0.0f);
    Input::injectRelease();
    engine.step();
    EXPECT_TRUE(Input::getMouseButtonUp());
    EXPECT_FALSE(Input::getMouseButton());
}

// Both events arrive before a single step. If the snapshot kept just the final state, the tap
// would be lost.
TEST(InputTest, TapWithinOneFrameIsDownAndUp) {
    Engine engine;
    Input::injectPress(Vec2(5, 5));
    Input::injectRelease();
    engine.step();
    EXPECT_TRUE(Input::getMouseButtonDown());
    EXPECT_TRUE(Input::getMouseButtonUp());
    // The flags must clear by themselves, with no new event to push them out.
    engine.step();
    EXPECT_FALSE(Input::getMouseButtonDown());
    EXPECT_FALSE(Input::getMouseButtonUp());
}

TEST(InputTest, ArrowKeysAndWasdGiveAxes) {
    Engine engine;
    Input::injectKey("left", true);
    Input::injectKey("w", true);
    engine.step();
    // Left is negative and "w" is positive; the two axes are read from the same snapshot without
    // affecting each other.
    EXPECT_EQ(Input::getAxis("Horizontal"), -1.0f);
    EXPECT_EQ(Input::getAxis("Vertical"), 1.0f);
    Input::injectKey("left", false);
    engine.step();
    EXPECT_EQ(Input::getAxis("Horizontal"), 0.0f);
}

TEST(InputTest, KeysGoDownAndUpOnceAndTwoSourcesOfOneKeyHoldItTogether) {
    Engine engine;
    Input::injectKey("space", true);
    engine.step();
    EXPECT_TRUE(Input::getKeyDown("space"));
    EXPECT_TRUE(Input::getKey("space"));
    EXPECT_FALSE(Input::getKeyUp("space"));
    // A gamepad holds the same key as the keyboard: it stays held until both let go.
    Input::injectKey("space", true);
    engine.step();
    EXPECT_FALSE(Input::getKeyDown("space")) << "already held";
    // Two presses are outstanding, so the first release leaves one holder and the key stays down.
    // The second one brings the count to zero and gives the single key-up.
    Input::injectKey("space", false);
    engine.step();
    EXPECT_TRUE(Input::getKey("space"));
    EXPECT_FALSE(Input::getKeyUp("space"));
    Input::injectKey("space", false);
    engine.step();
    EXPECT_FALSE(Input::getKey("space"));
    EXPECT_TRUE(Input::getKeyUp("space"));
    engine.step();
    EXPECT_FALSE(Input::getKeyUp("space"));

    // A release whose press never came changes nothing; a tap within a frame is down and up.
    Input::injectKey("tab", false);
    // The stray "tab" release above, this press and its release share one step, so neither key may
    // disturb the other.
    Input::injectKey("m", true);
    Input::injectKey("m", false);
    engine.step();
    EXPECT_FALSE(Input::getKeyUp("tab"));
    EXPECT_TRUE(Input::getKeyDown("m"));
    EXPECT_TRUE(Input::getKeyUp("m"));
    EXPECT_FALSE(Input::getKey("m"));
}
