// One headless frame of the home scene (logic, physics, animation; no rendering), and the
// same frame while a save runs every frame, as sleeping and watering do.
// Run: build/bench_home_frame_bench (medians of 9 repetitions by default).

#include "BenchWorld.h"

#include "core/UserData.h"

namespace {

// The home scene reached through the loading screen, with the pet settled.
struct Home {
    BenchWorld world{"home"};
    Home() { world.bootHome(120); }
};

void BM_HomeFrame(benchmark::State& state) {
    Home home;
    for (auto _ : state)
        home.world.engine().step();
}
BENCHMARK(BM_HomeFrame)->Unit(benchmark::kMicrosecond);

void BM_HomeFrameWithSave(benchmark::State& state) {
    Home home;
    for (auto _ : state) {
        UserData::UpdateUserData(
            [] { UserData::Instance->sleepProgress(UserData::Instance->sleepProgress() + 1e-4f); });
        home.world.engine().step();
    }
}
BENCHMARK(BM_HomeFrameWithSave)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) { return benchMain(argc, argv); }
