/*
 * Boots the engine, loads the hide-and-seek scene and gives tests shortcuts into a match. SetUp
 * leaves the match waiting for its first tap; choose takes it into the countdown and playAs on to
 * the frame in which play begins. The accessors look their objects up at each call, so they still
 * work after a test has reloaded the scene.
 */
#pragma once
// The hide-and-seek scene as the chooser loads it, with the persistent components, and the
// steps of a match: the tutorial tap, a role, the countdown.

#include "support/HomeScene.h"
#include "support/MiniGameBoot.h"

#include "minigames/hideandseek/BotScript.h"
#include "minigames/hideandseek/HideAndSeekController.h"
#include "minigames/hideandseek/PlayerScript.h"
#include "minigames/hideandseek/SeekerScript.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "platform/input/Input.h"
#include "scenes/HideAndSeekScene.h"

#include <gtest/gtest.h>

#include <string>

class HideAndSeekFixture : public ::testing::Test {
protected:
    // Declared first because home and boot are built with a reference to it and are destroyed
    // before it.
    testsupport::GameWorld world;
    testsupport::HomeScene home{world};
    testsupport::MiniGameBoot boot{world};

    void SetUp() override {
        boot.start();
        // An empty menu gives a claimed match a scene to leave for.
        platform::SceneManager::registerScene("Menu", [](platform::Scene&) {});
        platform::SceneManager::registerScene("HideAndSeek", &HideAndSeekScene::build);
        ASSERT_TRUE(world.engine().loadSceneNow("HideAndSeek"));
        world.engine().step();
    }

    void TearDown() override {
        // Injected keys sit in static input state, so one that a test left held would steer the
        // pet in the next test.
        for (const char* key : {"left", "right", "up", "down"})
            platform::Input::injectKey(key, false);
    }

    static HideAndSeekController& controller() { return *HideAndSeekController::Instance; }
    static platform::GameObject& object(const std::string& path) {
        return testsupport::HomeScene::object(path);
    }
    static BotScript& bot(int i) { return *object("Bot" + std::to_string(i)).getComponent<BotScript>(); }
    static PlayerScript& pet() { return *object("Player").getComponent<PlayerScript>(); }
    static platform::GameObject& seekerObject() { return object("Seeker"); }

    /// The tutorial tap, then a role button.
    void choose(const std::string& role) {
        platform::Input::injectPress(platform::Vec2(540.0f, 1700.0f));
        world.engine().step();
        platform::Input::injectRelease();
        world.engine().step();
        home.click(role);
    }

    /// A role, then the countdown to its end.
    void playAs(const std::string& role) {
        choose(role);
        // The countdown lasts about 3 seconds, so 4 leave slack without hiding a match that hangs.
        ASSERT_TRUE(
            home.stepUntil([] { return HideAndSeekController::currentStatus == GameStatus::playing; }, 4.0f));
    }

    void step(int frames = 1) {
        for (int i = 0; i < frames; ++i)
            world.engine().step();
    }
};
