#include "platform/desktop/DesktopWindow.h"

#include "platform/core/Engine.h"
#include "platform/desktop/GlRenderer.h"
#include "platform/desktop/OpenAlCapture.h"
#include "platform/desktop/OpenAlDevice.h"
#include "platform/desktop/SdlUrlOpener.h"
#include "platform/desktop/WindowIcon.h"
#include "platform/desktop/WindowViewport.h"
#include "platform/input/Input.h"
#include "platform/input/Screen.h"
#include "platform/services/HouseAdNetwork.h"

#include <SDL.h>
#include <epoxy/gl.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <optional>

namespace platform {

namespace {

constexpr double kFrameSeconds = 1.0 / 60.0;
// Frames watched at the start to tell whether the swap really waits for the display.
constexpr int kVsyncProbeFrames = 60;
// A frame this short under vsync means the swap did not wait (e.g. a virtual display).
constexpr double kNoWaitSeconds = 0.004;

// The window's size in points: as asked, shrunk keeping its shape when the display is smaller.
SDL_Point fittedSize(const DesktopWindowSettings& settings) {
    SDL_Point size{std::max(1, settings.width), std::max(1, settings.height)};
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0 || usable.w <= 0 || usable.h <= 0) return size;
    const double fit = std::min({1.0, 0.95 * usable.w / size.x, 0.95 * usable.h / size.y});
    return {std::max(1, static_cast<int>(size.x * fit)), std::max(1, static_cast<int>(size.y * fit))};
}

// At least a corner of the window's title bar is on a display, so the player can reach it.
bool onSomeDisplay(const SDL_Rect& window) {
    constexpr int kReachable = 48;
    for (int i = 0; i < SDL_GetNumVideoDisplays(); ++i) {
        SDL_Rect bounds;
        if (SDL_GetDisplayUsableBounds(i, &bounds) != 0) continue;
        const SDL_Rect title{window.x, window.y, window.w, kReachable};
        SDL_Rect common;
        if (SDL_IntersectRect(&title, &bounds, &common) && common.w >= kReachable &&
            common.h >= kReachable / 2)
            return true;
    }
    return false;
}

// Mesa runs a context's GL calls on a thread of its own when this is set as the display's driver
// starts: the main thread only queues them (on the software renderer that is most of its time a
// frame) and the game runs on while they are drawn. Mesa would say so on stderr at each start
// unless told to keep quiet. A player's own settings stand, and the programs the game starts do
// not inherit these. The game opens its window before it starts any thread of its own.
class DriverThreadRequest {
public:
    DriverThreadRequest()
        : thread_(setIfUnset("mesa_glthread", "true")), quiet_(setIfUnset("MESA_DEBUG", "silent")) {}
    ~DriverThreadRequest() {
        if (thread_) ::unsetenv("mesa_glthread");
        if (quiet_) ::unsetenv("MESA_DEBUG");
    }
    DriverThreadRequest(const DriverThreadRequest&) = delete;
    DriverThreadRequest& operator=(const DriverThreadRequest&) = delete;

private:
    static bool setIfUnset(const char* variable, const char* value) {
        return !std::getenv(variable) && ::setenv(variable, value, 0) == 0;
    }
    bool thread_;
    bool quiet_;
};

bool isSet(const char* variable) {
    const char* value = SDL_getenv(variable);
    return value && *value;
}

// SDL_VIDEODRIVER may list several drivers, separated by commas.
bool requestedByName(const std::string& driver) {
    const char* wanted = SDL_getenv("SDL_VIDEODRIVER");
    if (!wanted || driver.empty()) return false;
    const std::string list = std::string(",") + wanted + ",";
    return list.find("," + driver + ",") != std::string::npos;
}

// CPU time the calling thread has used, in seconds.
double threadCpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

std::string sdlError() {
    const char* e = SDL_GetError();
    return e && *e ? e : "no reason given";
}

// Starts SDL's video once for the whole process. It stays up after the window closes: the GL
// and X11 libraries keep per-connection state that closing and reopening would leak each time.
bool startVideo(std::string& error) {
    static bool started = false;
    if (started) return true;
#ifdef __linux__
    // Saves probing each driver (whose libraries print their own complaints) when there is
    // plainly no display; a driver named in SDL_VIDEODRIVER (kmsdrm, offscreen) is still tried.
    if (!isSet("SDL_VIDEODRIVER") && !isSet("DISPLAY") && !isSet("WAYLAND_DISPLAY")) {
        error = "no display is available (neither DISPLAY nor WAYLAND_DISPLAY is set)";
        return false;
    }
#endif
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = "no display is available (" + sdlError() + ")";
        return false;
    }
    // Without a display SDL falls back to drivers that show nothing; a window nobody can see
    // is only what the player wants when they asked for that driver by name.
    const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    if (!requestedByName(driver) && (driver == "offscreen" || driver == "dummy")) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        error = "no display is available (DISPLAY and WAYLAND_DISPLAY lead nowhere)";
        return false;
    }
    started = true;
    return true;
}

} // namespace

