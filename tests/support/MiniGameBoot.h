#pragma once
// The three persistent components as the loading scene makes them (controller, sound registry,
// ad manager with an adapter the test drives), for tests that then load a game scene directly.

#include "support/GameWorld.h"
#include "support/StubAd.h"

#include "ads/AdMgr.h"
#include "core/AudioManager.h"
#include "core/GameControllerScript.h"
#include "core/UserData.h"
#include "core/UserDataJson.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "scenes/LoadingScene.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace testsupport {

class MiniGameBoot {
public:
    explicit MiniGameBoot(GameWorld& world) : world_(world) {
        AdMgr::adapterFactory = [this] {
            auto ad = std::make_unique<StubAd>(AdReadiness{true, true, false});
            ads_ = ad.get();
            return ad;
        };
    }
    ~MiniGameBoot() {
        AdMgr::adapterFactory = nullptr;
        UserData::Instance.reset();
    }
    MiniGameBoot(const MiniGameBoot&) = delete;
    MiniGameBoot& operator=(const MiniGameBoot&) = delete;

    /// Writes a saved record first, so the game starts from it.
    static void saveRecord(const std::function<void(UserData&)>& tweak) {
        UserData d;
        tweak(d);
        std::ofstream(UserData::filePath()) << UserDataJson::serialise(d);
    }

    /// Makes the persistent components; the events they send on the way are dropped.
    void start() {
        platform::SceneManager::registerScene("Boot", [](platform::Scene& s) {
            s.createObject("GameController").addComponent<GameControllerScript>();
            s.createObject("AudioManager").addComponent<AudioManager>();
            LoadingScene::buildAdManager(s);
        });
        ASSERT_TRUE(world_.engine().loadSceneNow("Boot"));
        platform::AnalyticsClient::waitForStartupCheck();
        world_.engine().step();
        platform::AnalyticsClient::takeRecentEvents();
    }

    [[nodiscard]] StubAd& ads() const { return *ads_; }
    [[nodiscard]] static UserData& record() { return *UserData::Instance; }
    /// The analytics events sent since the previous call.
    [[nodiscard]] static std::vector<std::string> events() {
        return platform::AnalyticsClient::takeRecentEvents();
    }
    /// The source of a sound, or nullptr.
    [[nodiscard]] static platform::AudioSource* sound(const std::string& name) {
        for (const auto& s : AudioManager::Instance->sounds)
            if (s.name == name) return s.source;
        return nullptr;
    }
    [[nodiscard]] static bool playing(const std::string& name) {
        platform::AudioSource* s = sound(name);
        return s && s->isPlaying();
    }
    [[nodiscard]] static std::string sceneName() {
        platform::Scene* s = platform::SceneManager::activeScene();
        return s ? s->name() : "";
    }

private:
    GameWorld& world_;
    StubAd* ads_ = nullptr;
};

} // namespace testsupport
