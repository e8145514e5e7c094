/*
 * Follows the player's record through its life on disk: Init loads or creates it, UpdateUserData
 * runs a change on it, writes it and puts a new object in UserData::Instance. The tests plant
 * files, trigger these calls and compare the file, read by ordered_json, with the record in
 * memory. Instance is static, so Init has to run before anything uses it and the fixture clears it
 * afterwards. Smaller tests on plain records cover the clamping of needs, the short float form and
 * the resolution of time stamps.
 */
#include "core/UserData.h"
#include "core/UserDataJson.h"
#include "support/FileText.h"
#include "support/GameWorld.h"

#include "platform/clock/StampText.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <fstream>
#include <limits>

using nlohmann::ordered_json;

namespace {

using testsupport::readText;

// The temporary stream is destroyed at the end of the statement, which flushes and closes it, so
// the text is on disk before the caller goes on. An existing file is replaced.
void writeText(const std::filesystem::path& p, const std::string& text) { std::ofstream(p) << text; }

// The complete member order of a saved record. It is compared as a whole, so a member that is
// added, dropped or moved in the written text has to be changed here too.
const char* kFieldOrder[] = {"currentLevel",
                             "coin",
                             "characterIndex",
                             "changeCharacterCount",
                             "appRated",
                             "isMusicOn",
                             "isVibrationOn",
                             "isAdRemoved",
                             "askedForVoice",
                             "isVoiceRecording",
                             "isTutorialFinish",
                             "isDance1Unlock",
                             "isDance2Unlock",
                             "lastPlayTime",
                             "lastGameTime",
                             "lastEatTime",
                             "lastWashTime",
                             "lastSleepTime",
                             "lastExerciseTime",
                             "isSleeping",
                             "numOfPoisonDrank",
                             "numOfFoodEaten",
                             "demonStage",
                             "numOfFairyDrank",
                             "highestScoreFlappy",
                             "highestScoreJump",
                             "highestScoreTrain",
                             "highestScoreHide",
                             "highestScoreRun",
                             "isGameRewardReceived",
                             "isEatingRewardReceived",
                             "isWashRewardReceived",
                             "isSleepRewardReceived",
                             "isExerciseRewardReceived",
                             "GameProgress",
                             "EatingProgress",
                             "WashProgress",
                             "SleepProgress",
                             "ExerciseProgress",
                             "listFoods",
                             "listDailyQuest"};

class UserDataTest : public ::testing::Test {
protected:
    testsupport::GameWorld world;
    // Instance outlives the fixture, so without this the next test would start with the record of
    // the last one. TearDown runs before the members are destroyed, so the record is let go while
    // the world still exists.
    void TearDown() override { UserData::Instance.reset(); }
};

TEST_F(UserDataTest, FirstRunWritesTheDefaultRecordWithMembersInFieldOrder) {
    // Init is called on a throwaway object; the record to use afterwards is the one in Instance,
    // not this candidate.
    UserData candidate;
    candidate.Init();
    ASSERT_TRUE(UserData::Instance);
    const std::string text = readText(UserData::filePath());
    ASSERT_FALSE(text.empty());
    EXPECT_EQ(text.back(), '\n');
    EXPECT_NE(text.find("\n  \"coin\": 0,"), std::string::npos) << "pretty-printed, one member a line";

    ordered_json j = ordered_json::parse(text);
    // ordered_json iterates in the order of the file. The plain json type sorts its keys and would
    // hide a misplaced member.
    std::vector<std::string> keys;
    for (auto it = j.begin(); it != j.end(); ++it)
        keys.push_back(it.key());
    EXPECT_EQ(keys, std::vector<std::string>(std::begin(kFieldOrder), std::end(kFieldOrder)));

    EXPECT_EQ(j["currentLevel"], 1);
    EXPECT_EQ(j["coin"], 0);
    EXPECT_EQ(j["isMusicOn"], true);
    EXPECT_EQ(j["isVibrationOn"], true);
    // The expected stamp comes from the world's clock, so the exact comparison holds only while
    // that clock still gives the second in which Init ran.
    const std::string now = platform::StampText::format(world.clock().now());
    for (const char* stamp :
         {"lastPlayTime", "lastGameTime", "lastEatTime", "lastWashTime", "lastSleepTime", "lastExerciseTime"})
        EXPECT_EQ(j[stamp], now) << stamp;
    for (const char* need :
         {"GameProgress", "EatingProgress", "WashProgress", "SleepProgress", "ExerciseProgress"})
        EXPECT_EQ(j[need], 0.0) << need;
    ASSERT_EQ(j["listFoods"].size(), 12u);
    // Worm is the one food a new player owns; the loop below expects a stock of 0 for the other
    // eleven.
    EXPECT_EQ(j["listFoods"][0], (ordered_json{{"name", "worm"}, {"cost", 18}, {"amount", 1}}));
    EXPECT_EQ(j["listFoods"][11]["name"], "fairy");
    for (std::size_t i = 1; i < 12; ++i)
        EXPECT_EQ(j["listFoods"][i]["amount"], 0);
    ASSERT_EQ(j["listDailyQuest"].size(), 9u);
    EXPECT_EQ(j["listDailyQuest"][8], (ordered_json{{"questName", "Maximize cleanliness"},
                                                    {"reward", 150},
                                                    {"isCompleted", false},
                                                    {"rewardReceived", false}}));
}

TEST_F(UserDataTest, SaveReplacesInstanceWithAnEqualFreshObject) {
    UserData().Init();
    // Used after the save for its address alone and not dereferenced, since the save may have
    // released the object. The values to compare with are kept in copy.
    UserData* before = UserData::Instance.get();
    UserData copy = *before;
    UserData::UpdateUserData();
    EXPECT_NE(UserData::Instance.get(), before);
    EXPECT_EQ(*UserData::Instance, copy);

    // The callback runs before the record is written, so 77 shows up both in memory and in the
    // file after a single call.
    UserData::UpdateUserData([] { UserData::Instance->coin = 77; });
    EXPECT_EQ(UserData::Instance->coin, 77);
    EXPECT_EQ(ordered_json::parse(readText(UserData::filePath()))["coin"], 77);
}

TEST_F(UserDataTest, ASaveLeavesTheRecordSomeoneStillHoldsAsItWas) {
    UserData().Init();
    // The second owner keeps the old object alive past the save, so its contents can be looked at
    // once Instance points elsewhere.
    const std::shared_ptr<UserData> held = UserData::Instance;
    UserData::UpdateUserData([] {
        UserData::Instance->coin = 77;
        UserData::Instance->listFoods[0].amount = 4;
    });
    EXPECT_NE(UserData::Instance, held);
    // Equality means held carries coin 77 and amount 4 as well: the callback edits the current
    // object, and the save then puts an equal successor in its place. Moving the strings and lists
    // into the successor instead of copying them would leave held emptied and fail here.
    EXPECT_EQ(*held, *UserData::Instance) << "the old object keeps every value, its stamps and lists too";
}

TEST_F(UserDataTest, ProgressPropertiesClamp) {
    struct Case {
        // Writes beyond the range stop at its ends: 1.5 gives 1.0 and -0.2 gives 0.0. NaN compares
        // false with both limits, so a plain clamp could let it through; the setter has to ignore
        // it and keep the 0.4 it started from.
        float start, write, expected;
    } cases[] = {{0.5f, 1.5f, 1.0f}, {0.5f, -0.2f, 0.0f},
                 {0.5f, 0.0f, 0.0f}, {0.5f, 1.0f, 1.0f},
                 {0.5f, 0.3f, 0.3f}, {0.4f, std::numeric_limits<float>::quiet_NaN(), 0.4f}};
    for (const Case& c : cases) {
        UserData d;
        // Assigning the field directly goes round the clamp, while the setter of the same name in
        // lower case applies it.
        d.GameProgress = c.start;
        d.gameProgress(c.write);
        EXPECT_EQ(d.gameProgress(), c.expected) << c.write;
        d.WashProgress = c.start;
        d.washProgress(c.write);
        EXPECT_EQ(d.washProgress(), c.expected) << c.write;
    }
}

TEST_F(UserDataTest, FloatsAreWrittenInShortestForm) {
    UserData d;
    d.eatingProgress(0.2f);
    d.washProgress(0.7f);
    const std::string text = UserDataJson::serialise(d);
    // Widened to double, 0.2f is about 0.200000003. The writer must instead give the fewest digits
    // that still read back as the same float, which the last check confirms.
    EXPECT_NE(text.find("\"EatingProgress\": 0.2,"), std::string::npos) << text;
    EXPECT_NE(text.find("\"WashProgress\": 0.7,"), std::string::npos);
    std::optional<UserData> back = UserDataJson::parse(text);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->eatingProgress(), 0.2f);
}

