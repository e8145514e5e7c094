/*
 * Plays the daily quest panel the way a player does: a prepared record is saved, the home scene
 * starts from it, objects are clicked by name, and the outcome is read from the record, the rows
 * and the saved file. startWith has to come first and openPanel before a row is clicked, and the
 * tests for a new day move the clock before they open the panel. The rest covers plain claims, the
 * badge on the quest button and claims doubled by a rewarded ad. Record and controllers are
 * reached through static Instance pointers.
 */
#include "support/HomeScene.h"

#include "ads/AdMgr.h"
#include "core/GameControllerScript.h"
#include "home/UIScript.h"
#include "pet/CharacterScript.h"
#include "platform/clock/StampText.h"
#include "platform/services/HouseAdNetwork.h"
#include "platform/storage/Storage.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

using platform::TimeSpan;
using testsupport::HomeScene;

namespace {

class DailyQuestPanelScriptTest : public ::testing::Test {
protected:
    testsupport::GameWorld world;
    // Declared after world because it is built on it, which also makes it go first on destruction.
    HomeScene home{world};

    // Runs before home and world are destroyed, so the static pointers do not carry their objects
    // into the next test.
    void TearDown() override {
        UserData::Instance.reset();
        GameControllerScript::Instance.reset();
    }

    // Starts from a record whose quests `done` are completed and `claimed` also claimed.
    void startWith(std::vector<int> done, std::vector<int> claimed = {},
                   const std::function<void(UserData&)>& more = {}) {
        // The record has to be saved before home.start(), so that the scene comes up with it.
        // `more` runs after the two lists and can therefore override what they set.
        home.saveRecord([&](UserData& d) {
            for (int i : done)
                d.listDailyQuest[static_cast<std::size_t>(i)].isCompleted = true;
            for (int i : claimed)
                d.listDailyQuest[static_cast<std::size_t>(i)].rewardReceived = true;
            if (more) more(d);
        });
        home.start();
    }
    void openPanel() {
        home.click("DailyQuestButton");
        // A failed ASSERT leaves only this helper; the calling test carries on and reports its own
        // failures as well.
        ASSERT_TRUE(HomeScene::object("DailyPanel").activeSelf());
    }
    // Looks the quest up afresh on each call. A save puts a new object in Instance, so a reference
    // kept across a save could point into a record that is gone.
    static const DailyQuestData& quest(int i) {
        return UserData::Instance->listDailyQuest[static_cast<std::size_t>(i)];
    }
    static platform::Button& button(int row, const char* which) {
        return *HomeScene::object("Quest" + std::to_string(row) + "/" + which)
                    .getComponent<platform::Button>();
    }
    static bool tickShown(int row) {
        return HomeScene::object("Quest" + std::to_string(row) + "/Reward/Tick").activeSelf();
    }
    static bool badgeShown() {
        // The badge is found by its place among the button's children, index 1, so reordering them
        // in the scene breaks this lookup.
        return UIScript::Instance->DailyQuestButton->gameObject().child(1)->activeSelf();
    }
    // Reads the file and not Instance, so a stamp that has changed only in memory does not show.
    static std::string savedLastPlayTime() {
        return UserDataJson::parse(*platform::Storage::readFile(UserData::filePath()))->lastPlayTime;
    }
};

TEST_F(DailyQuestPanelScriptTest, RowsShowTheQuestsOfTheRecordInTheirThreeStates) {
    // Quest 1 is completed and claimed, 0 and 4 are completed and still wait, and the other six
    // are open, which gives the three states.
    startWith({0, 1, 4}, {1});
    openPanel();
    for (int i = 0; i < 9; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(
            HomeScene::object("Quest" + std::to_string(i) + "/Name").getComponent<platform::Text>()->text,
            quest(i).questName);
        EXPECT_EQ(HomeScene::object("Quest" + std::to_string(i) + "/Reward/Amount")
                      .getComponent<platform::Text>()
                      ->text,
                  "150");
        // Completed but not yet claimed is the only state in which the two buttons work; the tick
        // belongs to claimed quests alone.
        const bool claimable = i == 0 || i == 4;
        EXPECT_EQ(button(i, "Claim").interactable, claimable);
        EXPECT_EQ(button(i, "ClaimDouble").interactable, claimable);
        EXPECT_EQ(tickShown(i), i == 1);
    }
    home.click("closeButton");
    EXPECT_FALSE(HomeScene::object("DailyPanel").activeSelf());
}

struct ResetCase {
    const char* name;
    TimeSpan after;
    bool resets;
};

class DailyResetTest : public DailyQuestPanelScriptTest, public ::testing::WithParamInterface<ResetCase> {};

TEST_P(DailyResetTest, ADayAfterTheLastResetStartsTheQuestsAgain) {
    const ResetCase& c = GetParam();
    // With the nine quests completed and claimed, a reset shows in each row.
    startWith({0, 1, 2, 3, 4, 5, 6, 7, 8}, {0, 1, 2, 3, 4, 5, 6, 7, 8});
    CharacterScript& pet = *CharacterScript::Instance;
    // Set by hand so that the reset has something to clear; the checks below tell a cleared flag
    // from an untouched one.
    pet.isGameProgressInit = pet.isEatingProgressInit = pet.isWashProgressInit = pet.isSleepProgressInit =
        pet.isExerciseProgressInit = true;
    // A copy, because the reset gives the record a new stamp.
    const std::string dayStart = UserData::Instance->lastPlayTime;

    world.clock().advance(c.after);
    openPanel();
    for (int i = 0; i < 9; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(quest(i).isCompleted, !c.resets);
        EXPECT_EQ(quest(i).rewardReceived, !c.resets);
        EXPECT_EQ(tickShown(i), !c.resets) << "yesterday's tick goes with the reset";
        // Expected in both cases: without a reset the quest is already claimed, and after one it
        // is no longer completed.
        EXPECT_FALSE(button(i, "Claim").interactable);
        EXPECT_FALSE(button(i, "ClaimDouble").interactable);
    }
    EXPECT_EQ(pet.isGameProgressInit, !c.resets);
    EXPECT_EQ(pet.isEatingProgressInit, !c.resets);
    EXPECT_EQ(pet.isWashProgressInit, !c.resets);
    EXPECT_EQ(pet.isSleepProgressInit, !c.resets);
    EXPECT_EQ(pet.isExerciseProgressInit, !c.resets);
    if (!c.resets) {
        // Opening the panel early must not move the stamp, or a player who looks in often would
        // push the new day ahead of them.
        EXPECT_EQ(UserData::Instance->lastPlayTime, dayStart);
        return;
    }
    const std::string now = platform::StampText::format(platform::Clock::localNow());
    EXPECT_EQ(UserData::Instance->lastPlayTime, now);
    EXPECT_EQ(savedLastPlayTime(), dayStart) << "the new day's stamp waits for the next save";
    UserData::UpdateUserData();
    EXPECT_EQ(savedLastPlayTime(), now);
}

// The limit itself counts as a new day: 23 hours and 59 minutes change nothing, exactly 24 hours
// reset.
INSTANTIATE_TEST_SUITE_P(
    BeforeAndAtADay, DailyResetTest,
    ::testing::Values(ResetCase{"OneMinuteShort", TimeSpan::fromHours(24) - TimeSpan::fromMinutes(1), false},
                      ResetCase{"FullDay", TimeSpan::fromHours(24), true}),
    [](const auto& info) { return std::string(info.param.name); });

// Play full and its reward paid: the pet pays nothing more until a new day clears its flag.
TEST_F(DailyQuestPanelScriptTest, AFullNeedPaysAndCompletesItsQuestAgainAfterTheReset) {
    startWith({6}, {6}, [](UserData& d) {
        d.GameProgress = 1.0f;
        d.isGameRewardReceived = true;
    });
    // Lets the pet run before the coins are read, so that anything it pays on the old day is
    // already in the baseline.
    world.stepSeconds(0.5f);
    const int coins = UserData::Instance->coin;
    world.clock().advance(TimeSpan::fromHours(25));
    // Opening after 25 hours resets the quests and clears the paid flag. The need is still nearly
    // full, so the frames that follow pay it and complete quest 6 once more.
    openPanel();
    world.stepSeconds(0.5f);
    EXPECT_GT(UserData::Instance->coin, coins);
    EXPECT_TRUE(quest(6).isCompleted);
    EXPECT_FALSE(quest(6).rewardReceived);
    // Reopened so that the row is looked at after the pet has completed the quest, which happened
    // while the panel was open.
    home.click("closeButton");
    openPanel();
    EXPECT_TRUE(button(6, "Claim").interactable);
}

TEST_F(DailyQuestPanelScriptTest, AnUnreadableDayStampStartsTheDayNowInsteadOfNeverResetting) {
    startWith({0}, {0}, [](UserData& d) { d.lastPlayTime = "not a time"; });
    openPanel();
    // The unreadable stamp is taken as now, so no time has passed and the claimed quest stays
    // claimed.
    EXPECT_TRUE(quest(0).rewardReceived);
    home.click("closeButton");
    // A reset a day later shows that the first opening stored a readable stamp. Reading the broken
    // one as now each time would give an elapsed time of zero for ever.
    world.clock().advance(TimeSpan::fromHours(24));
    openPanel();
    EXPECT_FALSE(quest(0).isCompleted);
}

TEST_F(DailyQuestPanelScriptTest, AClaimPays150OnceAndDisablesItsRow) {
    startWith({0, 2});
    openPanel();
    home.click("Quest2/Claim");
    EXPECT_EQ(UserData::Instance->coin, 150);
    EXPECT_TRUE(quest(2).rewardReceived);
    EXPECT_TRUE(tickShown(2));
    EXPECT_FALSE(button(2, "Claim").interactable);
    EXPECT_FALSE(button(2, "ClaimDouble").interactable);
    // The second click meets a disabled button, and the coins must stay at 150 instead of going to
    // 300.
    home.click("Quest2/Claim");
    EXPECT_EQ(UserData::Instance->coin, 150);
    // Saved at once, and the other row is untouched.
    EXPECT_EQ(UserDataJson::parse(*platform::Storage::readFile(UserData::filePath()))->coin, 150);
    EXPECT_TRUE(button(0, "Claim").interactable);
    EXPECT_FALSE(quest(0).rewardReceived);
}

TEST_F(DailyQuestPanelScriptTest, TheBadgeGoesTheFrameAfterTheLastRewardIsTaken) {
    startWith({3, 7});
    openPanel();
    // The badge follows the record in the frame update and not in the click, so a step is needed
    // before each look at it.
    world.engine().step();
    EXPECT_TRUE(badgeShown());
    home.click("Quest3/Claim");
    world.engine().step();
    EXPECT_TRUE(badgeShown()) << "quest 7 still waits";
    home.click("Quest7/Claim");
    world.engine().step();
    EXPECT_FALSE(badgeShown());
}

TEST_F(DailyQuestPanelScriptTest, AWatchedAdPaysTheDoubledReward) {
    startWith({5});
    openPanel();
    // The rewarded ad has to be loaded before the button can use it; the wait gives up after 20
    // seconds of stepped time.
    ASSERT_TRUE(home.stepUntil([] { return AdMgr::Instance->IsRewardReady(); }, 20.0f));
    home.click("Quest5/ClaimDouble");
    // Headless, the rewarded ad closes by itself and counts as watched.
    ASSERT_TRUE(home.stepUntil([] { return quest(5).rewardReceived; }, 15.0f));
    // Twice the 150 of the row, paid instead of the plain reward and not on top of it.
    EXPECT_EQ(UserData::Instance->coin, 300);
    EXPECT_TRUE(tickShown(5));
    EXPECT_FALSE(button(5, "ClaimDouble").interactable);
    EXPECT_FALSE(button(5, "Claim").interactable);
}

TEST_F(DailyQuestPanelScriptTest, ADoubledClaimWhoseAdEndsEarlyChangesNothing) {
    startWith({5});
    openPanel();
    ASSERT_TRUE(home.stepUntil([] { return AdMgr::Instance->IsRewardReady(); }, 20.0f));
    platform::HouseAdNetwork& net = platform::HouseAdNetwork::of(world.engine());
    home.click("Quest5/ClaimDouble");
    // pressClose needs an ad on screen, so the test waits for the overlay first.
    ASSERT_TRUE(home.stepUntil([&] { return net.currentOverlay().has_value(); }, 2.0f));
    net.pressClose();
    // Time for a late reward to arrive, so that the unchanged coins mean more than a check made
    // too early.
    world.stepSeconds(6.0f);
    EXPECT_EQ(UserData::Instance->coin, 0);
    EXPECT_FALSE(quest(5).rewardReceived);
    EXPECT_FALSE(tickShown(5));
    // The quest stays claimable, so the player can try the ad again or take the plain reward.
    EXPECT_TRUE(button(5, "ClaimDouble").interactable);
    EXPECT_TRUE(button(5, "Claim").interactable);
}

// The doubling ad is on screen while the plain claim goes through: the quest pays once.
TEST_F(DailyQuestPanelScriptTest, AQuestClaimedWhileItsAdRunsIsNotPaidAgain) {
    startWith({5});
    openPanel();
    ASSERT_TRUE(home.stepUntil([] { return AdMgr::Instance->IsRewardReady(); }, 20.0f));
    home.click("Quest5/ClaimDouble");
    // Clicked with no frame in between, so the doubled claim is still open when the plain one
    // pays.
    home.click("Quest5/Claim");
    // Long enough for the ad to end and report its reward. Paying again would bring the coins to
    // 150 + 300 = 450.
    world.stepSeconds(8.0f);
    EXPECT_EQ(UserData::Instance->coin, 150);
    EXPECT_TRUE(quest(5).rewardReceived);
}

} // namespace
