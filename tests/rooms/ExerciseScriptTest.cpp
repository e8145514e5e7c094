/*
 * Drives the gym through the real home scene with button clicks, then checks the outcome in the
 * live user record, the saved file, the pet's animation state and the analytics log. Each test
 * shapes a saved record if it needs one, enters the gym through the fitness bar and presses dance
 * or lift buttons. The locked dances add a rewarded ad between the press and the unlock, so those
 * tests wait for an ad to be ready first. The singletons and a static flag outlive a scene and are
 * reset after each test.
 */
#include "support/HomeScene.h"

#include "ads/AdMgr.h"
#include "core/GameControllerScript.h"
#include "pet/CharacterAnimatorScript.h"
#include "pet/CharacterScript.h"
#include "platform/services/AnalyticsClient.h"
#include "platform/services/HouseAdNetwork.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "rooms/ExerciseScript.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>
#include <iterator>

using testsupport::HomeScene;

namespace {

class ExerciseScriptTest : public ::testing::Test {
protected:
    testsupport::GameWorld world;
    // Built from the world, so the world has to be declared first: it is then constructed before
    // the scene and destroyed after it.
    HomeScene home{world};

    void TearDown() override {
        // A static flag survives the fixture, and a dance left running here would make the next
        // test's "does not dance" checks fail.
        CharacterAnimatorScript::isMoving = false;
        UserData::Instance.reset();
        GameControllerScript::Instance.reset();
    }

