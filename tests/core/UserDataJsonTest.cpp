/*
 * Turns player records into JSON text and back, with nlohmann's ordered_json as an independent
 * reference. Three tests call UserDataJson directly: serialise has to match the two-space dump,
 * and parse has to refuse what is not an object and step over shapes it does not know. The last
 * test goes through UserDataWriter and holds its readsBackAsItIs flag against what parse makes of
 * the same bytes. Records are built on the spot, so the tests do not depend on each other's order.
 */
#include "core/UserDataJson.h"
#include "core/UserDataWriter.h"
#include "support/GameWorld.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <nlohmann/json.hpp>

namespace {

using nlohmann::ordered_json;

class UserDataJsonTest : public ::testing::Test {
protected:
    testsupport::GameWorld world;
};

TEST_F(UserDataJsonTest, TextIsExactlyTheCanonicalPrettyPrint) {
    // 0.7f - 0.4f lands on the float just below 0.3f, so a writer that rounded to a few digits
    // would read back a different value and fail the comparison with d.
    const float needs[] = {0.0f, 1.0f, 0.2f, 0.99f, 1e-5f, 0.1f + 0.2f, 0.7f - 0.4f, 0.123456789f};
    for (float v : needs) {
        UserData d;
        d.GameProgress = v;
        d.WashProgress = 1.0f - v;
        d.coin = 5;
        // Mixes characters JSON must escape (quote, backslash, tab, control byte 0x01) with a
        // two-byte UTF-8 letter that the reference dump leaves as it is.
        d.lastEatTime = "quote \" back\\slash \t tab \x01 caf\xc3\xa9";
        d.listFoods[3].amount = 12;
        d.listDailyQuest[7].isCompleted = true;
        const std::string text = UserDataJson::serialise(d);
        // The reparsed object keeps the key order of the text itself, so this checks layout,
        // escapes and number form but not whether the members stand in the right order. dump adds
        // no final newline, hence the "\n".
        EXPECT_EQ(text, ordered_json::parse(text).dump(2) + "\n") << v;
        std::optional<UserData> back = UserDataJson::parse(text);
        ASSERT_TRUE(back);
        EXPECT_EQ(*back, d) << v;
    }
    UserData empty;
    empty.listFoods.clear();
    EXPECT_NE(UserDataJson::serialise(empty).find("\"listFoods\": [],"), std::string::npos);
}

TEST_F(UserDataJsonTest, OnlyAnObjectIsARecord) {
    struct Case {
        const char* text;
        // Two failures are told apart: text that breaks the grammar, trailing content and trailing
        // commas included, and sound JSON whose top level is something other than an object.
        const char* error;
    } cases[] = {{"", "not valid JSON"},          {"{\"coin\": 3", "not valid JSON"},
                 {"[1, 2]", "not a JSON object"}, {"5", "not a JSON object"},
                 {"null", "not a JSON object"},   {"\"text\"", "not a JSON object"},
                 {"{} {}", "not valid JSON"},     {"{\"coin\": 1,}", "not valid JSON"}};
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(UserDataJson::parse(c.text, &error)) << c.text;
        EXPECT_EQ(error, c.error) << c.text;
    }
}

TEST_F(UserDataJsonTest, UnknownShapesAreSkippedAndKnownMembersStillRead) {
    const std::string text = R"({
        "extra": {"coin": 999, "listFoods": [{"name": "worm", "amount": 50}]},
        "more": [[1, {"coin": 5}], "x"],
        "coin": 42,
        "isMusicOn": 0,
        "GameProgress": 1,
        "lastEatTime": "caf\u00e9",
        "listFoods": [{"name": "worm", "amount": 3, "tags": [1, {"amount": 9}]}, 7, {"amount": 4}],
        "listDailyQuest": {"questName": "Feed once", "isCompleted": true},
        "coin": 43
    })";
    std::optional<UserData> d = UserDataJson::parse(text);
    ASSERT_TRUE(d);
    EXPECT_EQ(d->coin, 43) << "the last of two equal keys wins";
    EXPECT_TRUE(d->isMusicOn) << "a number is not a bool";
    EXPECT_EQ(d->gameProgress(), 1.0f);
    EXPECT_EQ(d->lastEatTime, "caf\xc3\xa9");
    // The amount 9 nested in "tags" must not overwrite the 3 of the food around it, and the bare 7
    // in the list is passed over.
    EXPECT_EQ(d->listFoods[0].amount, 3);
    EXPECT_FALSE(d->listDailyQuest[0].isCompleted) << "a list given as an object keeps its default";
}

} // namespace

namespace {

// A save that reads back the very text it wrote takes the record itself when the writer says the
// text gives it back; that must be what a fresh reading of the text gives, and for a record as the
// game keeps it the shortcut must be taken.
TEST_F(UserDataJsonTest, ReadingBackOwnTextMatchesAFreshReading) {
    struct Case {
        const char* label;
        std::function<void(UserData&)> change;
        // The expected readsBackAsItIs: true only where parse would neither alter a value nor
        // report a repair.
        bool shortcut;
    };
    const Case cases[] = {
        {"as it is", [](UserData& d) { d.coin = 12; }, true},
        {"needs in range", [](UserData& d) { d.SleepProgress = 0.37f, d.GameProgress = 1.0f; }, true},
        {"coin below zero", [](UserData& d) { d.coin = -3; }, false},
        {"no such skin", [](UserData& d) { d.characterIndex = 2; }, false},
        {"demon stage too high", [](UserData& d) { d.demonStage = 9; }, false},
        {"need above one", [](UserData& d) { d.GameProgress = 1.5f; }, false},
        {"need not a number", [](UserData& d) { d.SleepProgress = std::nanf(""); }, false},
        {"need minus zero", [](UserData& d) { d.WashProgress = -0.0f; }, true},
        {"food list emptied", [](UserData& d) { d.listFoods.clear(); }, false},
        {"foods reordered", [](UserData& d) { std::swap(d.listFoods[0], d.listFoods[1]); }, false},
        {"unknown food", [](UserData& d) { d.listFoods[2].name = "pebble"; }, false},
        {"negative cost", [](UserData& d) { d.listFoods[4].cost = -1; }, false},
        {"quest renamed", [](UserData& d) { d.listDailyQuest[1].questName = "Nap"; }, false},
        {"negative reward", [](UserData& d) { d.listDailyQuest[3].reward = -10; }, false},
    };
    // Shared by the cases, so each record is written after a different one.
    UserDataWriter writer;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        UserData d;
        c.change(d);
        const UserDataWriter::Text text = writer.write(d);
        EXPECT_EQ(text.readsBackAsItIs, c.shortcut);
        std::vector<std::string> freshRepairs;
        // Values out of range are repaired rather than refused, so parse must succeed even where
        // the flag is false.
        std::optional<UserData> fresh = UserDataJson::parse(text.bytes, nullptr, &freshRepairs);
        ASSERT_TRUE(fresh);
        if (!text.readsBackAsItIs) continue;
        EXPECT_EQ(d, *fresh);
        // Minus zero compares equal to zero, so only the written text can show a lost sign.
        EXPECT_EQ(UserDataJson::serialise(d), UserDataJson::serialise(*fresh));
        EXPECT_TRUE(freshRepairs.empty()) << testing::PrintToString(freshRepairs);
    }
}

} // namespace
