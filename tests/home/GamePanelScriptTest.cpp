/*
 * Drives the game chooser inside a running home scene: clicks on named buttons go in, engine steps
 * let the camera flight and scene loads proceed, and the checks read static camera flags, the
 * player's record and the analytics events. SetUp builds the scene with those flags cleared and
 * drains the events, so later counts belong to the test alone. Opening takes several frames, so
 * tests that choose a game first wait in open() until the panel is active.
 */
#include "support/HomeScene.h"
#include "support/RecordMark.h"

#include "core/GameControllerScript.h"
#include "home/GamePanelScript.h"
#include "home/MenuCameraScript.h"
#include "home/UIScript.h"
#include "minigames/frame/MiniGameRules.h"
#include "platform/core/Scene.h"
#include "platform/render/Camera.h"
#include "platform/services/AnalyticsClient.h"
#include "platform/ui/Button.h"

#include <algorithm>

using testsupport::HomeScene;

namespace {

class GamePanelScriptTest : public ::testing::Test {
protected:
    testsupport::GameWorld world;
    HomeScene home{world};

    void SetUp() override {
        // Both flags are static and outlive a scene, so they are cleared before start(): a value
        // left by an earlier test would change how this home scene places its camera.
        GameControllerScript::moveCamera = GameControllerScript::isCameraInit = false;
        home.start();
        platform::AnalyticsClient::waitForStartupCheck();
        (void)platform::AnalyticsClient::takeRecentEvents();
    }
    void TearDown() override { UserData::Instance.reset(); }

    static GamePanelScript& chooser() { return *GamePanelScript::Instance; }
    static bool chooserShown() { return chooser().ChooseGamePanel->activeSelf(); }
    // Takes the events out of the client before counting, so each call covers only what was sent
    // since the last take, and events of other names are gone afterwards too.
    static int count(const std::string& name) {
        const auto events = platform::AnalyticsClient::takeRecentEvents();
        return static_cast<int>(std::count(events.begin(), events.end(), name));
    }
    // A failed ASSERT_TRUE returns from open() alone; the calling test carries on and reports its
    // own failures.
    void open() {
        home.click("PlayGamesButton");
        ASSERT_TRUE(home.stepUntil(chooserShown, 1.0f));
    }
};

TEST_F(GamePanelScriptTest, OpeningFliesToTheChooserAndClosingFliesBack) {
    ASSERT_TRUE(GamePanelScript::Instance);
    EXPECT_FALSE(chooserShown());
    home.click("PlayGamesButton");
    EXPECT_TRUE(GameControllerScript::moveCamera);
    EXPECT_FALSE(UIScript::Instance->NextRoomButton->interactable);
    EXPECT_TRUE(UIScript::Instance->DailyQuestButton->interactable);
    ASSERT_TRUE(home.stepUntil(chooserShown, 1.0f));
    EXPECT_TRUE(GameControllerScript::isCameraInit);
    const MenuCameraScript& flight = *platform::Camera::main()->gameObject().getComponent<MenuCameraScript>();
    EXPECT_EQ(platform::Camera::main()->transform().position(), flight.cameraTargetPosition);

    home.click("CloseButton");
    EXPECT_FALSE(chooserShown());
    EXPECT_FALSE(GameControllerScript::moveCamera);
    EXPECT_TRUE(UIScript::Instance->NextRoomButton->interactable);
    // The condition is never true, so this simply runs one second of frames: the panel hides at
    // once, but the camera needs time to fly back.
    home.stepUntil([] { return false; }, 1.0f);
    EXPECT_EQ(platform::Camera::main()->transform().position(), flight.cameraOriginalPosition);
}

TEST_F(GamePanelScriptTest, ChoosingAGameCompletesTheQuestSendsOneEventAndLoadsIt) {
    platform::SceneManager::registerScene("Jump", [](platform::Scene&) {});
    open();
    home.click("JumpButton");
    EXPECT_TRUE(UserData::Instance->listDailyQuest[3].isCompleted);
    EXPECT_EQ(count("Jump_Count"), 1);
    EXPECT_FALSE(GameControllerScript::moveCamera);
    EXPECT_TRUE(GameControllerScript::isCameraInit) << "kept, so the next home scene opens in place";
    EXPECT_EQ(platform::SceneManager::activeScene()->name(), "Jump");

    // Back home: the camera stays put and the chooser closed; choosing again still saves.
    platform::SceneManager::loadScene("Menu");
    home.stepUntil([] { return GamePanelScript::Instance.get() != nullptr; }, 1.0f);
    world.engine().step();
    EXPECT_FALSE(chooserShown());
    open();
    // Marked after the chooser is open, so that only a save made by the choice itself can replace
    // the record.
    const testsupport::RecordMark before;
    home.click("JumpButton");
    EXPECT_TRUE(before.replaced());
    EXPECT_TRUE(UserData::Instance->listDailyQuest[3].isCompleted);
}

TEST_F(GamePanelScriptTest, AGameWhoseSceneIsMissingLeavesEverythingAsItWas) {
    // A game whose scene this build lacks, whatever the catalogue holds today.
    MiniGameRules game = MiniGames::kTrain;
    game.scene = "NoSuchGameScene";
    game.countEvent = "NoSuchGame_Count";
    ASSERT_FALSE(platform::SceneManager::hasScene(std::string(game.scene)));
    open();
    const testsupport::RecordMark before;
    // Called directly because no button carries this made-up game. The choice has to be refused
    // before the save, the quest, the event and the camera flag are touched.
    chooser().chooseGame(game);
    world.engine().step();
    EXPECT_EQ(platform::SceneManager::activeScene()->name(), "Menu");
    EXPECT_FALSE(before.replaced());
    EXPECT_FALSE(UserData::Instance->listDailyQuest[3].isCompleted);
    EXPECT_EQ(count(std::string(game.countEvent)), 0);
    EXPECT_TRUE(chooserShown());
    EXPECT_TRUE(GameControllerScript::moveCamera);
}

TEST_F(GamePanelScriptTest, TwoChoicesInOneFrameStartOnlyTheFirst) {
    platform::SceneManager::registerScene("Jump", [](platform::Scene&) {});
    platform::SceneManager::registerScene("Run", [](platform::Scene&) {});
    open();
    // No engine step runs between the two calls, so the second choice arrives while the first
    // scene load is still pending.
    chooser().JumpButton->onClick.invoke();
    chooser().RunButton->onClick.invoke();
    world.engine().step();
    EXPECT_EQ(platform::SceneManager::activeScene()->name(), "Jump");
    EXPECT_EQ(count("Run_Count"), 0);
}

} // namespace