TEST_F(UserDataTest, DamagedFileIsSetAsideAndTheGameStartsFresh) {
    // Cut off inside the list, so it is not valid JSON at all, and the readable coin of 500 is not
    // rescued from it.
    const std::string damaged = "{\"coin\": 500, \"listFoods\": [";
    writeText(UserData::filePath(), damaged);
    UserData().Init();
    ASSERT_TRUE(UserData::Instance);
    EXPECT_EQ(UserData::Instance->coin, 0);
    int asideCount = 0;
    for (const auto& e : std::filesystem::directory_iterator(world.dataDir())) {
        const std::string name = e.path().filename().string();
        // rfind with position 0 tests for a prefix. The rest of the name varies, so the folder is
        // searched instead of opening a fixed path.
        if (name.rfind("User.json.corrupt-", 0) == 0) {
            ++asideCount;
            // The player's old data has to survive byte for byte under the new name.
            EXPECT_EQ(readText(e.path()), damaged);
        }
    }
    EXPECT_EQ(asideCount, 1);
    // Init also writes the fresh record at once, so the usual path holds valid JSON again.
    EXPECT_EQ(ordered_json::parse(readText(UserData::filePath()))["coin"], 0);
}

TEST_F(UserDataTest, OldOrEditedFilesAreRepairedMemberByMember) {
    // Braces around name and value pairs become objects, and braces around those objects become
    // arrays: listFoods holds two foods and listDailyQuest one quest.
    ordered_json j = {
        {"coin", 320},
        {"unknownMember", "ignored"},
        {"characterIndex", 7},
        {"demonStage", 9},
        {"numOfFoodEaten", 400},
        {"EatingProgress", 3.5},
        {"WashProgress", -1},
        {"isMusicOn", "yes"},
        {"listFoods", {{{"name", "fish"}, {"cost", 45}, {"amount", 4}}, {{"name", "pizza"}, {"amount", 9}}}},
        {"listDailyQuest", {{{"questName", "WC once"}, {"reward", 150}, {"isCompleted", true}}}}};
    writeText(UserData::filePath(), j.dump());
    UserData().Init();
    const UserData& d = *UserData::Instance;
    EXPECT_EQ(d.coin, 320);
    // A skin index that does not exist goes back to 0, while the counts after it are cut to their
    // upper limit: demonStage 9 becomes 4 and numOfFoodEaten 400 becomes 50.
    EXPECT_EQ(d.characterIndex, 0);
    EXPECT_EQ(d.demonStage, 4);
    EXPECT_EQ(d.numOfFoodEaten, 50);
    // Needs are brought to the nearer end of 0 to 1, so 3.5 gives 1.0 and -1 gives 0.0.
    EXPECT_EQ(d.eatingProgress(), 1.0f);
    EXPECT_EQ(d.washProgress(), 0.0f);
    EXPECT_TRUE(d.isMusicOn) << "a value of the wrong type keeps the default";
    EXPECT_EQ(d.currentLevel, 1) << "a missing member takes its default";
    // The default list stays the frame, and entries from the file are matched to it by name. Fish
    // comes first in the file yet lands at index 5 with its amount of 4, pizza matches nothing and
    // is dropped, and worm keeps its starting 1.
    ASSERT_EQ(d.listFoods.size(), 12u);
    EXPECT_EQ(d.listFoods[0].amount, 1);
    EXPECT_EQ(d.listFoods[5].name, "fish");
    EXPECT_EQ(d.listFoods[5].amount, 4);
    ASSERT_EQ(d.listDailyQuest.size(), 9u);
    // Quests are matched by name in the same way: the file's only entry, "WC once", belongs at
    // index 2, and the first quest stays as it was.
    EXPECT_TRUE(d.listDailyQuest[2].isCompleted);
    EXPECT_FALSE(d.listDailyQuest[0].isCompleted);

    // The next save writes the repaired record in field order.
    UserData::UpdateUserData();
    ordered_json saved = ordered_json::parse(readText(UserData::filePath()));
    EXPECT_EQ(saved.begin().key(), "currentLevel");
    EXPECT_FALSE(saved.contains("unknownMember"));
}

