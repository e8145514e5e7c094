// One headless frame (logic, physics, animation; no rendering) of the train game and of hide
// and seek, each in the middle of a run.
// Run: build/bench_train_hide_frame_bench

#include "BenchWorld.h"

#include "minigames/hideandseek/HideAndSeekController.h"
#include "minigames/train/TrackController.h"
#include "minigames/train/TrainScript.h"
#include "platform/ui/UiHelpers.h"

#include <benchmark/benchmark.h>

namespace {

void BM_TrainFrame(benchmark::State& state) {
    BenchWorld bench("train");
    bench.bootGame("Train");
    // No obstacles: the run goes on for as long as the benchmark wants frames.
    platform::SceneManager::find("TrackController")->getComponent<TrackController>()->Obstacle = nullptr;
    bench.tap();
    bench.stepSeconds(5.0f);
    for (auto _ : state)
        bench.engine().step();
    state.counters["running"] = TrainScript::isStartGame && !TrainScript::isDead ? 1.0 : 0.0;
    state.counters["x"] = platform::SceneManager::find("Train")->transform().position().x;
}
BENCHMARK(BM_TrainFrame)->Unit(benchmark::kMicrosecond);

void BM_HideAndSeekFrame(benchmark::State& state) {
    BenchWorld bench("hideandseek");
    bench.bootGame("HideAndSeek");
    bench.tap();
    platform::GameObject* hide = platform::SceneManager::find("HideButton", true);
    bench.tap(*platform::UiHelpers::screenCentreOf(*hide));
    // The seeker never finds the pet, so the match goes on while it hunts the bots.
    platform::SceneManager::find("Player")->layer = 0;
    bench.stepSeconds(5.0f);
    for (auto _ : state) {
        // Nor do the clock and the catches ever end it.
        HideAndSeekController::Instance->currentPlayTime = HideAndSeekController::kPlayTime;
        HideAndSeekController::numOfDeadPlayers = 0;
        bench.engine().step();
    }
    state.counters["playing"] = HideAndSeekController::currentStatus == GameStatus::playing ? 1.0 : 0.0;
}
BENCHMARK(BM_HideAndSeekFrame)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