std::unique_ptr<FrameHost> DesktopWindow::open(Engine& engine, std::string& error) {
    return openRemembered(engine, error, DesktopWindowSettings{});
}

std::unique_ptr<DesktopWindow> DesktopWindow::openRemembered(Engine& engine, std::string& error,
                                                             DesktopWindowSettings settings) {
    const std::filesystem::path file = WindowSettingsFile::path();
    std::string problem;
    const WindowPlacement placement = WindowSettingsFile::load(file, &problem);
    if (!problem.empty())
        std::fprintf(stderr, "pawhouse: %s; the window opens at its usual size and place\n", problem.c_str());
    settings.width = placement.width;
    settings.height = placement.height;
    settings.x = placement.x;
    settings.y = placement.y;
    settings.fullScreen = placement.fullScreen;
    std::unique_ptr<DesktopWindow> window = openWith(engine, error, settings);
    if (window) window->rememberIn(file);
    return window;
}

std::unique_ptr<DesktopWindow> DesktopWindow::openWith(Engine& engine, std::string& error,
                                                       const DesktopWindowSettings& settings) {
    // A click that brings the window forward also counts as a press, as a tap would.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    auto driverThread = std::make_optional<DriverThreadRequest>();
    if (!startVideo(error)) return nullptr;
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    // The depth of the offscreen frame, so that frames can also be drawn into the window itself.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);

    const SDL_Point size = fittedSize(settings);
    const bool placed = settings.x && settings.y && onSomeDisplay({*settings.x, *settings.y, size.x, size.y});
    constexpr int kCentred = static_cast<int>(SDL_WINDOWPOS_CENTERED);
    SDL_Window* window = SDL_CreateWindow(
        settings.title.c_str(), placed ? *settings.x : kCentred, placed ? *settings.y : kCentred, size.x,
        size.y, SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window) {
        error = "cannot open a window (" + sdlError() + ")";
        return nullptr;
    }
    SDL_SetWindowMinimumSize(window, 180, 320);
    if (std::string iconError; !settings.icon.empty() && !WindowIcon::apply(window, settings.icon, iconError))
        std::fprintf(stderr, "pawhouse: %s\n", iconError.c_str()); // no reason to stay closed
    SDL_GLContext context = SDL_GL_CreateContext(window);
    // Read by now; the driver's threads run from here on, so the environment changes no later.
    driverThread.reset();
    if (!context || SDL_GL_MakeCurrent(window, context) != 0 || epoxy_gl_version() < 33) {
        error = "OpenGL 3.3 core is not available (" + sdlError() + ")";
        if (context) SDL_GL_DeleteContext(context);
        SDL_DestroyWindow(window);
        return nullptr;
    }
    std::unique_ptr<DesktopWindow> host(new DesktopWindow(engine, window, context, settings));
    std::unique_ptr<GlRenderer> renderer =
        GlRenderer::create(engine, window, context, settings.samples, error);
    if (!renderer) return nullptr; // the window's destructor closes it again
    host->renderer_ = static_cast<GlRenderer*>(&engine.addModule(std::move(renderer)));
    if (settings.fullScreen) host->toggleFullScreen();

    // With a window, a full-screen ad stays until the player closes it, and web addresses
    // open in the browser.
    HouseAdNetwork::of(engine).setHeadless(false);
    installSdlUrlOpener();
    if (settings.installAudio) {
        OpenAlDevice::installOrSilent();
        OpenAlCapture::install();
    }
    return host;
}

DesktopWindow::DesktopWindow(Engine& engine, SDL_Window* window, void* context,
                             const DesktopWindowSettings& settings)
    : window_(window), context_(context), input_(engine, window),
      pacer_(std::chrono::duration_cast<FramePacer::Clock::duration>(
          std::chrono::duration<double>(kFrameSeconds))),
      savedScreenWidth_(Screen::width()), savedScreenHeight_(Screen::height()) {
    input_.onToggleFullScreen = [this] { toggleFullScreen(); };
    input_.onExposed = [this] {
        if (GlRenderer* renderer = renderer_.get()) renderer->redrawWhole();
    };
    vsyncActive_ = settings.vsync && SDL_GL_SetSwapInterval(1) == 0;
    if (!settings.vsync) SDL_GL_SetSwapInterval(0);
    pace_ = settings.vsync && !vsyncActive_;
    updateScreenSize();
}

