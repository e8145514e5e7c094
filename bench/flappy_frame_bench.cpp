// One headless frame of the flappy game in mid-run (logic, physics with the tubes' volumes,
// clouds; no rendering). The pet is held in the gap of the tube ahead, so tubes keep coming,
// points keep scoring and the run never ends. Budget: at most 1 ms (median).
// Run: build/bench_flappy_frame_bench (medians of 9 repetitions by default).

#include "ads/MediationAds.h"
#include "minigames/flappy/FlappyCharacter.h"
#include "minigames/flappy/TubeControllerScript.h"
#include "platform/clock/FixedClock.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/input/Input.h"
#include "platform/random/Random.h"
#include "platform/services/AnalyticsClient.h"
#include "platform/storage/Resources.h"
#include "platform/storage/Storage.h"
#include "scenes/FlappyScene.h"
#include "scenes/SceneCatalog.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

class Flappy {
public:
    Flappy()
        : dir_(std::filesystem::temp_directory_path() /
               ("pawhouse-bench-flappy-" + std::to_string(::getpid()))) {
        std::filesystem::create_directories(dir_);
        platform::Storage::setDataDirectory(dir_);
        platform::Resources::setRoot(PAWHOUSE_BENCH_ASSETS);
        platform::FixedClock::install(platform::DateTime::fromCivil(2026, 12, 23, 9, 0, 0));
        platform::Random::seed(7);
        engine_ = std::make_unique<platform::Engine>();
        MediationAds::install();
        SceneCatalog::registerAll();
        // The loading scene makes the process-wide components; then straight into the game.
        engine_->loadSceneNow(SceneCatalog::kFirstScene);
        engine_->step();
        engine_->loadSceneNow("Flappy");
        pet_ = platform::SceneManager::find("FlappyCharacter")->getComponent<FlappyCharacter>();
        tubes_ = platform::SceneManager::find("TubeController");
        platform::Input::injectPress(platform::Vec2(540.0f, 960.0f));
        step();
        platform::Input::injectRelease();
        // Ten seconds in: a full screen of tubes and clouds.
        for (int i = 0; i < 600; ++i)
            step();
    }
    ~Flappy() {
        engine_.reset();
        platform::AnalyticsClient::shutdown();
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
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
        engine_->step();
    }
    [[nodiscard]] const FlappyCharacter& pet() const { return *pet_; }

private:
    std::filesystem::path dir_;
    std::unique_ptr<platform::Engine> engine_;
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
