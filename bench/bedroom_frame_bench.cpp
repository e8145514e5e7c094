// One headless frame of the bedroom while the pet sleeps with rest below full, so the record is
// saved (and read back) every frame.
// Run: build/bench_bedroom_frame_bench (medians of 9 repetitions by default).

#include "BenchWorld.h"

#include "core/UserData.h"
#include "core/UserDataJson.h"

#include <fstream>

namespace {

// The home scene started from a sleeping record, which opens in the bedroom.
struct Bedroom {
    BenchWorld world{"bedroom", platform::DateTime::fromCivil(2026, 12, 23, 22, 0, 0)};
    Bedroom() {
        UserData asleep;
        asleep.isSleeping = true;
        asleep.SleepProgress = 0.1f;
        std::ofstream(UserData::filePath()) << UserDataJson::serialise(asleep);
        world.bootHome(30); // the pet settles into its sleep
    }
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
        bedroom.world.engine().step();
    }
    if (!UserData::Instance || !UserData::Instance->isSleeping) state.SkipWithError("the pet woke up");
}
BENCHMARK(BM_BedroomSleepingFrame)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) { return benchMain(argc, argv); }
