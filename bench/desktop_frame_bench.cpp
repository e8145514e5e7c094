// Frame time of the desktop build on Mesa's software renderer (llvmpipe), at 540x960 unless
// PAWHOUSE_BENCH_SIZE=WxH asks for another size (1080x1920: a phone's own). Budgets: at most 4x
// the glxgears frame at the same size, threads and cores, and at most 2 ms of main-thread CPU a
// frame, at 540x960 with two render threads; at most 16.7 ms at 1080x1920.
// One frame is what the program's loop does: pump the window's events, step the engine at
// 1/60 s (logic, then drawing) and show it (swapped, or where the window keeps its last frame,
// only the part that changed: the share of the pixels drawn again is printed).
// Cases: every scene in the catalogue (the loading scene as it starts, the others entered
// through it, as the game does), the runner and the jump game in play, and a test scene of 300
// meshes and 100 widgets. Loading a scene is never timed: each repetition loads it before its
// frames, and when a scene moves on by itself it is loaded again between frames.
// The run repeats for two render threads and for the machine's count (LP_NUM_THREADS, set
// before the driver starts, so each count runs in a process of its own; a count given in the
// environment runs alone). Prints the median and 90th percentile of single frames, the main
// thread's CPU time per frame and that of all threads ("all": the driver's GL and raster threads
// too), and each median over glxgears' frame when it is installed (it runs first, for 11 s).
// Skips without a display (or one too small for the size).
// PAWHOUSE_BENCH_PACED=1 starts the frames 1/60 s apart, as the game does, instead of back to
// back: a frame after a wait finds its caches cold, and costs more (on the shared VM, twice).
// Run: xvfb-run -a -s "-screen 0 1280x1024x24" build/bench_desktop_frame_bench
// (LIBGL_ALWAYS_SOFTWARE=1 is set unless the environment already says otherwise.)

#include "minigames/jump/JumpCharacterScript.h"
#include "minigames/runner/RunnerScript.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "platform/desktop/DesktopWindow.h"
#include "platform/desktop/GlRenderer.h"
#include "platform/input/Input.h"
#include "platform/input/Screen.h"
#include "platform/render/Render.h"
#include "platform/storage/Resources.h"
#include "platform/storage/Storage.h"
#include "platform/ui/Ui.h"
#include "scenes/SceneCatalog.h"
#include "scenes/jump/StartGround.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

using namespace platform;

