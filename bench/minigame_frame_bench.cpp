// One headless frame of the jump and the runner game in mid-run (logic, physics, animation; no
// rendering). A run that ends is started again outside the timing; the jump game keeps its start
// ground, so its runs end only on a long fall.
// Run: build/bench_minigame_frame_bench (medians of 9 repetitions by default).

#include "BenchWorld.h"

#include "minigames/jump/JumpCharacterScript.h"
#include "minigames/runner/RunnerScript.h"
#include "scenes/jump/StartGround.h"

#include <functional>

namespace {

// A game scene reached the way the player reaches it, on a private data folder.
class Game {
public:
    explicit Game(std::string scene) : scene_(std::move(scene)) { world_.bootHome(); }

    /// Loads the game, taps to start and plays `seconds` with the finger on one side.
    void startRun(float seconds) {
        platform::Input::injectRelease();
        world_.engine().loadSceneNow(scene_);
        world_.engine().step();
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
        world_.engine().step();
    }

private:
    BenchWorld world_{"minigame"};
    std::string scene_;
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

int main(int argc, char** argv) { return benchMain(argc, argv); }
