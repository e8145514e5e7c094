// One headless frame of the bathroom while the player waters the pet: the pointer ray from the
// camera and the save of the record run every frame.
// Run: build/bench_bathroom_frame_bench (medians of 9 repetitions by default).

#include "BenchWorld.h"

#include "core/UserData.h"
#include "home/RoomsScript.h"
#include "pet/CharacterScript.h"
#include "platform/render/Camera.h"
#include "rooms/WashPanelScript.h"

namespace {

// The home scene with the bathroom open and the water running over the pet.
struct WateringBathroom {
    BenchWorld world{"bathroom"};
    WateringBathroom() {
        world.bootHome(1);
        world.click("WashBar");
        world.steps(30);
        world.pressOn("WatterButton");
        const platform::Vec3 belly = platform::Camera::main()->worldToScreenPoint(
            CharacterScript::Instance->transform().position() + platform::Vec3(0.0f, 1.8f, -1.5f));
        platform::Input::injectMove(platform::Vec2(belly.x, belly.y));
        world.steps(60); // the jet settles on the pet
    }
    ~WateringBathroom() {
        platform::Input::injectRelease();
        world.engine().step();
    }
    [[nodiscard]] static bool watering() {
        return RoomsScript::roomIndex == 2 && WashPanelScript::isWatering && WashPanelScript::Instance &&
               WashPanelScript::Instance->Water->activeInHierarchy();
    }
};

void BM_BathroomWateringFrame(benchmark::State& state) {
    WateringBathroom bathroom;
    if (!WateringBathroom::watering()) {
        state.SkipWithError("the water is not running over the pet");
        return;
    }
    const float before = UserData::Instance->washProgress();
    for (auto _ : state)
        bathroom.world.engine().step();
    if (!WateringBathroom::watering() || !(UserData::Instance->washProgress() > before))
        state.SkipWithError("the water stopped cleaning during the run");
}
BENCHMARK(BM_BathroomWateringFrame)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) { return benchMain(argc, argv); }
