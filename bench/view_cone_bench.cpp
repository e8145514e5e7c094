// The view cone of hide and seek among the yard's walls: one mesh rebuild (90 degrees at one
// ray per degree, four bisection steps per edge) and one target search with the six bots.
// Run: build/bench_view_cone_bench

#include "BenchWorld.h"

#include "minigames/hideandseek/LineOfSight.h"
#include "minigames/hideandseek/SeekerScript.h"
#include "platform/render/Mesh.h"

#include <benchmark/benchmark.h>

namespace {

// The seeker's cone, shown and placed where inner walls cut it.
LineOfSight& cone(BenchWorld& bench) {
    platform::GameObject* seeker = platform::SceneManager::find("Seeker");
    LineOfSight& sight = *seeker->getComponent<SeekerScript>()->lineOfSight;
    sight.gameObject().setActive(true);
    bench.engine().step();
    sight.viewAngle = 90.0f;
    sight.meshResolution = 1.0f;
    sight.edgeResolveIterations = 4;
    seeker->transform().setPosition(platform::Vec3(3.0f, 0.5f, -7.5f));
    seeker->transform().setEulerAngles(platform::Vec3(0.0f, 10.0f, 0.0f));
    return sight;
}

void BM_DrawFieldOfView(benchmark::State& state) {
    BenchWorld bench("hideandseek");
    bench.bootGame("HideAndSeek");
    LineOfSight& sight = cone(bench);
    sight.viewRadius = 8.0f;
    for (auto _ : state) {
        sight.DrawFieldOfView();
        benchmark::DoNotOptimize(sight.mesh()->vertexCount());
    }
    state.counters["vertices"] = static_cast<double>(sight.mesh()->vertexCount());
}
BENCHMARK(BM_DrawFieldOfView)->Unit(benchmark::kMicrosecond);

void BM_FindVisibleTargets(benchmark::State& state) {
    BenchWorld bench("hideandseek");
    bench.bootGame("HideAndSeek");
    LineOfSight& sight = cone(bench);
    // Reach over the whole yard, so all six bots are weighed and rayed.
    sight.viewRadius = 40.0f;
    sight.viewAngle = 360.0f;
    for (auto _ : state) {
        sight.FindVisibleTargets();
        benchmark::DoNotOptimize(sight.visibleTargets.size());
    }
    state.counters["seen"] = static_cast<double>(sight.visibleTargets.size());
}
BENCHMARK(BM_FindVisibleTargets)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
