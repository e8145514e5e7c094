// The script verbs of a recorded session: keys, the wall clock it began at, and ads that wait
// for the player.
#include "app/GameApp.h"
#include "app/Options.h"
#include "app/ScriptRunner.h"
#include "support/GameWorld.h"

#include "platform/clock/Clock.h"
#include "platform/clock/StampText.h"
#include "platform/input/Input.h"
#include "platform/services/HouseAdNetwork.h"
#include "scenes/SceneCatalog.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

// Each script is a single line, so every message starts with "s.txt:1:". The cases cover a wrong
// argument count, an unknown key, a state other than down or up, malformed moments, and verbs that
// are allowed at frame 0 only.
TEST(ScriptKeysParseTest, BadKeyClockAndAdsLinesNameTheirLine) {
    testsupport::GameWorld world;
    SceneCatalog::registerAll();
    struct Case {
        const char* text;
        const char* message;
    } cases[] = {{"1 key space\n", "s.txt:1: 'key' takes 2 arguments"},
                 {"1 key f12 down\n", "s.txt:1: 'key' takes a key name"},
                 {"1 key space pressed\n", "s.txt:1: 'key' takes a key name"},
                 {"0 wallclock yesterday\n", "s.txt:1: 'wallclock' needs a local moment"},
                 {"0 wallclock 12/23/2026T09:00:00\n", "s.txt:1: 'wallclock' needs a local moment"},
                 {"5 wallclock 2026-12-23T09:00:00.000\n", "s.txt:1: 'wallclock' belongs at frame 0"},
                 {"0 ads sometimes\n", "s.txt:1: 'ads' takes player or auto"},
                 {"3 ads player\n", "s.txt:1: 'ads' belongs at frame 0"}};
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(ScriptRunner::parse(c.text, "s.txt", error)) << c.text;
        // Only the start of the message is compared, so the parser may add more detail behind it.
        EXPECT_EQ(error.rfind(c.message, 0), 0u) << c.text << error;
    }
}

TEST(ScriptKeysTest, KeysGoDownAndUpAtTheirFrames) {
    testsupport::GameWorld world;
    SceneCatalog::registerAll();
    std::string error;
    std::optional<ScriptRunner> script =
        ScriptRunner::parse("2 key left down\n4 key left up\n", "s.txt", error);
    ASSERT_TRUE(script) << error;
    std::ostringstream out;
    std::vector<bool> held;
    // The lines due in a frame run before the step, and the key is read after it. A press at frame
    // 2 thus already counts in frame 2, and a release at frame 4 already clears frame 4, which
    // leaves frames 2 and 3 held.
    for (long frame = 0; frame < 6; ++frame) {
        ASSERT_TRUE(script->runDue(frame, out, error)) << error;
        world.engine().step();
        held.push_back(platform::Input::getKey("left"));
    }
    EXPECT_EQ(held, (std::vector<bool>{false, false, true, true, false, false}));
}

TEST(ScriptKeysTest, TheWallClockStartsAtItsMomentAndGoesWithTheFrames) {
    testsupport::GameWorld world;
    SceneCatalog::registerAll();
    std::string error;
    std::optional<ScriptRunner> script =
        ScriptRunner::parse("0 wallclock 2026-12-23T09:00:00.250\n0 ads player\n", "s.txt", error);
    ASSERT_TRUE(script) << error;
    // Applies the frame 0 lines for the clock and the ads before any frame is stepped. Both lines
    // are used up by this, so the script is finished without a single call to runDue.
    script->runSetup();
    EXPECT_EQ(platform::StampText::formatIso(platform::Clock::localNow()), "2026-12-23T09:00:00.250");
    for (int i = 0; i < 90; ++i)
        world.engine().step();
    // At 60 frames a second, 90 steps add 1.5 seconds, and 0.250 plus 1.5 gives 1.750. The wall
    // clock follows the stepped frames here, not the time the test takes.
    EXPECT_EQ(platform::StampText::formatIso(platform::Clock::localNow()), "2026-12-23T09:00:01.750")
        << "90 frames are a second and a half";
    EXPECT_FALSE(platform::HouseAdNetwork::of(world.engine()).headless()) << "ads wait for the player";
    EXPECT_TRUE(script->finished());
}

TEST(ScriptKeysTest, RecordGoesWithNeitherHeadlessNorAScriptAndExportWithoutImport) {
    std::string error;
    // Three pairs exclude each other, and the last list lacks the file name that --record needs.
    for (const std::vector<std::string>& args : {std::vector<std::string>{"--record", "s.txt", "--headless"},
                                                 {"--record", "s.txt", "--script", "t.txt"},
                                                 {"--export", "a.json", "--import", "b.json"},
                                                 {"--record"}}) {
        EXPECT_FALSE(Options::parse(args, error)) << args[0];
        EXPECT_FALSE(error.empty());
    }
    // A seed may go with a recording, unlike the headless and script options refused above.
    std::optional<Options> o = Options::parse({"--record", "s.txt", "--seed", "4"}, error);
    ASSERT_TRUE(o) << error;
    EXPECT_EQ(*o->record, "s.txt");
    EXPECT_NE(Options::usage().find("key NAME down|up"), std::string::npos);
    EXPECT_NE(Options::usage().find("--import FILE"), std::string::npos);
}

} // namespace
