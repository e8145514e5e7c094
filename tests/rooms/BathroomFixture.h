#pragma once
// The home scene opened in the bathroom, with the pointer moved over the pet by world points.

#include "support/HomeScene.h"

#include "core/GameControllerScript.h"
#include "home/RoomsScript.h"
#include "pet/CharacterScript.h"
#include "platform/core/SceneManager.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/services/AnalyticsClient.h"
#include "platform/ui/UiHelpers.h"
#include "rooms/WashPanelScript.h"

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

class BathroomFixture : public ::testing::Test {
protected:
    testsupport::GameWorld world;
    testsupport::HomeScene home{world};

    void TearDown() override {
        WashPanelScript::isWatering = false;
        WashPanelScript::isSoaping = false;
        CharacterScript::isToilet = false;
        UserData::Instance.reset();
        GameControllerScript::Instance.reset();
    }

    /// Starts from a record changed by `tweak` and walks to the bathroom by its need bar.
    void openBathroom(const std::function<void(UserData&)>& tweak = [](UserData&) {}) {
        home.saveRecord(tweak);
        home.start();
        home.click("WashBar");
        world.engine().step();
        ASSERT_EQ(RoomsScript::roomIndex, 2);
        ASSERT_TRUE(WashPanelScript::Instance) << "the bathroom registers at its first frame";
        platform::AnalyticsClient::waitForStartupCheck();
        (void)platform::AnalyticsClient::takeRecentEvents();
    }

    static float wash() { return UserData::Instance->washProgress(); }

    /// Screen pixels of a point in front of the pet, `height` above its feet.
    static platform::Vec2 onPet(float height, float side = 0.0f) {
        const platform::Vec3 feet = CharacterScript::Instance->transform().position();
        const platform::Vec3 s =
            platform::Camera::main()->worldToScreenPoint(feet + platform::Vec3(side, height, -1.5f));
        return {s.x, s.y};
    }
    /// A point of the screen where the pointer ray finds neither pet nor bubble.
    static platform::Vec2 offPet() { return {100.0f, 1300.0f}; }

    /// Presses on a widget and keeps the pointer down.
    void pressOn(const std::string& path) {
        std::optional<platform::Vec2> at = platform::UiHelpers::screenCentreOf(home.object(path));
        ASSERT_TRUE(at) << path;
        platform::Input::injectPress(*at);
        world.engine().step();
    }
    void moveTo(platform::Vec2 at, float dt = platform::Engine::kHeadlessDeltaTime) {
        platform::Input::injectMove(at);
        world.engine().step(dt);
    }
    void release() {
        platform::Input::injectRelease();
        world.engine().step();
    }

    /// The bubbles alive at the end of the last frame.
    std::vector<platform::GameObject*> bubbles() const {
        std::vector<platform::GameObject*> out;
        for (std::size_t i = 0; i < room().Soaps->childCount(); ++i)
            if (platform::GameObject* b = room().Soaps->child(i); !b->isDestroyPending()) out.push_back(b);
        return out;
    }
    WashPanelScript& room() const { return *WashPanelScript::Instance; }

    /// The dirt spots on show and whether the flies circle the pet.
    static int dirtShown() {
        int n = 0;
        for (platform::GameObject* d : CharacterScript::Instance->Dirts)
            n += d->activeSelf() ? 1 : 0;
        return n;
    }
    static bool flies() { return CharacterScript::Instance->FlyParticle->activeSelf(); }

    static int count(const std::vector<std::string>& events, const std::string& name) {
        return static_cast<int>(std::count(events.begin(), events.end(), name));
    }
};
