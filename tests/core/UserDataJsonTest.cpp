#include "core/UserDataJson.h"
#include "support/GameWorld.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace {

using nlohmann::ordered_json;

class UserDataJsonTest : public ::testing::Test {
protected:
    testsupport::GameWorld world;
};

TEST_F(UserDataJsonTest, TextIsExactlyTheCanonicalPrettyPrint) {
    const float needs[] = {0.0f, 1.0f, 0.2f, 0.99f, 1e-5f, 0.1f + 0.2f, 0.7f - 0.4f, 0.123456789f};
    for (float v : needs) {
        UserData d;
        d.GameProgress = v;
        d.WashProgress = 1.0f - v;
        d.coin = 5;
        d.lastEatTime = "quote \" back\\slash \t tab \x01 caf\xc3\xa9";
        d.listFoods[3].amount = 12;
        d.listDailyQuest[7].isCompleted = true;
        const std::string text = UserDataJson::serialise(d);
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
    EXPECT_EQ(d->listFoods[0].amount, 3);
    EXPECT_FALSE(d->listDailyQuest[0].isCompleted) << "a list given as an object keeps its default";
}

} // namespace
