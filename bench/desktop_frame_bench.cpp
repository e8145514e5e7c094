// Frame time of the desktop build at 540x960 on Mesa's software renderer (llvmpipe), the
// budget being 60 frames per second (16.7 ms). One frame is what the program's loop does:
// pump the window's events, step the engine at 1/60 s (logic, then drawing) and swap.
// Cases: the real loading scene, the home scene (entered through the loading scene), and a
// test scene of 300 meshes and 100 widgets.
// Prints the median and 90th percentile of single frames. Skips without a display.
// Run: xvfb-run -a -s "-screen 0 1280x1024x24" build/bench_desktop_frame_bench
// (LIBGL_ALWAYS_SOFTWARE=1 is set unless the environment already says otherwise.)

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "platform/desktop/DesktopWindow.h"
#include "platform/desktop/GlRenderer.h"
#include "platform/render/Render.h"
#include "platform/storage/Resources.h"
#include "platform/storage/Storage.h"
#include "platform/ui/Ui.h"
#include "scenes/SceneCatalog.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <unistd.h>
#include <vector>

using namespace platform;

namespace {

constexpr int kWarmUpFrames = 30;
constexpr int kMeasuredFrames = 300;

struct Summary {
    double medianMs = 0.0;
    double p90Ms = 0.0;
    int drawnMeshes = 0;
    int widgets = 0;
    std::string detail;
};
std::map<std::string, Summary>& summaries() {
    static std::map<std::string, Summary> s;
    return s;
}

std::filesystem::path dataDir() {
    static const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("pawhouse-frame-bench-" + std::to_string(::getpid()));
    return dir;
}

// The assets the build generated, beside the benchmark executable.
std::filesystem::path assetsDir() {
    std::error_code ec;
    const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    return exe.parent_path() / "assets";
}

// 300 meshes in rows before the camera, half cubes and half spheres in eight colours.
void buildMeshesAndWidgets(Scene& s) {
    GameObject& cam = s.createObject("Main Camera");
    cam.tag = "MainCamera";
    cam.transform().setPosition(Vec3(0.0f, 9.0f, -24.0f));
    cam.transform().lookAt(Vec3(0.0f, 0.0f, 4.0f));
    Camera& camera = cam.addComponent<Camera>();
    camera.clearFlags = Camera::ClearFlags::SolidColor;
    camera.backgroundColor = Color(0.72f, 0.86f, 0.98f, 1.0f);
    GameObject& sun = s.createObject("Light");
    sun.transform().setEulerAngles(Vec3(50.0f, -30.0f, 0.0f));
    sun.addComponent<Light>(Color(1.0f, 0.96f, 0.9f, 1.0f));

    const Color palette[] = {{0.95f, 0.35f, 0.3f, 1}, {0.3f, 0.8f, 0.45f, 1}, {0.3f, 0.55f, 0.95f, 1},
                             {0.98f, 0.8f, 0.3f, 1},  {0.8f, 0.45f, 0.9f, 1}, {0.35f, 0.85f, 0.85f, 1},
                             {0.98f, 0.6f, 0.3f, 1},  {0.9f, 0.9f, 0.88f, 1}};
    std::vector<std::shared_ptr<Material>> materials;
    for (const Color& c : palette)
        materials.push_back(std::make_shared<Material>("M", c));

    for (int i = 0; i < 300; ++i) {
        GameObject& o = s.createObject("Mesh" + std::to_string(i));
        const int row = i / 20;
        const int col = i % 20;
        o.transform().setPosition(
            Vec3(static_cast<float>(col) * 1.3f - 12.4f, 0.0f, static_cast<float>(row) * 1.6f));
        o.transform().setEulerAngles(Vec3(0.0f, static_cast<float>(i * 17 % 90), 0.0f));
        o.addComponent<MeshFilter>(i % 2 ? Mesh::sphere() : Mesh::cube());
        o.addComponent<MeshRenderer>(materials[static_cast<std::size_t>(i) % materials.size()]);
    }

    // 100 widgets: 60 images (half of them pictures) and 40 labels, in a 10 x 10 grid.
    auto picture = Texture::filled(64, 64, Color(1.0f), "white");
    auto sprite = Sprite::fromTexture(picture);
    GameObject& root = s.createObject("Canvas");
    root.addComponent<Canvas>();
    for (int i = 0; i < 100; ++i) {
        GameObject& w = s.createObject("Widget" + std::to_string(i), &root);
        RectTransform& r = w.addComponent<RectTransform>();
        const int column = i % 10;
        const int row = i / 10;
        r.anchoredPosition =
            Vec2(static_cast<float>(column) * 100.0f - 450.0f, static_cast<float>(row) * 90.0f - 500.0f);
        r.sizeDelta = Vec2(92.0f, 80.0f);
        if (i % 5 < 3) {
            Image& img = w.addComponent<Image>();
            img.color = palette[static_cast<std::size_t>(i) % 8];
            if (i % 2) img.sprite = sprite;
        } else {
            Text& t = w.addComponent<Text>();
            t.text = "#" + std::to_string(i);
            t.fontSize = 36;
        }
    }
}

// Runs frames of whatever `prepare` loads; `stillValid` says whether the frame showed the case.
void runFrames(benchmark::State& state, const std::string& name, const std::function<void(Engine&)>& prepare,
               const std::function<bool(Engine&)>& stillValid) {
    Storage::setDataDirectory(dataDir());
    Resources::setRoot(assetsDir());
    Engine engine;
    SceneCatalog::registerAll();
    DesktopWindowSettings settings;
    settings.vsync = false; // measure the work, not the display's refresh
    settings.installAudio = false;
    std::string error;
    std::unique_ptr<DesktopWindow> window = DesktopWindow::openWith(engine, error, settings);
    if (!window) {
        state.SkipWithError(("no display: " + error).c_str());
        return;
    }
    prepare(engine);
    auto frame = [&] {
        window->nextFrame();
        engine.step(Engine::kHeadlessDeltaTime);
    };
    for (int i = 0; i < kWarmUpFrames; ++i)
        frame();

    std::vector<double> ms;
    ms.reserve(kMeasuredFrames);
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        frame();
        const auto end = std::chrono::steady_clock::now();
        if (stillValid(engine)) {
            ms.push_back(std::chrono::duration<double, std::milli>(end - start).count());
        } else {
            prepare(engine); // the scene moved on: bring it back, and leave this frame out
        }
    }
    if (ms.empty()) return;
    std::sort(ms.begin(), ms.end());
    Summary& s = summaries()[name];
    s.medianMs = ms[ms.size() / 2];
    s.p90Ms = ms[ms.size() * 9 / 10];
    const GlRenderer::Stats& stats = window->renderer()->stats();
    s.drawnMeshes = stats.world.meshes;
    s.widgets = stats.ui.images + stats.ui.texts;
    s.detail = std::to_string(stats.world.triangles) + " triangles, " + std::to_string(stats.world.culled) +
               " culled, " + std::to_string(stats.world.cameras) + " cameras, " +
               std::to_string(stats.world.meshCalls) + " mesh calls, " + std::to_string(stats.world.sprites) +
               " sprites, " + std::to_string(stats.world.particles) + " particles, " +
               std::to_string(stats.ui.canvases) + " canvases";
    state.counters["median_ms"] = s.medianMs;
    state.counters["p90_ms"] = s.p90Ms;
    state.counters["meshes"] = s.drawnMeshes;
    state.counters["widgets"] = s.widgets;
}

