// One headless frame of the home scene (logic, physics, animation; no rendering), and the
// same frame while a save runs every frame, as sleeping and watering do.
// Run: build/bench_home_frame_bench (medians of 9 repetitions by default).

#include "ads/MediationAds.h"
#include "core/UserData.h"
#include "platform/clock/FixedClock.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneManager.h"
#include "platform/random/Random.h"
#include "platform/services/AnalyticsClient.h"
#include "platform/storage/Resources.h"
#include "platform/storage/Storage.h"
#include "scenes/SceneCatalog.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

// A home scene reached through the loading screen, on a private data folder.
class Home {
public:
    Home()
        : dir_(std::filesystem::temp_directory_path() /
               ("pawhouse-bench-home-" + std::to_string(::getpid()))) {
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
        for (int i = 0; i < 120; ++i)
            engine_->step(); // let the pet settle
    }
    ~Home() {
        engine_.reset();
        platform::AnalyticsClient::shutdown();
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }
    platform::Engine& engine() { return *engine_; }

private:
    std::filesystem::path dir_;
    std::unique_ptr<platform::Engine> engine_;
};

void BM_HomeFrame(benchmark::State& state) {
    Home home;
    for (auto _ : state)
        home.engine().step();
}
BENCHMARK(BM_HomeFrame)->Unit(benchmark::kMicrosecond);

void BM_HomeFrameWithSave(benchmark::State& state) {
    Home home;
    for (auto _ : state) {
        UserData::UpdateUserData(
            [] { UserData::Instance->sleepProgress(UserData::Instance->sleepProgress() + 1e-4f); });
        home.engine().step();
    }
}
BENCHMARK(BM_HomeFrameWithSave)->Unit(benchmark::kMicrosecond);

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
