// Physics query and step costs, reported as medians over repetitions:
//
//   cmake --build build --target bench_physics_bench && ./build/bench_physics_bench
//
// Each benchmark runs 9 repetitions and prints only mean, median, stddev and cv; read the
// "_median" lines. The view-cone fan is the line-of-sight pattern: 91 rays over 90 degrees
// from one origin, 10 units long, against one layer, after one object moved.

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/random/Random.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <vector>

using namespace platform;

namespace {

constexpr int kWallLayer = 3;
constexpr int kRepetitions = 9;

// An engine with a loaded scene of `count` colliders scattered over a 40 x 40 floor:
// boxes, spheres and capsules, every fourth one a wall on kWallLayer, every tenth a trigger.
struct Arena {
    Engine engine;
    std::vector<GameObject*> objects;

    explicit Arena(int count) {
        Random::seed(11);
        SceneManager::registerScene("Bench", [this, count](Scene& s) {
            for (int i = 0; i < count; ++i) {
                GameObject& o = s.createObject("Thing");
                o.transform().setPosition(
                    {Random::range(-20.0f, 20.0f), Random::range(0.0f, 2.0f), Random::range(-20.0f, 20.0f)});
                o.transform().setEulerAngles({0, Random::range(0.0f, 360.0f), 0});
                Collider* c = nullptr;
                switch (i % 3) {
                case 0:
                    c = &o.addComponent<BoxCollider>(
                        Vec3(Random::range(0.5f, 3.0f), 2.0f, Random::range(0.2f, 1.0f)));
                    break;
                case 1:
                    c = &o.addComponent<SphereCollider>(Random::range(0.3f, 1.0f));
                    break;
                default:
                    c = &o.addComponent<CapsuleCollider>(0.4f, 1.8f);
                    break;
                }
                if (i % 4 == 0) o.layer = kWallLayer;
                if (i % 10 == 0) c->setTrigger(true);
                objects.push_back(&o);
            }
        });
        engine.loadSceneNow("Bench");
        engine.step();
    }
};

void BM_Raycast200(benchmark::State& state) {
    Arena arena(200);
    std::vector<Ray> rays;
    for (int i = 0; i < 256; ++i)
        rays.emplace_back(Vec3(Random::range(-20.0f, 20.0f), 1.0f, Random::range(-20.0f, 20.0f)),
                          heading(Random::range(0.0f, 360.0f)));
    std::size_t i = 0;
    for (auto _ : state) {
        auto hit = Physics::raycast(rays[i++ & 255], 50.0f);
        benchmark::DoNotOptimize(hit);
    }
}
BENCHMARK(BM_Raycast200)->Repetitions(kRepetitions)->ReportAggregatesOnly(true);

void BM_OverlapSphere200(benchmark::State& state) {
    Arena arena(200);
    std::vector<Vec3> centres;
    for (int i = 0; i < 256; ++i)
        centres.emplace_back(Random::range(-20.0f, 20.0f), 1.0f, Random::range(-20.0f, 20.0f));
    std::size_t i = 0;
    for (auto _ : state) {
        auto found = Physics::overlapSphere(centres[i++ & 255], 5.0f, Physics::layerBit(0));
        benchmark::DoNotOptimize(found);
    }
}
BENCHMARK(BM_OverlapSphere200)->Repetitions(kRepetitions)->ReportAggregatesOnly(true);

// 91 rays at 1 degree steps from one origin; one object moves first, as the seeker does.
// The argument is the number of colliders in the arena.
void BM_ViewConeFan91(benchmark::State& state) {
    Arena arena(static_cast<int>(state.range(0)));
    GameObject& mover = *arena.objects[1];
    const Vec3 origin(0.0f, 1.0f, 0.0f);
    float wobble = 0.0f;
    for (auto _ : state) {
        wobble = -wobble + 0.01f;
        mover.transform().translate({wobble, 0.0f, 0.0f});
        float total = 0.0f;
        for (int step = 0; step <= 90; ++step) {
            const Ray ray(origin, heading(-45.0f + static_cast<float>(step)));
            auto hit = Physics::raycast(ray, 10.0f, Physics::layerBit(kWallLayer));
            total += hit ? hit->distance : 10.0f;
        }
        benchmark::DoNotOptimize(total);
    }
}
BENCHMARK(BM_ViewConeFan91)->Arg(50)->Arg(200)->Repetitions(kRepetitions)->ReportAggregatesOnly(true);

// One fixed step with 50 dynamic bodies dropped onto a floor among static colliders; the
// pile is dropped again every two seconds so that the bodies keep moving.
void BM_PhysicsStep50(benchmark::State& state) {
    Arena arena(100);
    Scene& scene = *SceneManager::activeScene();
    scene.createObject("Floor").addComponent<BoxCollider>(Vec3(60, 1, 60));
    std::vector<GameObject*> bodies;
    for (int i = 0; i < 50; ++i) {
        GameObject& o = scene.createObject("Body");
        if (i % 2 == 0) {
            o.addComponent<BoxCollider>(Vec3(0.6f));
        } else {
            o.addComponent<SphereCollider>(0.35f);
        }
        o.addComponent<Rigidbody>();
        bodies.push_back(&o);
    }
    auto drop = [&bodies] {
        for (std::size_t i = 0; i < bodies.size(); ++i) {
            const std::size_t layer = i / 7;
            bodies[i]->transform().setPosition({static_cast<float>(i % 7) - 3.0f,
                                                3.0f + static_cast<float>(layer),
                                                static_cast<float>(i % 5) - 2.0f});
        }
    };
    drop();
    PhysicsWorld& world = PhysicsWorld::of(arena.engine);
    int frame = 0;
    for (auto _ : state) {
        if (++frame % 120 == 0) drop();
        world.fixedStep();
    }
}
BENCHMARK(BM_PhysicsStep50)->Repetitions(kRepetitions)->ReportAggregatesOnly(true);

// Creating N static colliders in a live scene and stepping once, as the runner, train and
// hide-and-seek scenes do at run time. They are spread at one density (the arena's), so the
// pairs that really overlap grow with N and so should the time. Setup and tear-down are not timed.
void BM_CreateAndStep(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    const float half = 20.0f * std::sqrt(static_cast<float>(count) / 200.0f);
    for (auto _ : state) {
        state.PauseTiming();
        auto engine = std::make_unique<Engine>();
        SceneManager::registerScene("Empty", [](Scene&) {});
        engine->loadSceneNow("Empty");
        engine->step();
        Scene& scene = *SceneManager::activeScene();
        Random::seed(11);
        state.ResumeTiming();
        for (int i = 0; i < count; ++i) {
            GameObject& o = scene.createObject("Thing");
            o.transform().setPosition(
                {Random::range(-half, half), Random::range(0.0f, 2.0f), Random::range(-half, half)});
            o.transform().setEulerAngles({0, Random::range(0.0f, 360.0f), 0});
            switch (i % 3) {
            case 0:
                o.addComponent<BoxCollider>(Vec3(Random::range(0.5f, 3.0f), 2.0f, Random::range(0.2f, 1.0f)));
                break;
            case 1:
                o.addComponent<SphereCollider>(Random::range(0.3f, 1.0f));
                break;
            default:
                o.addComponent<CapsuleCollider>(0.4f, 1.8f);
                break;
            }
        }
        engine->step();
        state.PauseTiming();
        engine.reset();
        state.ResumeTiming();
    }
    state.counters["colliders"] = count;
}
BENCHMARK(BM_CreateAndStep)
    ->Arg(200)
    ->Arg(800)
    ->Arg(3200)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true);

} // namespace

BENCHMARK_MAIN();
