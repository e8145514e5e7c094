// One headless frame of the flappy game in mid-run (logic, physics with the tubes' volumes,
// clouds; no rendering). The pet is held in the gap of the tube ahead, so tubes keep coming,
// points keep scoring and the run never ends. Budget: at most 1 ms (median).
// Run: build/bench_flappy_frame_bench (medians of 9 repetitions by default).

#include "BenchWorld.h"

#include "minigames/flappy/FlappyCharacter.h"
#include "minigames/flappy/TubeControllerScript.h"
#include "scenes/FlappyScene.h"

namespace {

class Flappy {
public:
    Flappy() {
        world_.bootGame("Flappy");
        pet_ = platform::SceneManager::find("FlappyCharacter")->getComponent<FlappyCharacter>();
        tubes_ = platform::SceneManager::find("TubeController");
        platform::Input::injectPress(platform::Vec2(540.0f, 960.0f));
        step();
        platform::Input::injectRelease();
        // Ten seconds in: a full screen of tubes and clouds.
        for (int i = 0; i < 600; ++i)
            step();
    }

    // One frame, with the pet set into the gap of the first tube not yet behind it.
    void step() {
        for (std::size_t i = 0; i < tubes_->childCount(); ++i) {
            const platform::Vec3 at = tubes_->child(i)->transform().position();
            if (at.x > FlappyScene::kPetX - 1.8f) {
                pet_->transform().setPosition(platform::Vec3(FlappyScene::kPetX, at.y, 0.0f));
                break;
            }
        }
        world_.engine().step();
    }
    [[nodiscard]] const FlappyCharacter& pet() const { return *pet_; }

private:
    BenchWorld world_{"flappy"};
    FlappyCharacter* pet_ = nullptr;
    platform::GameObject* tubes_ = nullptr;
};

void BM_FlappyFrame(benchmark::State& state) {
    Flappy game;
    for (auto _ : state)
        game.step();
    if (FlappyCharacter::isDead) state.SkipWithError("the run ended; the frame measured is not mid-run");
    state.counters["score"] = game.pet().score;
}
BENCHMARK(BM_FlappyFrame)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) { return benchMain(argc, argv); }
