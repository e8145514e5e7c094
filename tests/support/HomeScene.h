#pragma once
// Starts the game the way the program does (Loading, then Menu) and presses widgets by name.

#include "support/GameWorld.h"
#include "support/SavedRecord.h"

#include "ads/MediationAds.h"
#include "core/UserData.h"
#include "core/UserDataJson.h"
#include "platform/core/SceneManager.h"
#include "platform/input/Input.h"
#include "platform/ui/UiHelpers.h"
#include "scenes/SceneCatalog.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>

namespace testsupport {

class HomeScene {
public:
    explicit HomeScene(GameWorld& world) : world_(world) { MediationAds::install(); }

    /// Writes a saved record first, so the game starts from it.
    static void saveRecord(const std::function<void(UserData&)>& tweak) { testsupport::saveRecord(tweak); }

    /// Boots through the loading screen until the home scene runs.
    void start() {
        SceneCatalog::registerAll();
        ASSERT_TRUE(world_.engine().loadSceneNow(SceneCatalog::kFirstScene));
        for (int i = 0; i < 60 * 10 && !inMenu(); ++i)
            world_.engine().step();
        ASSERT_TRUE(inMenu()) << "the loading screen never left";
        world_.engine().step();
    }

    [[nodiscard]] static bool inMenu() {
        platform::Scene* s = platform::SceneManager::activeScene();
        return s && s->name() == "Menu";
    }

    /// The first object of that name or path, active or not.
    [[nodiscard]] static platform::GameObject& object(const std::string& path) {
        platform::GameObject* o = platform::SceneManager::find(path);
        if (!o) ADD_FAILURE() << "no object " << path;
        return *o;
    }

    /// Presses and releases at the centre of an active widget, a frame apart.
    void click(const std::string& path) {
        platform::GameObject* o = platform::SceneManager::find(path, true);
        ASSERT_NE(o, nullptr) << "no active " << path;
        std::optional<platform::Vec2> at = platform::UiHelpers::screenCentreOf(*o);
        ASSERT_TRUE(at) << path << " is not on screen";
        platform::Input::injectPress(*at);
        world_.engine().step();
        platform::Input::injectRelease();
        world_.engine().step();
    }

    /// Presses at the centre of `from`, moves in a straight line to the centre of `to` over
    /// `frames` frames and releases on the next one (3D objects seen through the main camera).
    void drag(const std::string& from, const std::string& to, int frames = 20) {
        platform::GameObject* a = platform::SceneManager::find(from, true);
        platform::GameObject* b = platform::SceneManager::find(to, true);
        ASSERT_TRUE(a && b) << "no active " << (a ? to : from);
        std::optional<platform::Vec2> start = platform::UiHelpers::screenCentreOf(*a);
        std::optional<platform::Vec2> end = platform::UiHelpers::screenCentreOf(*b);
        ASSERT_TRUE(start && end) << from << " or " << to << " is not on screen";
        platform::Input::injectPress(*start);
        world_.engine().step();
        for (int k = 1; k <= frames; ++k) {
            platform::Input::injectMove(*start + (*end - *start) *
                                                     (static_cast<float>(k) / static_cast<float>(frames)));
            world_.engine().step();
        }
        platform::Input::injectRelease();
        world_.engine().step();
    }

    /// Steps until `done` holds or `seconds` of game time pass; returns whether it held.
    bool stepUntil(const std::function<bool()>& done, float seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60.0f); ++i) {
            if (done()) return true;
            world_.engine().step();
        }
        return done();
    }

private:
    GameWorld& world_;
};

} // namespace testsupport