DesktopWindow::~DesktopWindow() {
    if (!rememberFile_.empty()) {
        std::string error;
        if (!WindowSettingsFile::save(rememberFile_, placement(), &error))
            std::fprintf(stderr, "pawhouse: the window's place is not kept: %s\n", error.c_str());
    }
    if (GlRenderer* renderer = renderer_.get()) renderer->detach();
    SDL_GL_MakeCurrent(window_, nullptr);
    SDL_GL_DeleteContext(static_cast<SDL_GLContext>(context_));
    SDL_DestroyWindow(window_);
    removeSdlUrlOpener();
    Screen::setSize(savedScreenWidth_, savedScreenHeight_);
}

void DesktopWindow::updateScreenSize() {
    int w = 0;
    int h = 0;
    SDL_GL_GetDrawableSize(window_, &w, &h);
    if (w <= 0 || h <= 0) return;
    const WindowViewport area = WindowViewport::fit(w, h);
    Screen::setSize(area.width, area.height);
}

bool DesktopWindow::fullScreen() const {
    return (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) == SDL_WINDOW_FULLSCREEN_DESKTOP;
}

WindowPlacement DesktopWindow::placement() const {
    if (fullScreen()) {
        WindowPlacement p = windowed_;
        p.fullScreen = true;
        return p;
    }
    WindowPlacement p;
    int x = 0;
    int y = 0;
    SDL_GetWindowPosition(window_, &x, &y);
    SDL_GetWindowSize(window_, &p.width, &p.height);
    p.x = x;
    p.y = y;
    return p;
}

void DesktopWindow::toggleFullScreen() {
    if (!fullScreen()) {
        windowed_ = placement();
        if (SDL_SetWindowFullscreen(window_, SDL_WINDOW_FULLSCREEN_DESKTOP) != 0)
            std::fprintf(stderr, "pawhouse: cannot go full screen (%s)\n", sdlError().c_str());
    } else {
        SDL_SetWindowFullscreen(window_, 0);
        SDL_SetWindowSize(window_, windowed_.width, windowed_.height);
        if (windowed_.x && windowed_.y) SDL_SetWindowPosition(window_, *windowed_.x, *windowed_.y);
    }
    updateScreenSize();
}

void DesktopWindow::useFixedStep() {
    fixedStep_ = true;
    // The pacer alone sets the pace: a display's refresh of another rate would set its own.
    SDL_GL_SetSwapInterval(0);
    vsyncActive_ = false;
    pace_ = true;
}

void DesktopWindow::meterFrame(std::uint64_t now) {
    if (!meter_ || !frameStart_) return;
    const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
    const GlRenderer* renderer = renderer_.get();
    // The work ends with the swap; a frame that drew nothing ends here.
    std::uint64_t end = renderer ? renderer->lastSwapEnd() : 0;
    if (end < frameStart_) end = now;
    const double workMs = static_cast<double>(end - frameStart_) / frequency * 1000.0;
    const double cpuMs = (threadCpuSeconds() - frameCpuStart_) * 1000.0;
    if (auto line = meter_->add(static_cast<double>(frameStart_) / frequency, workMs, cpuMs))
        std::fprintf(stderr, "%s\n", line->c_str());
}

float DesktopWindow::nextFrame() {
    const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
    std::uint64_t now = SDL_GetPerformanceCounter();
    meterFrame(now);
    double elapsed = lastFrame_ ? static_cast<double>(now - lastFrame_) / frequency : kFrameSeconds;
    if (vsyncActive_ && !pace_ && lastFrame_ && framesSeen_ < kVsyncProbeFrames) {
        ++framesSeen_;
        if (elapsed < kNoWaitSeconds) ++fastFrames_;
        // Most frames came back at once: the swap is not waiting, so pace them ourselves.
        if (framesSeen_ == kVsyncProbeFrames && fastFrames_ > kVsyncProbeFrames / 2) pace_ = true;
    }
    // A window nobody can see draws nothing; without its swaps, nothing else paces it.
    const Uint32 flags = SDL_GetWindowFlags(window_);
    shown_ = !(flags & (SDL_WINDOW_HIDDEN | SDL_WINDOW_MINIMIZED));
    if (GlRenderer* renderer = renderer_.get()) renderer->setShown(shown_);
    if (pace_ || !shown_) {
        pacer_.wait();
        now = SDL_GetPerformanceCounter();
        elapsed = lastFrame_ ? static_cast<double>(now - lastFrame_) / frequency : kFrameSeconds;
    }
    lastFrame_ = now;
    frameStart_ = now;
    frameCpuStart_ = threadCpuSeconds();
    input_.pump();
    updateScreenSize();
    return fixedStep_ ? static_cast<float>(kFrameSeconds) : static_cast<float>(elapsed);
}

bool DesktopWindow::screenshot(const std::string& file, std::string& error) {
    GlRenderer* renderer = renderer_.get();
    if (!renderer) {
        error = "there is no renderer to take the picture from";
        return false;
    }
    SDL_GL_MakeCurrent(window_, static_cast<SDL_GLContext>(context_));
    return renderer->saveFrame(file, error);
}

} // namespace platform
