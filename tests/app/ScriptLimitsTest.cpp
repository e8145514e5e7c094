// Scripts come from outside: a huge, endless or garbled one must be refused with a short,
// readable message, never hang the run or echo megabytes back.
#include "app/ScriptRunner.h"
#include "support/GameWorld.h"

#include "platform/input/Input.h"
#include "scenes/SceneCatalog.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

struct LimitCase {
    const char* name;
    std::string text;
    // Compared as a part of the error, so a case can give just the piece that matters.
    const char* message; // empty: the script is accepted
};

class ScriptLimitsTest : public testing::TestWithParam<LimitCase> {
protected:
    testsupport::GameWorld world;
    // Scene names have to be registered before parsing, because the parser itself refuses a load
    // of an unknown scene.
    void SetUp() override { SceneCatalog::registerAll(); }
};

TEST_P(ScriptLimitsTest, RefusedClearlyOrAccepted) {
    std::string error;
    std::optional<ScriptRunner> script = ScriptRunner::parse(GetParam().text, "s.txt", error);
    if (*GetParam().message == '\0') {
        EXPECT_TRUE(script) << error;
        return;
    }
    EXPECT_FALSE(script);
    EXPECT_NE(error.find(GetParam().message), std::string::npos) << error;
    // Some cases feed in thousands of characters, so an error that echoed its input whole would
    // break this limit.
    EXPECT_LT(error.size(), 200u) << "messages quote only the start of what was given";
}

// Frame 1892160000 is the last one accepted and one more is refused. The largest 64-bit long still
// parses as a number and fails that range check, while the twenty nines overflow it and count as
// no frame number. The byte order mark is a separate literal because a 0 directly after \xBF would
// be read as part of the hex escape.
INSTANTIATE_TEST_SUITE_P(
    Cases, ScriptLimitsTest,
    testing::Values(
        LimitCase{"ByteOrderMark",
                  "\xEF\xBB\xBF"
                  "0 dump\n",
                  ""},
        LimitCase{"LastReachableFrame", "1892160000 dump\n", ""},
        LimitCase{"FrameBeyondAnyRun", "1892160001 dump\n", "s.txt:1: frame '1892160001' is beyond any run"},
        LimitCase{"LargestLong", "9223372036854775807 quit\n", "is beyond any run"},
        LimitCase{"FrameOverflowingLong", "99999999999999999999 quit\n", "starts with its frame number"},
        LimitCase{"LongLine", "0 click " + std::string(5000, 'x') + "\n", "s.txt:1: the line is longer"},
        LimitCase{"LongVerb", "0 " + std::string(3000, 'v') + "\n", "unknown verb 'vvvv"},
        LimitCase{"InvisibleCharacter", "0 d\x01mp\n", "unknown verb 'd\\x01mp'"},
        LimitCase{"LongSceneName", "0 load " + std::string(3000, 's') + "\n", "no scene named 'sss"}),
    [](const auto& info) { return std::string(info.param.name); });

// The lines are given out of frame order. They must run by frame, and within one frame in the
// order written, so frame 5 starts with quit and its dump is never reached.
TEST(ScriptOrderTest, CommandsLeaveOnceRunAndTheirOrderHolds) {
    testsupport::GameWorld world;
    SceneCatalog::registerAll();
    std::string error;
    std::optional<ScriptRunner> script = ScriptRunner::parse("5 quit\n0 dump\n5 dump\n", "s.txt", error);
    ASSERT_TRUE(script) << error;
    EXPECT_EQ(script->lastFrame(), 5);
    std::ostringstream out;
    ASSERT_TRUE(script->runDue(0, out, error));
    EXPECT_FALSE(script->finished());
    EXPECT_NE(out.str().find("\"frame\""), std::string::npos);
    // Empties the stream, so the check below sees only what frame 5 prints.
    out.str("");
    ASSERT_TRUE(script->runDue(5, out, error));
    EXPECT_TRUE(script->quitRequested());
    EXPECT_EQ(out.str(), "") << "the quit written first on frame 5 runs first";
    EXPECT_FALSE(script->finished()) << "nothing runs after a quit";
}

} // namespace

namespace {

// The first gesture is a press, move and release over frames 0 to 2, the second a tap on frame 3.
// pressAbove is offered just the start of each, so taking the press must also keep its move and
// release from the game.
TEST(ScriptPressAboveTest, APressTakenAboveTheGameNeverReachesIt) {
    testsupport::GameWorld world;
    SceneCatalog::registerAll();
    std::string error;
    std::optional<ScriptRunner> script =
        ScriptRunner::parse("0 press 10 10\n1 move 20 20\n2 release\n3 tap 30 30\n", "s.txt", error);
    ASSERT_TRUE(script) << error;
    int offered = 0;
    script->pressAbove = [&offered](platform::Vec2) { return ++offered == 1; }; // only the first is taken
    std::ostringstream out;
    bool sawPress = false;
    // Goes on past frame 3 so that the tap has time to arrive.
    for (long frame = 0; frame < 6; ++frame) {
        ASSERT_TRUE(script->runDue(frame, out, error)) << error;
        world.engine().step();
        if (frame < 3) {
            EXPECT_FALSE(platform::Input::getMouseButton()) << "frame " << frame;
        }
        // The button-down state may last a single frame, so it is remembered across the loop and
        // checked at the end.
        sawPress = sawPress || platform::Input::getMouseButtonDown();
    }
    EXPECT_EQ(offered, 2);
    EXPECT_TRUE(sawPress) << "the tap that nothing took reaches the game";
}

} // namespace
