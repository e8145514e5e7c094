/*
 * Opens the page's canvas with a WebGL2 context and serves it to the engine as the source of
 * frames. open creates the window, the context, the host that owns both and then the renderer,
 * which moves into the engine while the host keeps only a Ref to it. After that, each nextFrame
 * closes the books on the previous frame, measures the elapsed time, pumps input, follows the
 * canvas size and lets the saves' checkpoint run. The destructor undoes this in an order that lets
 * the renderer go before its context.
 */
#include "platform/web/WebWindow.h"

#include "platform/core/Engine.h"
#include "platform/desktop/GlRenderer.h"
#include "platform/desktop/OpenAlCapture.h"
#include "platform/desktop/OpenAlDevice.h"
#include "platform/desktop/SdlUrlOpener.h"
#include "platform/input/Screen.h"
#include "platform/services/HouseAdNetwork.h"
#include "platform/storage/SyncCheckpoint.h"

#include <SDL.h>
#include <emscripten.h>

#include <cstdio>

namespace platform {

namespace {

// Stands in for the elapsed time of the first frame, which has no earlier timestamp to measure
// from.
constexpr double kFrameSeconds = 1.0 / 60.0;
// Smooth edges cost every sample on a software rasteriser (a browser without a GPU).
constexpr int kSamplesWithGpu = 4;

// Whether WebGL draws with a software rasteriser (WebStartup.js asks the browser).
EM_JS(int, pawhouse_software_gpu, (), { return Module["pawhouseSoftwareGpu"](); });

std::string sdlError() {
    const char* e = SDL_GetError();
    return e && *e ? e : "no reason given";
}

} // namespace

std::unique_ptr<FrameHost> WebWindow::open(Engine& engine, std::string& error) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = "the canvas cannot be used (" + sdlError() + ")";
        return nullptr;
    }
    // SDL reads these attributes when it creates the window and the context, so they must be set
    // before both. OpenGL ES 3.0 is the profile that Emscripten maps to WebGL2.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    // The page sizes the canvas (portrait, the screen's height); SDL follows it, in device pixels.
    SDL_Window* window = SDL_CreateWindow(
        "Pawhouse", 0, 0, 540, 960, SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window) {
        error = "the canvas cannot be used (" + sdlError() + ")";
        return nullptr;
    }
    SDL_GLContext context = SDL_GL_CreateContext(window);
    // No host owns the window yet, so this branch has to free the context and the window by hand.
    if (!context || SDL_GL_MakeCurrent(window, context) != 0) {
        error = "this browser has no WebGL2 (" + sdlError() + ")";
        if (context) SDL_GL_DeleteContext(context);
        SDL_DestroyWindow(window);
        return nullptr;
    }
    // From here the host owns the window and the context, so the early return below releases both
    // through its destructor.
    std::unique_ptr<WebWindow> host(new WebWindow(engine, window, context));
    const int samples = pawhouse_software_gpu() ? 1 : kSamplesWithGpu;
    std::unique_ptr<GlRenderer> renderer = GlRenderer::create(engine, window, context, samples, error);
    if (!renderer) return nullptr;
    host->renderer_ = static_cast<GlRenderer*>(&engine.addModule(std::move(renderer)));

    HouseAdNetwork::of(engine).setHeadless(false);
    // SDL opens addresses in a new tab.
    installSdlUrlOpener();
    OpenAlDevice::installOrSilent();
    // Opening a device to try it would ask the player for the microphone: only the game asks.
    OpenAlCapture::install(OpenAlCapture::Listing::AsListed);
    return host;
}

WebWindow::WebWindow(Engine& engine, SDL_Window* window, void* context)
    : window_(window), context_(context), input_(engine, window), savedScreenWidth_(Screen::width()),
      savedScreenHeight_(Screen::height()) {
    updateScreenSize();
}

WebWindow::~WebWindow() {
    // The engine owns the renderer, so it can still exist here; it is detached while its context
    // is still there.
    if (GlRenderer* renderer = renderer_.get()) renderer->detach();
    SDL_GL_DeleteContext(static_cast<SDL_GLContext>(context_));
    SDL_DestroyWindow(window_);
    removeSdlUrlOpener();
    Screen::setSize(savedScreenWidth_, savedScreenHeight_);
}

void WebWindow::updateScreenSize() {
    int w = 0;
    int h = 0;
    SDL_GL_GetDrawableSize(window_, &w, &h);
    // An empty size is ignored and the last good one stays.
    if (w > 0 && h > 0) Screen::setSize(w, h);
}

// Runs at the start of the next frame, while frameStart_ still marks the previous one. With a
// frequency of 1,000,000, a start at 5,000,000 and a swap ending at 5,004,000, the work is 4 ms.
void WebWindow::meterFrame(std::uint64_t now) {
    if (!meter_ || !frameStart_) return;
    const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
    const GlRenderer* renderer = renderer_.get();
    std::uint64_t end = renderer ? renderer->lastSwapEnd() : 0;
    // A swap time before the frame's start belongs to an older frame; the unsigned subtraction
    // below would wrap on it, so the current time is used.
    if (end < frameStart_) end = now;
    // All of a frame's work is the page's one thread.
    const double workMs = static_cast<double>(end - frameStart_) / frequency * 1000.0;
    if (auto line = meter_->add(static_cast<double>(frameStart_) / frequency, workMs, workMs))
        std::printf("%s\n", line->c_str());
}

float WebWindow::nextFrame() {
    const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
    const std::uint64_t now = SDL_GetPerformanceCounter();
    // Must come before frameStart_ is overwritten below, or the metered frame would begin at its
    // own end.
    meterFrame(now);
    const double elapsed = lastFrame_ ? static_cast<double>(now - lastFrame_) / frequency : kFrameSeconds;
    lastFrame_ = frameStart_ = now;
    input_.pump();
    updateScreenSize();
    SyncCheckpoint::pump();
    return static_cast<float>(elapsed);
}

bool WebWindow::screenshot(const std::string& file, std::string& error) {
    GlRenderer* renderer = renderer_.get();
    if (!renderer) {
        error = "there is no renderer to take the picture from";
        return false;
    }
    return renderer->saveFrame(file, error);
}

} // namespace platform
