/*
 * Constructing the fixture does all the set-up, and its destructor undoes the engine, analytics
 * and data folder in turn. In between, a small Boot scene gets one frame, then the requested scene
 * replaces it and gets its first. Callers then advance the game frame by frame through tap and
 * stepSeconds.
 */
#pragma once
// A headless engine with the persistent components, ready to load a mini-game scene: the
// set-up the game-scene benchmarks share.

#include "ads/MediationAds.h"
#include "core/AudioManager.h"
#include "core/GameControllerScript.h"
#include "platform/clock/FixedClock.h"
#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "platform/input/Input.h"
#include "platform/random/Random.h"
#include "platform/services/AnalyticsClient.h"
#include "platform/storage/Resources.h"
#include "platform/storage/Storage.h"
#include "scenes/LoadingScene.h"
#include "scenes/SceneCatalog.h"

#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>

class TrainHideBench {
public:
    // The process id keeps runs in parallel processes out of each other's data folder.
    explicit TrainHideBench(const std::string& scene)
        : dir_(std::filesystem::temp_directory_path() /
               ("pawhouse-bench-" + scene + std::to_string(::getpid()))) {
        std::filesystem::create_directories(dir_);
        platform::Storage::setDataDirectory(dir_);
        platform::Resources::setRoot(PAWHOUSE_BENCH_ASSETS);
        // Clock and seed are fixed before the engine exists, so start-up code already sees the
        // repeatable values.
        platform::FixedClock::install(platform::DateTime::fromCivil(2026, 12, 23, 9, 0, 0));
        platform::Random::seed(7);
        engine_ = std::make_unique<platform::Engine>();
        MediationAds::install();
        SceneCatalog::registerAll();
        // Boot builds these objects directly, so no loading screen has to play out first.
        platform::SceneManager::registerScene("Boot", [](platform::Scene& s) {
            s.createObject("GameController").addComponent<GameControllerScript>();
            s.createObject("AudioManager").addComponent<AudioManager>();
            LoadingScene::buildAdManager(s);
        });
        engine_->loadSceneNow("Boot");
        engine_->step();
        engine_->loadSceneNow(scene);
        engine_->step();
    }
    ~TrainHideBench() {
        // Reset by hand because members outlive the destructor body: the engine must go while its
        // data folder still exists.
        engine_.reset();
        platform::AnalyticsClient::shutdown();
        // With an error code, a failed removal doesn't throw out of the destructor.
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }
    TrainHideBench(const TrainHideBench&) = delete;
    TrainHideBench& operator=(const TrainHideBench&) = delete;

    platform::Engine& engine() { return *engine_; }

    /// A press and a release in the middle of the lower screen, a frame each.
    void tap(platform::Vec2 at = platform::Vec2(540.0f, 1700.0f)) {
        platform::Input::injectPress(at);
        engine_->step();
        platform::Input::injectRelease();
        engine_->step();
    }

    void stepSeconds(float seconds) {
        // The frame count is cut to a whole number at 60 a second: 0.51 gives 30 frames, 0.01
        // none.
        for (int i = 0; i < static_cast<int>(seconds * 60.0f); ++i)
            engine_->step();
    }

private:
    std::filesystem::path dir_;
    std::unique_ptr<platform::Engine> engine_;
};
