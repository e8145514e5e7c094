/*
 * Checks the home screen's controls against the player record: the character switch, room buttons,
 * progress bars, quest badge and guide panel. A test starts the home scene, clicks or changes
 * UserData, steps frames and reads the widgets through the UIScript singleton, so hud() is usable
 * only after home.start(). The UserData and GameControllerScript singletons outlive a test and are
 * dropped in teardown.
 */
#include "support/HomeScene.h"

#include "ads/AdMgr.h"
#include "core/GameControllerScript.h"
#include "home/RoomsScript.h"
#include "home/UIScript.h"
#include "pet/CharacterScript.h"
#include "platform/clock/StampText.h"
#include "platform/services/AnalyticsClient.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

#include <algorithm>

using testsupport::HomeScene;

namespace {

class UIScriptTest : public ::testing::Test {
protected:
    testsupport::GameWorld world;
    HomeScene home{world};

    void TearDown() override {
        UserData::Instance.reset();
        GameControllerScript::Instance.reset();
    }
    UIScript& hud() { return *UIScript::Instance; }
    static bool sent(const std::vector<std::string>& events, const std::string& name) {
        return std::find(events.begin(), events.end(), name) != events.end();
    }
};

TEST_F(UIScriptTest, FreshStartShowsThePugAndTheLockedCounter) {
    home.start();
    ASSERT_TRUE(UIScript::Instance);
    EXPECT_TRUE(hud().Characters->child(0)->activeSelf());
    EXPECT_FALSE(hud().Characters->child(1)->activeSelf());
    // Both pets carry a CharacterScript, and the shared instance has to be the one on the pet that
    // is shown.
    EXPECT_EQ(CharacterScript::Instance.get(), hud().Characters->child(0)->getComponent<CharacterScript>());
    ASSERT_NE(hud().ChangeCharacterText, nullptr);
    EXPECT_EQ(hud().ChangeCharacterText->text, "0/3");
    EXPECT_TRUE(hud().ChangeCharacterText->gameObject().activeInHierarchy());
    EXPECT_EQ(hud().characterFaceImage->sizeDelta, platform::Vec2(60, 60));
    EXPECT_EQ(hud().characterFaceImage->anchoredPosition, platform::Vec2(0, 28));
    EXPECT_EQ(hud().gameProgress->fillAmount(), 0.0f);
    EXPECT_FALSE(hud().DailyQuestButton->gameObject().child(1)->activeSelf()) << "no badge";
    EXPECT_TRUE(hud().Panels->child(0)->activeSelf());
}

TEST_F(UIScriptTest, ThirdRewardedAdUnlocksAndSwitchesToTheShiba) {
    home.start();
    platform::AnalyticsClient::waitForStartupCheck();
    std::vector<std::string> events;
    for (int watched = 1; watched <= 3; ++watched) {
        // A press needs an ad that is ready, so each round waits up to 20 seconds for the next
        // one.
        ASSERT_TRUE(home.stepUntil([] { return AdMgr::Instance->IsRewardReady(); }, 20.0f))
            << "ad " << watched;
        home.click("ChangeCharacterButton");
        // Headless, the rewarded ad closes by itself and counts as watched.
        ASSERT_TRUE(
            home.stepUntil([&] { return UserData::Instance->changeCharacterCount == watched; }, 10.0f));
        // Events are gathered in every round, since the show, complete and switch events may fall
        // in different ones.
        for (auto& e : platform::AnalyticsClient::takeRecentEvents())
            events.push_back(e);
        // The third ad unlocks the character and hides the counter, so only 1/3 and 2/3 are
        // compared.
        if (watched < 3) {
            EXPECT_EQ(hud().ChangeCharacterText->text, std::to_string(watched) + "/3");
        }
    }
    EXPECT_TRUE(sent(events, "Reward_Skin_Show"));
    EXPECT_TRUE(sent(events, "Reward_Skin_Complete"));
    EXPECT_TRUE(sent(events, "Play_Shiba"));
    EXPECT_EQ(UserData::Instance->characterIndex, 1);
    EXPECT_FALSE(hud().ChangeCharacterText->gameObject().activeSelf());
    EXPECT_TRUE(hud().Characters->child(1)->activeSelf());
    EXPECT_FALSE(hud().Characters->child(0)->activeSelf());
    EXPECT_EQ(CharacterScript::Instance.get(), hud().Characters->child(1)->getComponent<CharacterScript>());
    EXPECT_EQ(hud().characterFaceImage->sizeDelta, platform::Vec2(100, 100));

    // From now on a press switches at once.
    world.stepSeconds(1.0f);
    home.click("ChangeCharacterButton");
    EXPECT_EQ(UserData::Instance->characterIndex, 0);
    EXPECT_TRUE(sent(platform::AnalyticsClient::takeRecentEvents(), "Play_Pug"));
}

TEST_F(UIScriptTest, RoomsWrapAroundBothWaysAndTheirPanelsFollow) {
    home.start();
    ASSERT_EQ(RoomsScript::roomIndex, 0);
    home.click("PreviousRoomButton");
    // One step back from room 0 lands on room 4, the last; the two steps forward then go from 4 to
    // 0 to 1.
    EXPECT_EQ(RoomsScript::roomIndex, 4);
    EXPECT_TRUE(hud().Panels->child(4)->activeSelf());
    EXPECT_FALSE(hud().Panels->child(0)->activeSelf());
    for (int i = 0; i < 2; ++i)
        home.click("NextRoomButton");
    EXPECT_EQ(RoomsScript::roomIndex, 1);
    EXPECT_TRUE(RoomsScript::Instance->gameObject().child(1)->activeSelf());
    EXPECT_FALSE(RoomsScript::Instance->gameObject().child(4)->activeSelf());
}

TEST_F(UIScriptTest, SleepingStartOpensTheBedroomWithItsPanel) {
    // The record has to be saved before the start, because the first room is chosen from it while
    // the home scene starts up.
    home.saveRecord([](UserData& d) { d.isSleeping = true; });
    home.start();
    EXPECT_EQ(RoomsScript::roomIndex, 3);
    EXPECT_FALSE(RoomsScript::Instance->gameObject().child(0)->activeSelf());
    EXPECT_TRUE(RoomsScript::Instance->gameObject().child(3)->activeSelf());
    EXPECT_TRUE(hud().Panels->child(3)->activeSelf());
    EXPECT_FALSE(hud().Panels->child(0)->activeSelf());
}

TEST_F(UIScriptTest, BarsFillAtOneBarPerSecondAndDropAtTheRoomChangeThatDecays) {
    home.start();
    UserData::UpdateUserData([] { UserData::Instance->eatingProgress(0.8f); });
    // Puts the bar at 0.2 while the record says 0.8. At 1.0 per second it stands near 0.5 after
    // 0.3 seconds; the remaining 0.3 fits into the next 0.5 seconds, and the bar stops at its
    // target.
    hud().eatingProgress->setFillAmount(0.2f);
    world.stepSeconds(0.3f);
    EXPECT_NEAR(hud().eatingProgress->fillAmount(), 0.5f, 0.03f);
    world.stepSeconds(0.5f);
    EXPECT_NEAR(hud().eatingProgress->fillAmount(), 0.8f, 0.02f);

    // Two hours (six periods) later the next room change applies the decay and the bar jumps down.
    world.clock().advance(platform::TimeSpan::fromHours(2));
    home.click("NextRoomButton");
    EXPECT_NEAR(UserData::Instance->eatingProgress(), 0.2f, 1e-5f);
    // Sliding down from 0.8 at one bar per second would take 0.6 seconds, so a match this close
    // right after the click shows that the bar was set directly.
    EXPECT_NEAR(hud().eatingProgress->fillAmount(), 0.2f, 1e-5f);
}

TEST_F(UIScriptTest, ACompletedQuestShowsTheBadgeUntilClaimed) {
    home.start();
    UserData::UpdateUserData([] { UserData::Instance->listDailyQuest[0].isCompleted = true; });
    // The badge is worked out per frame, so a step has to follow each change of the quest. It
    // shows while a quest is completed and its reward not yet received.
    world.engine().step();
    platform::GameObject* badge = hud().DailyQuestButton->gameObject().child(1);
    EXPECT_TRUE(badge->activeSelf());
    UserData::UpdateUserData([] { UserData::Instance->listDailyQuest[0].rewardReceived = true; });
    world.engine().step();
    EXPECT_FALSE(badge->activeSelf());
}

TEST_F(UIScriptTest, BusyPetDisablesNavigationButNotTheQuestButton) {
    home.start();
    // Locks the buttons directly instead of making the pet busy; the click is tried once while
    // locked and once after the release.
    hud().SetButtonsStatus(false);
    EXPECT_FALSE(hud().NextRoomButton->interactable);
    EXPECT_FALSE(hud().Progresses->child(2)->getComponent<platform::Button>()->interactable);
    EXPECT_TRUE(hud().DailyQuestButton->interactable);
    home.click("NextRoomButton");
    EXPECT_EQ(RoomsScript::roomIndex, 0) << "a disabled button takes no click";
    hud().SetButtonsStatus(true);
    home.click("NextRoomButton");
    EXPECT_EQ(RoomsScript::roomIndex, 1);
}

TEST_F(UIScriptTest, GuidePanelOpensAndClosesByItselfAfterFifteenSeconds) {
    home.start();
    home.click("GuideButton");
    EXPECT_TRUE(hud().showGuideTextPanel);
    world.stepSeconds(1.0f);
    EXPECT_GE(hud().GuideTextPanel->sizeDelta.y, 420.0f);
    // This makes 15.5 seconds since the click, past the limit. The flag drops first, and the panel
    // gets one more second to shrink to height 0.
    world.stepSeconds(14.5f);
    EXPECT_FALSE(hud().showGuideTextPanel);
    world.stepSeconds(1.0f);
    EXPECT_EQ(hud().GuideTextPanel->sizeDelta.y, 0.0f);
}

} // namespace
