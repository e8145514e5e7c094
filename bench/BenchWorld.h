#pragma once
// What the game benchmarks share: a headless engine on a private data folder with the generated
// assets, a fixed clock and a seeded random source, booted into the home scene or straight into
// a game scene; and a main() that reports medians of 9 repetitions unless told otherwise.

#include "ads/MediationAds.h"
#include "platform/clock/FixedClock.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/input/Input.h"
#include "platform/random/Random.h"
#include "platform/services/AnalyticsClient.h"
#include "platform/storage/Resources.h"
#include "platform/storage/Storage.h"
#include "platform/ui/UiHelpers.h"
#include "scenes/SceneCatalog.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

class BenchWorld {
public:
    /// A fresh data folder named after the benchmark; the engine starts with `bootHome` or `bootGame`,
    /// so a benchmark can write a save file first.
    explicit BenchWorld(const std::string& name,
                        platform::DateTime clock = platform::DateTime::fromCivil(2026, 12, 23, 9, 0, 0))
        : dir_(std::filesystem::temp_directory_path() /
               ("pawhouse-bench-" + name + "-" + std::to_string(::getpid()))) {
        std::filesystem::create_directories(dir_);
        platform::Storage::setDataDirectory(dir_);
        platform::Resources::setRoot(PAWHOUSE_BENCH_ASSETS);
        platform::FixedClock::install(clock);
        platform::Random::seed(7);
    }
    ~BenchWorld() {
        engine_.reset();
        platform::AnalyticsClient::shutdown();
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }
    BenchWorld(const BenchWorld&) = delete;
    BenchWorld& operator=(const BenchWorld&) = delete;

    /// Through the loading screen into the home scene, then `settleFrames` more frames.
    void bootHome(int settleFrames = 0) {
        start();
        for (int i = 0; i < 600 && platform::SceneManager::activeScene()->name() != "Menu"; ++i)
            engine_->step();
        steps(settleFrames);
    }
    /// The loading scene makes the process-wide components; then straight into `scene`.
    void bootGame(const std::string& scene) {
        start();
        engine_->step();
        engine_->loadSceneNow(scene);
        engine_->step();
    }

    [[nodiscard]] platform::Engine& engine() { return *engine_; }

    void steps(int frames) {
        for (int i = 0; i < frames; ++i)
            engine_->step();
    }
    void stepSeconds(float seconds) { steps(static_cast<int>(seconds * 60.0f)); }
    /// A press and a release, a frame each (by default in the middle of the lower screen).
    void tap(platform::Vec2 at = platform::Vec2(540.0f, 1700.0f)) {
        platform::Input::injectPress(at);
        engine_->step();
        platform::Input::injectRelease();
        engine_->step();
    }
    /// A press held on the centre of the active object of that name, and one frame.
    void pressOn(const std::string& name) {
        if (platform::GameObject* o = platform::SceneManager::find(name, true))
            if (auto at = platform::UiHelpers::screenCentreOf(*o)) platform::Input::injectPress(*at);
        engine_->step();
    }
    /// pressOn, then the release and one more frame.
    void click(const std::string& name) {
        pressOn(name);
        platform::Input::injectRelease();
        engine_->step();
    }

private:
    void start() {
        engine_ = std::make_unique<platform::Engine>();
        MediationAds::install();
        SceneCatalog::registerAll();
        engine_->loadSceneNow(SceneCatalog::kFirstScene);
    }

    std::filesystem::path dir_;
    std::unique_ptr<platform::Engine> engine_;
};

/// Runs the registered benchmarks; medians of 9 repetitions unless the command line asks otherwise.
inline int benchMain(int argc, char** argv) {
    std::vector<char*> args(argv, argv + argc);
    std::string repetitions = "--benchmark_repetitions=9";
    std::string aggregates = "--benchmark_report_aggregates_only=true";
    bool given = false;
    for (char* a : args)
        given = given || std::string(a).rfind("--benchmark_repetitions", 0) == 0;
    if (!given) {
        args.push_back(repetitions.data());
        args.push_back(aggregates.data());
    }
    int count = static_cast<int>(args.size());
    benchmark::Initialize(&count, args.data());
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
