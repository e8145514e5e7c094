/*
 * Puts a long-lived UserDataWriter through many records and holds each result against
 * UserDataJson::serialise, which starts from nothing. The writer carries parts of its last text
 * into the next write, so the order of the changes matters, and the main test keeps one writer and
 * one record from start to end. Its readsBackAsItIs flag is compared with an actual parse of the
 * text. The other tests cover bytes that are not valid UTF-8 and a short record after a very long
 * one.
 */
#include "core/UserDataWriter.h"

#include "core/UserData.h"
#include "core/UserDataJson.h"
#include "support/GameWorld.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <climits>
#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

namespace {

using nlohmann::ordered_json;

// Whether parsing the text gives exactly the record back and reports nothing.
bool readsBackAsItIs(const std::string& text, const UserData& record) {
    std::vector<std::string> repairs;
    // No error string is asked for, since a failed parse already shows as an empty optional. That
    // is tested first, before back is dereferenced.
    const std::optional<UserData> back = UserDataJson::parse(text, nullptr, &repairs);
    return back && *back == record && repairs.empty();
}

class UserDataWriterTest : public testing::Test {
protected:
    testsupport::GameWorld world;
};

// One writer, as the save uses it, through a run of changes: the parts it copies from the last
// text (lists, needs) must never outlive a change, whatever changed.
TEST_F(UserDataWriterTest, WritingAgainAndAgainGivesTheTextOfEachRecordAsItIsNow) {
    struct Step {
        const char* label;
        // Edits the one record in place. Nothing is reset between steps, so a value stays until a
        // later step overwrites it; ExerciseProgress, for example, keeps its 1.5 to the last step.
        std::function<void(UserData&)> change;
    };
    // The order is part of the test, because many steps only mean something after the one before.
    // 0.2f and 0.20000002f are neighbouring floats, so a tolerant comparison would keep the old
    // digits. -0.0f equals 0.0f under ==, so detecting a change that way would leave the wrong
    // sign in the text. A step that spoils a value is mostly followed by one that restores it, to
    // show that the old text is not brought back wrongly either.
    const Step steps[] = {
        {"first write", [](UserData&) {}},
        {"the same again", [](UserData&) {}},
        {"coins", [](UserData& d) { d.coin = 1234567; }},
        {"a need", [](UserData& d) { d.SleepProgress = 0.2f; }},
        {"the need again", [](UserData& d) { d.SleepProgress = 0.20000002f; }},
        {"minus zero after zero", [](UserData& d) { d.GameProgress = -0.0f; }},
        {"zero after minus zero", [](UserData& d) { d.GameProgress = 0.0f; }},
        {"a need not a number", [](UserData& d) { d.WashProgress = std::nanf(""); }},
        {"a need infinite", [](UserData& d) { d.WashProgress = std::numeric_limits<float>::infinity(); }},
        {"needs at the ends", [](UserData& d) { d.WashProgress = 1.0f, d.EatingProgress = 1e-7f; }},
        {"a need out of range", [](UserData& d) { d.ExerciseProgress = 1.5f; }},
        {"one food's stock", [](UserData& d) { d.listFoods[5].amount = 3; }},
        {"one food's cost below zero", [](UserData& d) { d.listFoods[5].cost = -1; }},
        {"the cost back", [](UserData& d) { d.listFoods[5].cost = 45; }},
        {"a food renamed", [](UserData& d) { d.listFoods[2].name = "tab\there \"quoted\""; }},
        {"the name back", [](UserData& d) { d.listFoods[2].name = "hopper"; }},
        {"a food too many", [](UserData& d) { d.listFoods.emplace_back("pebble", 1, 2); }},
        {"no foods", [](UserData& d) { d.listFoods.clear(); }},
        {"the foods back", [](UserData& d) { d.listFoods = UserData::defaultFoods(); }},
        {"a quest done", [](UserData& d) { d.listDailyQuest[4].isCompleted = true; }},
        {"a quest claimed", [](UserData& d) { d.listDailyQuest[4].rewardReceived = true; }},
        {"a quest's reward", [](UserData& d) { d.listDailyQuest[8].reward = 300; }},
        {"a quest fewer", [](UserData& d) { d.listDailyQuest.pop_back(); }},
        {"the quests back", [](UserData& d) { d.listDailyQuest = UserData::defaultQuests(); }},
        {"the largest and smallest counts",
         [](UserData& d) { d.coin = INT_MAX, d.highestScoreRun = INT_MIN; }},
        {"counts at the tens",
         [](UserData& d) { d.coin = 9, d.highestScoreRun = 10, d.numOfFoodEaten = 99; }},
        {"a hundred", [](UserData& d) { d.numOfFoodEaten = 100; }},
        {"no such form", [](UserData& d) { d.demonStage = -2; }},
        {"switches", [](UserData& d) { d.isMusicOn = false, d.appRated = true, d.isSleeping = true; }},
        {"a stamp with every kind of escape",
         [](UserData& d) {
             // A string built from a literal ends at the first zero byte, so that byte is appended
             // separately. JSON does not require an escape for the slash or for 0x7f, so these
             // check that the writer does not escape too much.
             d.lastEatTime = std::string("\"\\/\b\f\n\r\t\x01\x1f\x7f") + std::string(1, '\0');
         }},
        {"a stamp with an escape past eight plain bytes",
         [](UserData& d) { d.lastEatTime = "2026-12-23 09:00:00\"x"; }},
        {"a stamp in UTF-8",
         [](UserData& d) { d.lastGameTime = "23.12.2026 09:00:00 caf\xc3\xa9 \xe2\x82\xac"; }},
        {"an empty stamp", [](UserData& d) { d.lastWashTime.clear(); }},
    };
    UserDataWriter writer;
    UserData record;
    for (const Step& step : steps) {
        SCOPED_TRACE(step.label);
        step.change(record);
        const UserDataWriter::Text text = writer.write(record);
        const std::string once = UserDataJson::serialise(record);
        // Stops at the first wrong text, as the steps after it build on the same writer.
        ASSERT_EQ(std::string(text.bytes), once);
        // Holds for the NaN and infinity steps too, although JSON has no number for either: what
        // is written in their place still has to parse.
        EXPECT_EQ(once, ordered_json::parse(once).dump(2) + "\n") << "pretty-printed JSON";
        // Checked in both directions: the flag may neither promise too much nor miss a record that
        // does read back unchanged.
        EXPECT_EQ(text.readsBackAsItIs, readsBackAsItIs(once, record));
    }
}

TEST_F(UserDataWriterTest, BytesThatAreNotUtf8AreWrittenAsTheyAre) {
    UserData record;
    // 0xff and 0xfe never occur in UTF-8, and 0xc3 opens a two-byte character that is not
    // finished. nlohmann refuses such text, so the raw bytes are searched for instead of comparing
    // with a dump.
    record.lastPlayTime = "\xff\xfe stamp \xc3";
    UserDataWriter writer;
    const std::string text(writer.write(record).bytes);
    EXPECT_NE(text.find("\n  \"lastPlayTime\": \"\xff\xfe stamp \xc3\",\n"), std::string::npos) << text;
    EXPECT_EQ(text, UserDataJson::serialise(record));
}

TEST_F(UserDataWriterTest, AShorterRecordAfterALongerOneLeavesNothingOfItBehind) {
    UserData longer;
    // The stamp alone takes 5000 * 6 = 30000 bytes of text, and 28 filler foods join the twelve
    // defaults, so the next text is far shorter than the one the writer has just made.
    longer.lastEatTime = std::string(5000, '\x01'); // every byte a six-byte escape
    longer.listFoods.resize(40, FoodData{"filler", 1, 2});
    UserDataWriter writer;
    (void)writer.write(longer);
    const UserData shorter;
    const UserDataWriter::Text text = writer.write(shorter);
    EXPECT_EQ(std::string(text.bytes), UserDataJson::serialise(shorter));
    // The flag belongs to the record just written and must not be influenced by the unknown foods
    // of the longer one.
    EXPECT_TRUE(text.readsBackAsItIs);
}

} // namespace