TEST_F(UserDataTest, FailedWriteKeepsTheChangeAndTheNextSaveWritesIt) {
    UserData().Init();
    // A data folder below a plain file cannot be written, not even by root.
    const std::filesystem::path blocker = world.dataDir() / "blocker";
    writeText(blocker, "x");
    platform::Storage::setDataDirectory(blocker / "sub");
    // The write fails here, but the change must stay in memory so that play goes on with it.
    UserData::UpdateUserData([] { UserData::Instance->coin = 99; });
    EXPECT_EQ(UserData::Instance->coin, 99);

    platform::Storage::setDataDirectory(world.dataDir());
    // Adding 1 instead of setting a value shows that this save builds on the unsaved 99: the file
    // must hold 100, where a record rolled back to its start would give 1.
    UserData::UpdateUserData([] { UserData::Instance->coin += 1; });
    EXPECT_EQ(ordered_json::parse(readText(UserData::filePath()))["coin"], 100);
}

TEST_F(UserDataTest, StampReadBackWithinTheSameSecondDiffersByLessThanASecond) {
    // A time with a fraction of a second, which is the part a stamp does not carry.
    world.clock().set(platform::DateTime::fromCivil(2026, 3, 4, 17, 8, 9, 750000));
    const std::string stamp = platform::StampText::format(platform::Clock::localNow());
    const platform::ZonedTime back = platform::StampText::parseOrNow(stamp);
    EXPECT_LT((platform::Clock::localNow() - back).totalSeconds(), 1.0);
    // The stamp read back must not lie in the future. Rounding up to the next second would make
    // the difference negative.
    EXPECT_GE((platform::Clock::localNow() - back).totalSeconds(), 0.0);
}

} // namespace
