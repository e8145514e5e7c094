// One headless frame of the bedroom while the pet sleeps with rest below full, so the record is
// saved (and read back) every frame.
// Run: build/bench_bedroom_frame_bench (medians of 9 repetitions by default).

#include "ads/MediationAds.h"
#include "core/UserData.h"
#include "core/UserDataJson.h"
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
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

// The home scene started from a sleeping record, which opens in the bedroom.
class Bedroom {
public:
    Bedroom()
        : dir_(std::filesystem::temp_directory_path() /
               ("pawhouse-bench-bedroom-" + std::to_string(::getpid()))) {
        std::filesystem::create_directories(dir_);
        platform::Storage::setDataDirectory(dir_);
        platform::Resources::setRoot(PAWHOUSE_BENCH_ASSETS);
        platform::FixedClock::install(platform::DateTime::fromCivil(2026, 12, 23, 22, 0, 0));
        platform::Random::seed(7);
        UserData asleep;
        asleep.isSleeping = true;
        asleep.SleepProgress = 0.1f;
        std::ofstream(UserData::filePath()) << UserDataJson::serialise(asleep);
        engine_ = std::make_unique<platform::Engine>();
        MediationAds::install();
        SceneCatalog::registerAll();
        engine_->loadSceneNow(SceneCatalog::kFirstScene);
        for (int i = 0; i < 600 && platform::SceneManager::activeScene()->name() != "Menu"; ++i)
            engine_->step();
        for (int i = 0; i < 30; ++i)
            engine_->step(); // let the pet settle into its sleep
    }
    ~Bedroom() {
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

void BM_BedroomSleepingFrame(benchmark::State& state) {
    Bedroom bedroom;
    int frames = 0;
    for (auto _ : state) {
        // Rest fills in ten seconds; take it back down now and then, off the clock.
        if (++frames % 300 == 0) {
            state.PauseTiming();
            UserData::UpdateUserData([] { UserData::Instance->sleepProgress(0.1f); });
            state.ResumeTiming();
        }
        bedroom.engine().step();
    }
    if (!UserData::Instance || !UserData::Instance->isSleeping) state.SkipWithError("the pet woke up");
}
BENCHMARK(BM_BedroomSleepingFrame)->Unit(benchmark::kMicrosecond);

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
