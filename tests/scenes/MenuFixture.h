#pragma once
// The home scene as the game builds it: "Loading" brings the three persistent components,
// then the real "Menu" builder runs. Ads come from an adapter that never has one ready, so
// every completion runs at once and no overlay covers the screen.

#include "support/GameWorld.h"
#include "support/SavedRecord.h"
#include "support/StubAd.h"

#include "ads/AdMgr.h"
#include "core/GameControllerScript.h"
#include "core/UserData.h"
#include "home/RoomsScript.h"
#include "home/UIScript.h"
#include "pet/CharacterAnimatorScript.h"
#include "pet/CharacterScript.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/input/Input.h"
#include "platform/ui/UiHelpers.h"
#include "scenes/SceneCatalog.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

namespace scenetest {

using namespace platform;

class MenuFixture : public ::testing::Test {
protected:
    testsupport::GameWorld world;

    void SetUp() override {
        CharacterScript::isTransforming = CharacterScript::isToilet = CharacterScript::isEating =
            CharacterScript::isLooking = false;
        CharacterAnimatorScript::isMoving = false;
        GameControllerScript::moveCamera = false;
        GameControllerScript::isCameraInit = false;
        testsupport::StubAd::install(); // nothing ever ready
    }

    void TearDown() override {
        AdMgr::adapterFactory = nullptr;
        UserData::Instance.reset();
    }

    /// Writes the save file the game will load: a first-run record changed by `tweak`.
    static void saveRecord(const std::function<void(UserData&)>& tweak) { testsupport::saveRecord(tweak); }

    /// Starts the game as the program does and enters the home scene; runs its first frame.
    void loadMenu() {
        SceneCatalog::registerAll();
        ASSERT_TRUE(world.engine().loadSceneNow(SceneCatalog::kFirstScene));
        ASSERT_TRUE(world.engine().loadSceneNow("Menu"));
        step();
    }

    void step(int frames = 1) {
        for (int i = 0; i < frames; ++i)
            world.engine().step();
    }

    void stepSeconds(float seconds) { world.stepSeconds(seconds); }

    [[nodiscard]] static GameObject* find(const std::string& path) { return SceneManager::find(path); }

    /// Finds an object that must exist.
    [[nodiscard]] static GameObject& object(const std::string& path) {
        GameObject* o = SceneManager::find(path);
        if (!o) throw std::runtime_error("no object " + path);
        return *o;
    }

    /// Presses and releases a finger at the centre of the first active object of that name,
    /// as the script verb "click" does.
    void click(const std::string& path) {
        GameObject* target = SceneManager::find(path, true);
        ASSERT_NE(target, nullptr) << path;
        const std::optional<Vec2> at = UiHelpers::screenCentreOf(*target);
        ASSERT_TRUE(at.has_value()) << path;
        Input::injectPress(*at);
        step();
        Input::injectRelease();
        step();
    }

    [[nodiscard]] static UserData& record() { return *UserData::Instance; }
    [[nodiscard]] static GameObject& skin(int index) {
        return *UIScript::Instance->Characters->child(static_cast<std::size_t>(index));
    }
};

} // namespace scenetest
