// One headless frame of the bathroom while the player waters the pet: the pointer ray from the
// camera and the save of the record run every frame.
// Run: build/bench_bathroom_frame_bench (medians of 9 repetitions by default).

#include "ads/MediationAds.h"
#include "core/UserData.h"
#include "home/RoomsScript.h"
#include "pet/CharacterScript.h"
#include "platform/clock/FixedClock.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneManager.h"
#include "platform/input/Input.h"
#include "platform/random/Random.h"
#include "platform/render/Camera.h"
#include "platform/services/AnalyticsClient.h"
#include "platform/storage/Resources.h"
#include "platform/storage/Storage.h"
#include "platform/ui/UiHelpers.h"
#include "rooms/WashPanelScript.h"
#include "scenes/SceneCatalog.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

// The home scene reached through the loading screen, on a private data folder, with the
// bathroom open and the water running over the pet.
class WateringBathroom {
public:
    WateringBathroom()
        : dir_(std::filesystem::temp_directory_path() /
               ("pawhouse-bench-bathroom-" + std::to_string(::getpid()))) {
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
        engine_->step();
        click("WashBar");
        steps(30);
        pressOn("WatterButton");
        const platform::Vec3 belly = platform::Camera::main()->worldToScreenPoint(
            CharacterScript::Instance->transform().position() + platform::Vec3(0.0f, 1.8f, -1.5f));
        platform::Input::injectMove(platform::Vec2(belly.x, belly.y));
        steps(60); // the jet settles on the pet
    }
    ~WateringBathroom() {
        platform::Input::injectRelease();
        engine_->step();
        engine_.reset();
        platform::AnalyticsClient::shutdown();
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }
    platform::Engine& engine() { return *engine_; }
    [[nodiscard]] static bool watering() {
        return RoomsScript::roomIndex == 2 && WashPanelScript::isWatering && WashPanelScript::Instance &&
               WashPanelScript::Instance->Water->activeInHierarchy();
    }

private:
    void steps(int n) {
        for (int i = 0; i < n; ++i)
            engine_->step();
    }
    void pressOn(const std::string& name) {
        if (platform::GameObject* o = platform::SceneManager::find(name, true))
            if (auto at = platform::UiHelpers::screenCentreOf(*o)) platform::Input::injectPress(*at);
        engine_->step();
    }
    void click(const std::string& name) {
        pressOn(name);
        platform::Input::injectRelease();
        engine_->step();
    }

    std::filesystem::path dir_;
    std::unique_ptr<platform::Engine> engine_;
};

void BM_BathroomWateringFrame(benchmark::State& state) {
    WateringBathroom bathroom;
    if (!WateringBathroom::watering()) {
        state.SkipWithError("the water is not running over the pet");
        return;
    }
    const float before = UserData::Instance->washProgress();
    for (auto _ : state)
        bathroom.engine().step();
    if (!WateringBathroom::watering() || !(UserData::Instance->washProgress() > before))
        state.SkipWithError("the water stopped cleaning during the run");
}
BENCHMARK(BM_BathroomWateringFrame)->Unit(benchmark::kMicrosecond);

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
