/*
 * Checks that script text becomes verbs tied to frames, that a bad line is refused with its file
 * name and line number, and that the verbs drive a live game; command line options are checked
 * alongside. The parsing tests never step the engine. The run tests start a home scene, then let
 * the verbs due in a frame act before the engine steps that frame. Inspect and dump print one JSON
 * object per line, and the tests parse these lines in the order printed. The user record and the
 * game controller are static, so the fixture clears both after each test.
 */
#include "app/ScriptRunner.h"
#include "app/Options.h"
#include "support/HomeScene.h"

#include "core/GameControllerScript.h"
#include "home/RoomsScript.h"
#include "platform/clock/Clock.h"
#include "platform/core/Time.h"
#include "platform/services/AppInfo.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <sstream>

namespace {

TEST(ScriptParseTest, BadLinesNameTheirLine) {
    testsupport::GameWorld world;
    SceneCatalog::registerAll();
    struct Case {
        const char* text;
        const char* message;
    } cases[] = {{"0 dump\nten dump\n", "s.txt:2: a line starts with its frame number"},
                 {"# a comment\n\n3 fly\n", "s.txt:3: unknown verb 'fly'"},
                 {"1 press 10\n", "s.txt:1: 'press' takes 2 arguments"},
                 {"1 tap a b\n", "s.txt:1: 'tap' needs two numbers X Y"},
                 {"1 load Nowhere\n", "s.txt:1: no scene named 'Nowhere'"},
                 {"-4 dump\n", "s.txt:1: a line starts with its frame number"},
                 {"7\n", "s.txt:1: a verb must follow the frame number"},
                 {"2 drag A\n", "s.txt:1: 'drag' takes 2 or 3 arguments"},
                 {"2 drag A B 5 6\n", "s.txt:1: 'drag' takes 2 or 3 arguments"},
                 {"2 release now\n", "s.txt:1: 'release' takes 0 arguments"},
                 {"2 click\n", "s.txt:1: 'click' takes 1 argument"},
                 {"2 drag A B 0\n", "s.txt:1: 'drag' takes a whole number of frames from 1 to 3600"},
                 {"2 drag A B 1.5\n", "s.txt:1: 'drag' takes a whole number of frames from 1 to 3600"},
                 {"2 drag A B 3601\n", "s.txt:1: 'drag' takes a whole number of frames from 1 to 3600"}};
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(ScriptRunner::parse(c.text, "s.txt", error)) << c.text;
        EXPECT_EQ(error.rfind(c.message, 0), 0u) << error;
    }
    std::string error;
    // Accepts Windows line ends and frames out of order. lastFrame gives the highest frame, 10,
    // although the line for frame 2 comes after it in the text.
    std::optional<ScriptRunner> ok =
        ScriptRunner::parse("# fine\r\n10 quit\r\n2 inspect A B\n", "s.txt", error);
    ASSERT_TRUE(ok) << error;
    EXPECT_EQ(ok->lastFrame(), 10);
}

TEST(OptionsTest, ParsesEveryOptionAndRefusesNonsense) {
    std::string error;
    std::optional<Options> o = Options::parse({"--headless", "--data-dir", "/tmp/x", "--frames", "300",
                                               "--seed", "9", "--script", "s.txt", "--mic", "v.wav", "--fps"},
                                              error);
    ASSERT_TRUE(o) << error;
    EXPECT_TRUE(o->headless);
    EXPECT_TRUE(o->fps);
    // Parsed without --fps, so this shows that the flag is off unless it is asked for.
    EXPECT_FALSE(Options::parse({"--headless"}, error)->fps);
    EXPECT_EQ(*o->dataDir, "/tmp/x");
    EXPECT_EQ(*o->frames, 300);
    EXPECT_EQ(*o->seed, 9u);
    EXPECT_EQ(*o->script, "s.txt");
    EXPECT_EQ(*o->mic, "v.wav");
    // Covers options without their value, a negative count, digits followed by a letter, a word in
    // place of a number, and an unknown option. Spelling out the type of the first list lets the
    // compiler deduce the type of the others.
    for (std::vector<std::string> bad : {std::vector<std::string>{"--frames"},
                                         {"--frames", "-3"},
                                         {"--frames", "12x"},
                                         {"--seed", "many"},
                                         {"--mic"},
                                         {"--fast"}}) {
        EXPECT_FALSE(Options::parse(bad, error)) << bad[0];
        EXPECT_FALSE(error.empty());
    }
}