void BM_LoadingSceneFrame(benchmark::State& state) {
    runFrames(
        state, "Loading", [](Engine& e) { e.loadSceneNow("Loading"); },
        [](Engine&) {
            return SceneManager::activeScene() && SceneManager::activeScene()->name() == "Loading";
        });
}
BENCHMARK(BM_LoadingSceneFrame)->Iterations(kMeasuredFrames)->Unit(benchmark::kMillisecond);

void BM_MenuSceneFrame(benchmark::State& state) {
    runFrames(
        state, "Menu",
        [](Engine& e) {
            // The home scene needs what the loading scene starts (the record, sounds, ads).
            e.loadSceneNow("Loading");
            for (int i = 0; i < 1200 && SceneManager::activeScene()->name() != "Menu"; ++i)
                e.step();
        },
        [](Engine&) { return SceneManager::activeScene() && SceneManager::activeScene()->name() == "Menu"; });
}
BENCHMARK(BM_MenuSceneFrame)->Iterations(kMeasuredFrames)->Unit(benchmark::kMillisecond);

void BM_300MeshesAnd100WidgetsFrame(benchmark::State& state) {
    runFrames(
        state, "300 meshes + 100 widgets",
        [](Engine& e) {
            SceneManager::registerScene("FrameBench", buildMeshesAndWidgets);
            e.loadSceneNow("FrameBench");
        },
        [](Engine&) { return true; });
}
BENCHMARK(BM_300MeshesAnd100WidgetsFrame)->Iterations(kMeasuredFrames)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    // The budget is for Mesa's software renderer; a GPU can be measured with LIBGL_ALWAYS_SOFTWARE=0.
    ::setenv("LIBGL_ALWAYS_SOFTWARE", "1", 0);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    for (const auto& [name, s] : summaries())
        std::printf("%-26s median %6.2f ms  p90 %6.2f ms  (%d meshes, %d widgets; %s; budget 16.7 ms)\n",
                    name.c_str(), s.medianMs, s.p90Ms, s.drawnMeshes, s.widgets, s.detail.c_str());
    std::error_code ec;
    std::filesystem::remove_all(dataDir(), ec);
    return 0;
}