    // Reads the whole file from disk, so a test sees what was really saved and not just what the
    // record holds in memory.
    static std::string savedFile() {
        std::ifstream in(UserData::filePath());
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    // The check reports a missing gym but does not stop the test before the dereference, so call
    // this only once the gym has started.
    static ExerciseScript& gym() {
        EXPECT_TRUE(ExerciseScript::Instance);
        return *ExerciseScript::Instance;
    }
    // Both signs must agree: the button's second child is shown and its image is faded to exactly
    // the locked alpha.
    static bool locked(const platform::Button& button) {
        return button.gameObject().child(1)->activeSelf() &&
               button.image()->color.a == ExerciseScript::kLockedAlpha;
    }
    // Goes to the gym with the analytics log emptied.
    void enterGym() {
        home.start();
        home.click("FitnessBar");
        world.engine().step(); // the room's first frame
        // The startup check is waited for before the log is emptied, so that anything it logs is
        // dropped as well.
        platform::AnalyticsClient::waitForStartupCheck();
        (void)platform::AnalyticsClient::takeRecentEvents();
    }
};

TEST_F(ExerciseScriptTest, FitnessRisesWhileBelowFullAndTheMovesGoOnAfter) {
    home.saveRecord([](UserData& d) { d.ExerciseProgress = 0.9f; });
    enterGym();
    home.click("DanceButton");
    EXPECT_EQ(UserData::Instance->exerciseProgress(), 1.0f);
    EXPECT_TRUE(UserData::Instance->listDailyQuest[1].isCompleted) << "Exercise once";
    EXPECT_TRUE(CharacterAnimatorScript::isMoving);
    EXPECT_EQ(CharacterScript::currentDanceAnimation(), "Dance_Animation");

    // Full: the next moves still play, but nothing is saved.
    world.clock().advance(platform::TimeSpan::fromMinutes(1));
    // The clock has moved a minute, so even a save with unchanged progress would show up as a
    // different time in the file.
    const std::string before = savedFile();
    home.click("Dance0Button");
    EXPECT_EQ(CharacterScript::currentDanceAnimation(), "Dance_Animation_0");
    home.click("LiftButton");
    EXPECT_TRUE(CharacterScript::currentDanceAnimation().starts_with("Lift_Animation"));
    EXPECT_EQ(savedFile(), before);
}

TEST_F(ExerciseScriptTest, TheLiftGivesMoreAndIsClampedAtFull) {
    // From 0.85 the lift has to add at least 0.15 to reach full, and the exact 1.0 shows that any
    // excess is cut off.
    home.saveRecord([](UserData& d) { d.ExerciseProgress = 0.85f; });
    enterGym();
    home.click("LiftButton");
    EXPECT_EQ(UserData::Instance->exerciseProgress(), 1.0f);
    const std::vector<std::string> events = platform::AnalyticsClient::takeRecentEvents();
    EXPECT_NE(std::find(events.begin(), events.end(), "Dance2_Count"), events.end());
}

TEST_F(ExerciseScriptTest, LockedDanceIsUnlockedForGoodByAPayingRewardedAd) {
    enterGym();
    ASSERT_TRUE(locked(*gym().Dance1Button));
    ASSERT_TRUE(locked(*gym().Dance2Button));

    // Locked, a press asks for an ad and dances nothing.
    ASSERT_TRUE(home.stepUntil([] { return AdMgr::Instance->IsRewardReady(); }, 20.0f));
    home.click("Dance1Button");
    EXPECT_FALSE(CharacterAnimatorScript::isMoving);
    // Headless, the rewarded ad closes by itself and pays.
    ASSERT_TRUE(home.stepUntil([] { return UserData::Instance->isDance1Unlock; }, 20.0f));
    EXPECT_FALSE(locked(*gym().Dance1Button));
    // Unlocking restores full opacity and plain white, not just some alpha other than the locked
    // one.
    EXPECT_EQ(gym().Dance1Button->image()->color, platform::Color(1.0f));
    // One paid ad unlocks the dance that was pressed and leaves the other as it was, in the scene
    // and in the file.
    EXPECT_TRUE(locked(*gym().Dance2Button));
    EXPECT_EQ(nlohmann::json::parse(savedFile())["isDance1Unlock"], true);
    EXPECT_EQ(nlohmann::json::parse(savedFile())["isDance2Unlock"], false);

    (void)platform::AnalyticsClient::takeRecentEvents();
    home.click("Dance1Button");
    EXPECT_EQ(CharacterScript::currentDanceAnimation(), "Dance_Animation_1");
    std::vector<std::string> events = platform::AnalyticsClient::takeRecentEvents();
    std::erase_if(events, [](const std::string& e) { return !e.starts_with("Dance"); });
    // Comparing the whole filtered list checks the order too, and that one press sends each of the
    // two events once.
    EXPECT_EQ(events, (std::vector<std::string>{"Dance1_Count", "Dance4_Count"}));

    // The unlock holds when the room comes back, with one dance per press.
    home.click("NextRoomButton");
    home.click("PreviousRoomButton");
    EXPECT_FALSE(locked(*gym().Dance1Button));
    (void)platform::AnalyticsClient::takeRecentEvents();
    home.click("Dance1Button");
    events = platform::AnalyticsClient::takeRecentEvents();
    // A second count here would mean that coming back to the room had hooked the button up twice.
    EXPECT_EQ(std::count(events.begin(), events.end(), "Dance4_Count"), 1);
}

TEST_F(ExerciseScriptTest, AnAdClosedBeforeItsRewardLeavesTheDanceLocked) {
    enterGym();
    ASSERT_TRUE(home.stepUntil([] { return AdMgr::Instance->IsRewardReady(); }, 20.0f));
    platform::HouseAdNetwork& net = platform::HouseAdNetwork::of(world.engine());
    home.click("Dance2Button");
    // The ad has to be on screen before its close button can be pressed.
    ASSERT_TRUE(home.stepUntil([&] { return net.currentOverlay().has_value(); }, 2.0f));
    net.pressClose();
    // Six more seconds leave time for a reward that arrives late, so the checks below do not pass
    // merely by being early.
    world.stepSeconds(6.0f);
    EXPECT_FALSE(UserData::Instance->isDance2Unlock);
    EXPECT_EQ(nlohmann::json::parse(savedFile())["isDance2Unlock"], false);
    EXPECT_TRUE(locked(*gym().Dance2Button));

    // Still locked: the next press asks for an ad again and does not dance.
    ASSERT_TRUE(home.stepUntil([] { return AdMgr::Instance->IsRewardReady(); }, 20.0f));
    (void)platform::AnalyticsClient::takeRecentEvents();
    home.click("Dance2Button");
    EXPECT_FALSE(CharacterAnimatorScript::isMoving);
    const std::vector<std::string> events = platform::AnalyticsClient::takeRecentEvents();
    EXPECT_NE(std::find(events.begin(), events.end(), "Reward_Ads_Request"), events.end());
    EXPECT_EQ(std::find(events.begin(), events.end(), "Dance5_Count"), events.end());
}

// The ad was watched to the end: the unlock is kept even when the gym is gone by then.
TEST_F(ExerciseScriptTest, AnUnlockPaidAfterTheGymIsGoneIsStillSaved) {
    enterGym();
    ASSERT_TRUE(home.stepUntil([] { return AdMgr::Instance->IsRewardReady(); }, 20.0f));
    platform::HouseAdNetwork& net = platform::HouseAdNetwork::of(world.engine());
    home.click("Dance1Button");
    ASSERT_TRUE(home.stepUntil([&] { return net.currentOverlay().has_value(); }, 2.0f));
    platform::SceneManager::loadScene("Menu");
    world.engine().step();
    // Looks at the user record and not at the gym, which went away with the home scene while the
    // ad was still showing.
    ASSERT_TRUE(home.stepUntil([] { return UserData::Instance->isDance1Unlock; }, 20.0f));
    EXPECT_EQ(nlohmann::json::parse(savedFile())["isDance1Unlock"], true);
}

} // namespace