namespace {

constexpr int kWarmUpFrames = 30;
constexpr int kMeasuredFrames = 120;
constexpr int kRepetitions = 3;

struct Summary {
    std::vector<double> ms;       // every measured frame of every repetition
    std::vector<double> cpuMs;    // the main thread's CPU time of each
    std::vector<double> allCpuMs; // the whole process's: the driver's threads too
    double redrawn = 0.0;         // the share of the frame drawn again, summed over the frames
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

// The window's size in pixels: PAWHOUSE_BENCH_SIZE=WxH, else the phone's shape at half size.
struct Size {
    int width = 540;
    int height = 960;
};
Size benchSize() {
    Size size;
    if (const char* text = std::getenv("PAWHOUSE_BENCH_SIZE"); text && *text) {
        int w = 0;
        int h = 0;
        char rest = 0;
        if (std::sscanf(text, "%dx%d%c", &w, &h, &rest) == 2 && w > 0 && h > 0 && w <= 8192 && h <= 8192)
            size = {w, h};
        else
            std::fprintf(stderr, "PAWHOUSE_BENCH_SIZE=%s is not WxH; using %dx%d\n", text, size.width,
                         size.height);
    }
    return size;
}

bool paced() {
    const char* text = std::getenv("PAWHOUSE_BENCH_PACED");
    return text && *text && std::string(text) != "0";
}

double cpuMs(clockid_t clock) {
    timespec t{};
    clock_gettime(clock, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) * 1e-6;
}

double percentile(std::vector<double> v, double fraction) {
    if (v.empty()) return 0.0;
    std::sort(v.begin(), v.end());
    return v[std::min(v.size() - 1, static_cast<std::size_t>(fraction * static_cast<double>(v.size())))];
}

// Runs frames of whatever `prepare` loads; `stillValid` says whether the frame showed the case.
// Only the frames are timed (manual time): loading, warming up and reloading are not.
void runFrames(benchmark::State& state, const std::string& name, const std::function<void(Engine&)>& prepare,
               const std::function<bool(Engine&)>& stillValid) {
    Storage::setDataDirectory(dataDir());
    Resources::setRoot(assetsDir());
    Engine engine;
    SceneCatalog::registerAll();
    DesktopWindowSettings settings;
    settings.vsync = false; // measure the work, not the display's refresh
    settings.installAudio = false;
    const Size size = benchSize();
    settings.width = size.width;
    settings.height = size.height;
    std::string error;
    std::unique_ptr<DesktopWindow> window = DesktopWindow::openWith(engine, error, settings);
    if (!window) {
        state.SkipWithError(("no display: " + error).c_str());
        return;
    }
    // A display smaller than the size shrinks the window: the figures would be for another size.
    if (Screen::width() != size.width || Screen::height() != size.height) {
        state.SkipWithError(("the display fits only " + std::to_string(Screen::width()) + "x" +
                             std::to_string(Screen::height()) + "; give Xvfb a larger screen")
                                .c_str());
        return;
    }
    auto frame = [&] {
        window->nextFrame();
        engine.step(Engine::kHeadlessDeltaTime);
    };
    auto ready = [&] {
        prepare(engine);
        for (int i = 0; i < kWarmUpFrames && stillValid(engine); ++i)
            frame();
    };
    ready();
    Summary& s = summaries()[name];
    const auto period = std::chrono::duration_cast<std::chrono::steady_clock::duration>(
        std::chrono::duration<double>(Engine::kHeadlessDeltaTime));
    auto due = std::chrono::steady_clock::now();
    for (auto _ : state) {
        while (true) {
            if (!stillValid(engine)) ready(); // the scene moved on: bring it back, untimed
            if (paced()) {
                std::this_thread::sleep_until(due);
                due = std::max(due, std::chrono::steady_clock::now()) + period;
            }
            const double cpu0 = cpuMs(CLOCK_THREAD_CPUTIME_ID);
            const double all0 = cpuMs(CLOCK_PROCESS_CPUTIME_ID);
            const auto start = std::chrono::steady_clock::now();
            frame();
            const auto end = std::chrono::steady_clock::now();
            const double cpu = cpuMs(CLOCK_THREAD_CPUTIME_ID) - cpu0;
            const double all = cpuMs(CLOCK_PROCESS_CPUTIME_ID) - all0;
            if (!stillValid(engine)) continue; // this frame already showed the next scene
            const double ms = std::chrono::duration<double, std::milli>(end - start).count();
            state.SetIterationTime(ms / 1000.0);
            s.ms.push_back(ms);
            s.cpuMs.push_back(cpu);
            s.allCpuMs.push_back(all);
            s.redrawn += static_cast<double>(window->renderer()->stats().redrawnPixels) /
                         (static_cast<double>(size.width) * static_cast<double>(size.height));
            break;
        }
    }
    const GlRenderer::Stats& stats = window->renderer()->stats();
    s.drawnMeshes = stats.world.meshes;
    s.widgets = stats.ui.images + stats.ui.texts;
    const long redrawnPercent =
        std::lround(100.0 * s.redrawn / static_cast<double>(std::max<std::size_t>(1, s.ms.size())));
    s.detail = std::to_string(redrawnPercent) + "% of the pixels drawn again, " +
               std::to_string(stats.world.triangles) + " triangles (" +
               std::to_string(stats.world.stillMeshes) + " meshes still), " +
               std::to_string(stats.world.culled) + " culled, " + std::to_string(stats.world.meshCalls) +
               " mesh calls, " + std::to_string(stats.world.particles) + " particles, " +
               std::to_string(stats.ui.canvases) + " canvases";
    state.counters["main_cpu_ms"] = percentile(s.cpuMs, 0.5);
    state.counters["all_cpu_ms"] = percentile(s.allCpuMs, 0.5);
}

const char* renderThreads() {
    const char* t = std::getenv("LP_NUM_THREADS");
    return t && *t ? t : "driver default";
}

bool showing(const std::string& scene) {
    return SceneManager::activeScene() && SceneManager::activeScene()->name() == scene;
}

// The scene as the game shows it: the loading scene as it starts; any other after the loading
// scene has done its work (the record, sounds, ads) and the home scene came up.
void enter(Engine& e, const std::string& scene) {
    e.loadSceneNow(SceneCatalog::kFirstScene);
    if (scene == SceneCatalog::kFirstScene) return;
    for (int i = 0; i < 1200 && !showing("Menu"); ++i)
        e.step();
    if (!showing(scene)) e.loadSceneNow(scene);
}

// Every case: its frames timed by hand, a fixed count of them, three times over.
void framesTimed(benchmark::internal::Benchmark* b) {
    b->Iterations(kMeasuredFrames)
        ->Repetitions(kRepetitions)
        ->ReportAggregatesOnly(true)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
}

void registerSceneBenchmarks() {
    std::vector<std::string> names;
    {
        Engine probe;
        SceneCatalog::registerAll();
        names = SceneManager::sceneNames();
    }
    // The first scene first, then the others by name.
    std::stable_partition(names.begin(), names.end(),
                          [](const std::string& n) { return n == SceneCatalog::kFirstScene; });
    for (const std::string& name : names) {
        benchmark::RegisterBenchmark(("BM_SceneFrame/" + name).c_str(), [name](benchmark::State& state) {
            runFrames(
                state, name, [name](Engine& e) { enter(e, name); },
                [name](Engine&) { return showing(name); });
        })->Apply(framesTimed);
    }
}

// The runner and the jump game while the dog runs, the finger held to one side (the cases above
// show them at their start, before the first tap): the camera follows the dog, so what stood
// still moves. A run that ends is started again, untimed.
void registerInPlayBenchmarks() {
    struct Game {
        std::string scene;
        const bool* dead;
    };
    for (const Game& game :
         {Game{"Run", &RunnerScript::isDead}, Game{"Jump", &JumpCharacterScript::isDead}}) {
        const std::string name = game.scene + " in play";
        auto start = [game](Engine& e) {
            Input::injectRelease();
            enter(e, game.scene);
            e.step();
            if (GameObject* ground = SceneManager::find("Ground"))
                if (auto* pad = ground->getComponent<StartGround>()) pad->setEnabled(false);
            Input::injectPress(Vec2(static_cast<float>(Screen::width()) * 0.65f,
                                    static_cast<float>(Screen::height()) * 0.45f));
            for (int i = 0; i < 90 && !*game.dead; ++i)
                e.step();
        };
        auto playing = [game](Engine&) { return showing(game.scene) && !*game.dead; };
        auto run = [name, start, playing](benchmark::State& state) {
            runFrames(state, name, start, playing);
        };
        benchmark::RegisterBenchmark(("BM_SceneFrame/" + name).c_str(), run)->Apply(framesTimed);
    }
}

void BM_300MeshesAnd100WidgetsFrame(benchmark::State& state) {
    runFrames(
        state, "300 meshes + 100 widgets",
        [](Engine& e) {
            SceneManager::registerScene("FrameBench", buildMeshesAndWidgets);
            e.loadSceneNow("FrameBench");
        },
        [](Engine&) { return true; });
}
BENCHMARK(BM_300MeshesAnd100WidgetsFrame)->Apply(framesTimed);

} // namespace

// The budget's yardstick: glxgears (Debian's mesa-utils) at the same size, render threads and
// cores, its frame time from the last of its 5-second reports; 0 when it is not installed.
double glxgearsMs(const Size& size) {
    if (std::system("command -v glxgears >/dev/null 2>&1") != 0) return 0.0;
    const std::string command = "vblank_mode=0 timeout 11 glxgears -geometry " + std::to_string(size.width) +
                                "x" + std::to_string(size.height) + " 2>/dev/null";
    FILE* out = ::popen(command.c_str(), "r");
    if (!out) return 0.0;
    double fps = 0.0;
    char line[256];
    while (std::fgets(line, sizeof line, out)) {
        double frames = 0.0;
        double seconds = 0.0;
        if (std::sscanf(line, "%lf frames in %lf seconds", &frames, &seconds) == 2 && seconds > 0.0)
            fps = frames / seconds;
    }
    ::pclose(out);
    return fps > 0.0 ? 1000.0 / fps : 0.0;
}

// Runs this program again with LP_NUM_THREADS set, and waits for it.
int runWithThreads(char** argv, unsigned threads) {
    std::fflush(stdout);
    const pid_t child = ::fork();
    if (child == 0) {
        ::setenv("LP_NUM_THREADS", std::to_string(threads).c_str(), 1);
        ::execv("/proc/self/exe", argv);
        std::perror("bench_desktop_frame_bench: cannot run again");
        ::_exit(127);
    }
    int status = 0;
    if (child < 0 || ::waitpid(child, &status, 0) < 0) return 1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : 1;
}

int main(int argc, char** argv) {
    // The budget is for Mesa's software renderer; a GPU can be measured with LIBGL_ALWAYS_SOFTWARE=0.
    ::setenv("LIBGL_ALWAYS_SOFTWARE", "1", 0);
    if (!std::getenv("LP_NUM_THREADS")) {
        const unsigned machine = std::max(1u, std::thread::hardware_concurrency());
        int failed = runWithThreads(argv, 2);
        if (machine != 2) failed |= runWithThreads(argv, machine);
        return failed;
    }
    const Size size = benchSize();
    std::printf("render threads: %s  size: %dx%d%s\n", renderThreads(), size.width, size.height,
                paced() ? "  paced: 60 frames a second" : "");
    std::fflush(stdout);
    const double gears = glxgearsMs(size);
    if (gears > 0.0)
        std::printf("glxgears: %.2f ms a frame\n", gears);
    else
        std::printf("glxgears: not measured (install mesa-utils)\n");
    registerSceneBenchmarks();
    registerInPlayBenchmarks();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    for (const auto& [name, s] : summaries()) {
        const double median = percentile(s.ms, 0.5);
        const std::string ratio =
            gears > 0.0 ? std::to_string(median / gears).substr(0, 4) + "x glxgears" : "";
        std::printf(
            "%s render threads, %dx%d, %-26s median %6.2f ms  p90 %6.2f ms  main %5.2f ms  all %5.2f ms  "
            "%s  (%d meshes, %d widgets; %s)\n",
            renderThreads(), size.width, size.height, name.c_str(), median, percentile(s.ms, 0.9),
            percentile(s.cpuMs, 0.5), percentile(s.allCpuMs, 0.5), ratio.c_str(), s.drawnMeshes, s.widgets,
            s.detail.c_str());
    }
    std::error_code ec;
    std::filesystem::remove_all(dataDir(), ec);
    return 0;
}
