// One headless frame of the jump and the runner game in mid-run (logic, physics, animation; no
// rendering). A run that ends is started again outside the timing; the jump game keeps its start
// ground, so its runs end only on a long fall.
// Run: build/bench_minigame_frame_bench (medians of 9 repetitions by default).

#include "ads/MediationAds.h"
#include "minigames/jump/JumpCharacterScript.h"
#include "minigames/runner/RunnerScript.h"
#include "platform/clock/FixedClock.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/input/Input.h"
#include "platform/random/Random.h"
#include "platform/services/AnalyticsClient.h"
#include "platform/storage/Resources.h"
#include "platform/storage/Storage.h"
#include "scenes/SceneCatalog.h"
#include "scenes/jump/StartGround.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <functional>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

// A game scene reached the way the player reaches it, on a private data folder.
class Game {
public:
    explicit Game(std::string scene)
        : scene_(std::move(scene)), dir_(std::filesystem::temp_directory_path() /
                                         ("pawhouse-bench-minigame-" + std::to_string(::getpid()))) {
        std::filesystem::create_directories(dir_);
        platform::Storage::setDataDirectory(dir_);
        platform::Resources::setRoot(PAWHOUSE_BENCH_ASSETS);
        platform::FixedClock::install(platform::DateTime::fromCivil(2026, 12, 23, 9, 0, 0));
        platform::Random::seed(7);
        engine_ = std::make_unique<platform::Engine>();
        MediationAds::install();
        SceneCatalog::registerAll();
        engine_->loadSceneNow(SceneCatalog::kFirstScene);
        for (int i = 0; i < 600 && platform::SceneManager::activeScene()->name() != "Menu"; ++i)
            engine_->step();
    }
    ~Game() {
        engine_.reset();
        platform::AnalyticsClient::shutdown();
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }

    /// Loads the game, taps to start and plays `seconds` with the finger on one side.
    void startRun(float seconds) {
        platform::Input::injectRelease();
        engine_->loadSceneNow(scene_);
        engine_->step();
        if (platform::GameObject* ground = platform::SceneManager::find("Ground"))
            if (auto* pad = ground->getComponent<StartGround>()) pad->setEnabled(false);
        platform::Input::injectPress(platform::Vec2(700.0f, 900.0f));
        for (int i = 0; i < static_cast<int>(seconds * 60.0f); ++i)
            step();
    }

    /// One frame; a held finger sways slowly from side to side.
    void step() {
        ++frame_;
        const float x = (frame_ / 90) % 2 == 0 ? 300.0f : 780.0f;
        platform::Input::injectMove(platform::Vec2(x + static_cast<float>(frame_ % 90), 900.0f));
        engine_->step();
    }

private:
    std::string scene_;
    std::filesystem::path dir_;
    std::unique_ptr<platform::Engine> engine_;
    int frame_ = 0;
};

void runFrames(benchmark::State& state, const std::string& scene, const std::function<bool()>& ended) {
    Game game(scene);
    game.startRun(3.0f);
    int restarts = 0;
    for (auto _ : state) {
        game.step();
        if (ended()) {
            state.PauseTiming();
            game.startRun(1.0f);
            ++restarts;
            state.ResumeTiming();
        }
    }
    state.counters["restarts"] = restarts;
}

void BM_JumpFrame(benchmark::State& state) {
    runFrames(state, "Jump", [] { return JumpCharacterScript::isDead; });
}
BENCHMARK(BM_JumpFrame)->Unit(benchmark::kMicrosecond);

void BM_RunFrame(benchmark::State& state) {
    runFrames(state, "Run", [] { return RunnerScript::isDead; });
}
BENCHMARK(BM_RunFrame)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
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