class ScriptRunTest : public ::testing::Test {
protected:
    // The world is declared before the home scene, which is built on it and has to be destroyed
    // first.
    testsupport::GameWorld world;
    testsupport::HomeScene home{world};
    // GoogleTest calls this before the fixture's members are destroyed, so the static instances
    // are dropped while the world still exists.
    void TearDown() override {
        UserData::Instance.reset();
        GameControllerScript::Instance.reset();
    }

    // Runs a script against the live game, frame by frame, and returns what it printed.
    std::string run(const std::string& text, std::string* failure = nullptr) {
        std::string error;
        std::optional<ScriptRunner> script = ScriptRunner::parse(text, "s.txt", error);
        EXPECT_TRUE(script) << error;
        std::ostringstream out;
        // The test for `script` keeps a failed parse from being dereferenced; the result is then
        // empty text. Frames are counted from 0 in each call, whatever the engine has already
        // stepped.
        for (long frame = 0; script && !script->finished(); ++frame) {
            // On a failure the frame is not stepped and no later line runs, but what was printed
            // up to then is still returned.
            if (!script->runDue(frame, out, error)) {
                if (failure) *failure = error;
                break;
            }
            world.engine().step();
        }
        return out.str();
    }
};

TEST_F(ScriptRunTest, ClickPressesAWidgetByNameAndInspectAndDumpReport) {
    home.start();
    // The click at frame 0 gets three frames to take effect before the first report. The inspect
    // line is printed first because frame 3 comes before frame 4.
    const std::string out = run("0 click NextRoomButton\n3 inspect NextRoomButton\n4 dump\n");
    std::istringstream lines(out);
    std::string inspectLine, dumpLine;
    std::getline(lines, inspectLine);
    std::getline(lines, dumpLine);
    auto inspect = nlohmann::json::parse(inspectLine);
    EXPECT_EQ(inspect["name"], "NextRoomButton");
    EXPECT_EQ(inspect["active"], true);
    EXPECT_EQ(inspect["interactable"], true);
    EXPECT_EQ(inspect["position"].size(), 3u);
    auto dump = nlohmann::json::parse(dumpLine);
    EXPECT_EQ(dump["scene"], "Menu");
    EXPECT_EQ(dump["roomIndex"], 1);
    EXPECT_EQ(RoomsScript::roomIndex, 1);
    EXPECT_EQ(dump["flags"]["isSleeping"], false);
    EXPECT_EQ(dump["user"]["coin"], 0);
    for (const char* key : {"frame", "time", "playing", "events"})
        EXPECT_TRUE(dump.contains(key)) << key;
}

