// Coins, stock, rewards, scores and counts near the largest value the save file takes
// (2147483647, a hand-edited record or years of play): every gain stops there, none wraps to a
// negative number, and what is saved reads back as it was.
#include "support/HomeScene.h"

#include "ads/AdMgr.h"
#include "core/GameControllerScript.h"
#include "pet/CharacterScript.h"

#include <gtest/gtest.h>

namespace {

using testsupport::HomeScene;

// One sum: `gain` is added `times` times to `count`, so 150, 150, 2 gives 150 + 300 = 450.
// `expected` is the result after it has been held between 0 and 2147483647.
struct AddCase {
    int count;
    int gain;
    int times;
    int expected;
};

// The rows with two factors of 2147483647 have a product of about 4.6e18, which fits a signed
// 64-bit integer but not a 32-bit one, so the product has to be widened before it is limited. The
// row 5, -10 expects 0: a loss stops at the low end too.
TEST(CountLimitTest, AGainStopsAtTheLargestCountTheFileTakes) {
    for (const AddCase& c :
         {AddCase{0, 1, 1, 1}, AddCase{150, 150, 2, 450}, AddCase{2147483637, 10, 1, 2147483647},
          AddCase{2147483647, 10, 1, 2147483647}, AddCase{10, 2147483647, 1, 2147483647},
          AddCase{10, 2147483647, 2, 2147483647}, AddCase{2147483647, 2147483647, 2, 2147483647},
          AddCase{0, 2147483647, 2147483647, 2147483647}, AddCase{5, -10, 1, 0}})
        EXPECT_EQ(UserData::addCount(c.count, c.gain, c.times), c.expected)
            << c.count << " + " << c.gain << " x " << c.times;
}

// One way to gain something: `tweak` prepares the record, `act` plays, `holds` judges the live
// record afterwards. These are plain function pointers, so the lambdas cannot capture and must
// reach everything through their parameters or the singletons.
struct LimitCase {
    const char* name;
    void (*tweak)(UserData&);
    void (*act)(HomeScene&, testsupport::GameWorld&);
    bool (*holds)(const UserData&);
};

class GainAtTheLimitTest : public testing::TestWithParam<LimitCase> {
protected:
    // `home` is built from `world`, so `world` has to be declared first; it is then also destroyed
    // last.
    testsupport::GameWorld world;
    HomeScene home{world};
    // Both singletons are static and would carry over into the next test. They are reset here
    // because TearDown runs before the fixture's members, and so `world`, are destroyed.
    void TearDown() override {
        UserData::Instance.reset();
        GameControllerScript::Instance.reset();
    }
};

TEST_P(GainAtTheLimitTest, TheGameGoesOnAtTheLimitAndSavesItAsItIs) {
    home.saveRecord(GetParam().tweak);
    testing::internal::CaptureStderr();
    home.start();
    GetParam().act(home, world);
    // The capture ends before the first ASSERT of this body, because a failing ASSERT returns at
    // once and would leave stderr captured.
    const std::string said = testing::internal::GetCapturedStderr();
    ASSERT_TRUE(UserData::Instance);
    EXPECT_TRUE(GetParam().holds(*UserData::Instance));
    std::optional<UserData> saved = UserDataJson::parse(*platform::Storage::readFile(UserData::filePath()));
    ASSERT_TRUE(saved);
    // The whole record is compared, so a count that is right in memory but altered on its way
    // through the file fails here even when `holds` is satisfied.
    EXPECT_EQ(*saved, *UserData::Instance) << "the file holds what the game holds";
    EXPECT_EQ(said.find("fault"), std::string::npos) << said;
}

void claimQuest0(HomeScene& home, testsupport::GameWorld&) {
    home.click("DailyQuestButton");
    home.click("Quest0/Claim");
}

INSTANTIATE_TEST_SUITE_P(
    Cases, GainAtTheLimitTest,
    testing::Values(
        LimitCase{"NeedReward",
                  [](UserData& d) {
                      // Only 7 below the limit, so the reward has to be cut to fit. The action is
                      // nothing but half a second of game time: a full need pays without a click.
                      d.coin = 2147483640;
                      d.EatingProgress = 1.0f;
                  },
                  [](HomeScene&, testsupport::GameWorld& w) { w.stepSeconds(0.5f); },
                  [](const UserData& d) { return d.isEatingRewardReceived && d.coin == 2147483647; }},
        LimitCase{
            "QuestReward",
            [](UserData& d) {
                // No coin can be added here, yet the claim must still go through and mark the
                // reward as received.
                d.coin = 2147483647;
                d.listDailyQuest[0].isCompleted = true;
            },
            &claimQuest0,
            [](const UserData& d) { return d.listDailyQuest[0].rewardReceived && d.coin == 2147483647; }},
        LimitCase{"DoubledQuestReward",
                  [](UserData& d) {
                      d.coin = 10;
                      d.listDailyQuest[0].isCompleted = true;
                      // Doubling this reward gives 4294967294, already beyond a 32-bit int before
                      // the 10 coins are added, so the doubling needs the limit as much as the sum
                      // does.
                      d.listDailyQuest[0].reward = 2147483647;
                  },
                  [](HomeScene& home, testsupport::GameWorld&) {
                      home.click("DailyQuestButton");
                      // A failing ASSERT inside this lambda leaves only the lambda; the test body
                      // goes on to read stderr and check the record.
                      ASSERT_TRUE(home.stepUntil([] { return AdMgr::Instance->IsRewardReady(); }, 20.0f));
                      home.click("Quest0/ClaimDouble");
                      ASSERT_TRUE(home.stepUntil(
                          [] { return UserData::Instance->listDailyQuest[0].rewardReceived; }, 15.0f));
                  },
                  [](const UserData& d) { return d.coin == 2147483647; }},
        LimitCase{"FoodStock",
                  [](UserData& d) {
                      // The purchase costs 18 coins, hence the 82 expected below: a full stock
                      // neither refuses the sale nor makes it free.
                      d.coin = 100;
                      d.listFoods[0].amount = 2147483647;
                  },
                  [](HomeScene& home, testsupport::GameWorld&) {
                      home.click("FoodBar");
                      home.click("ShopButton");
                      home.click("ShopItem0");
                  },
                  [](const UserData& d) { return d.coin == 82 && d.listFoods[0].amount == 2147483647; }},
        LimitCase{"FreeCoins", [](UserData& d) { d.coin = 2147483600; },
                  [](HomeScene& home, testsupport::GameWorld&) {
                      home.click("FoodBar");
                      home.click("ShopButton");
                      ASSERT_TRUE(home.stepUntil([] { return AdMgr::Instance->IsRewardReady(); }, 20.0f));
                      home.click("BonusCoinButton");
                      // Waits for any change from the starting value, which is 47 below the limit,
                      // so a wrapped sum also ends the wait and is then caught by `holds`.
                      ASSERT_TRUE(
                          home.stepUntil([] { return UserData::Instance->coin != 2147483600; }, 10.0f));
                  },
                  [](const UserData& d) { return d.coin == 2147483647; }},
        LimitCase{"GameCoins", [](UserData& d) { d.coin = 2147483000; },
                  [](HomeScene&, testsupport::GameWorld&) {
                      GameControllerScript::Instance->changeGameProgress(2147483647);
                  },
                  [](const UserData& d) { return d.coin == 2147483647 && d.GameProgress == 1.0f; }}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