TEST_F(ScriptRunTest, DragCarriesTheFoodOntoTheHeadAndInspectGivesScreenPoints) {
    home.start();
    // The head is a 3D volume: drag and inspect see it where the camera does.
    const std::string out = run("0 click FoodBar\n"
                                "3 inspect foodItemImage\n"
                                "3 inspect HeadVolume\n"
                                "3 inspect Main Camera\n"
                                "4 drag foodItemImage HeadVolume 12\n"
                                "15 dump\n"
                                "18 dump\n");
    std::istringstream lines(out);
    std::string line;
    std::vector<nlohmann::json> printed;
    while (std::getline(lines, line))
        printed.push_back(nlohmann::json::parse(line));
    ASSERT_EQ(printed.size(), 5u);
    const auto& picture = printed[0]["screen"];
    const auto& head = printed[1]["screen"];
    ASSERT_EQ(picture.size(), 2u);
    ASSERT_EQ(head.size(), 2u);
    // Screen y grows upwards: the low food frame has the small value and the head the large one.
    EXPECT_LT(picture[1].get<float>(), 600.0f) << "the food frame sits low on the screen";
    EXPECT_GT(head[1].get<float>(), 900.0f) << "the pet's head stands above the middle";
    EXPECT_TRUE(printed[2]["screen"].is_null()) << "the camera's own position is not in view";
    // Mid-drag the food is still held; it is let go on the frame after the last move.
    EXPECT_EQ(printed[3]["user"]["listFoods"][0]["amount"], 1);
    const auto& user = printed[4]["user"];
    // One portion moves the progress from nothing to 0.2 and uses up the only piece, so the amount
    // goes from 1 to 0.
    EXPECT_FLOAT_EQ(user["EatingProgress"].get<float>(), 0.2f);
    EXPECT_EQ(user["listFoods"][0]["amount"], 0);
}

TEST_F(ScriptRunTest, ClickingSomethingAbsentStopsWithItsLine) {
    home.start();
    std::string failure;
    run("0 dump\n2 click NoSuchButton\n5 dump\n", &failure);
    // The 2 is the number of the line in the text, which here happens to equal its frame.
    EXPECT_EQ(failure, "s.txt:2: no active object 'NoSuchButton' to click");
}

} // namespace

namespace {

TEST(ScriptParseTest, ClockTakesSecondsForward) {
    testsupport::GameWorld world;
    // "nan" is listed because common number parsers accept the word, and a plain check for values
    // below zero would let it through.
    for (const char* bad :
         {"1 clock\n", "1 clock soon\n", "1 clock -5\n", "1 clock 3 4\n", "1 clock nan\n"}) {
        std::string error;
        EXPECT_FALSE(ScriptRunner::parse(bad, "s.txt", error)) << bad;
        // The reasons differ from case to case, so only the file and line in front of them are
        // compared.
        EXPECT_EQ(error.rfind("s.txt:1: ", 0), 0u) << error;
    }
    std::string error;
    EXPECT_TRUE(ScriptRunner::parse("0 clock 86400\n1 clock 0.5\n", "s.txt", error)) << error;
}

// The clock moves the wall clock but not game time; the prompt it brings up opens the store page,
// which the next dump reports once.
TEST_F(ScriptRunTest, ClockPassesTheRateUsDelayAndDumpReportsTheStorePage) {
    home.start();
    // Both clocks are read after the scene has started, so the differences below come from the
    // script alone.
    const platform::ZonedTime before = platform::Clock::localNow();
    const double gameTime = platform::Time::timeAsDouble();
    const std::string out =
        run("0 clock 200\n1 click NextRoomButton\n4 click rateButton\n30 dump\n31 dump\n");
    // The comparison is exact: without a wallclock line, the frames stepped here add nothing to
    // the local time, and only the 200 seconds do.
    EXPECT_EQ(platform::Clock::localNow(), before + platform::TimeSpan::fromSeconds(200));
    // Frames 0 to 31 make 32 steps, about half a second of game time, so a limit of one second
    // shows that the 200 seconds did not reach it.
    EXPECT_LT(platform::Time::timeAsDouble() - gameTime, 1.0);
    std::istringstream lines(out);
    std::string first, second;
    std::getline(lines, first);
    std::getline(lines, second);
    const auto opened = nlohmann::json::parse(first)["opened"];
    ASSERT_EQ(opened.size(), 1u) << first;
    EXPECT_EQ(opened[0], "https://" + platform::AppInfo::storeHost() +
                             "/store/apps/details?id=" + platform::AppInfo::identifier());
    // A dump empties the list of opened pages as it reports it, so the dump one frame later has
    // none.
    EXPECT_TRUE(nlohmann::json::parse(second)["opened"].empty());
    EXPECT_TRUE(UserData::Instance->appRated);
}

} // namespace
