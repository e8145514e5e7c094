#pragma once
// The desktop window: an SDL2 window with an OpenGL 3.3 core context (through libepoxy) that
// paces frames in real time. Opening it adds a GlRenderer to the engine, installs OpenAL sound
// and the browser opener (closing it takes the opener back), and tells the ad network that ads
// now wait for the player's close. Each nextFrame() feeds SDL's events into the engine's input
// and keeps Screen at the size of the game's area (the drawable, or a portrait column of it when
// the window is wider than the game). F11 and Alt+Enter switch full screen; the window that the
// program opens comes back at the size, place and full-screen state it was closed in
// (WindowSettingsFile).

#include "platform/core/FrameHost.h"
#include "platform/core/Ref.h"
#include "platform/desktop/FramePacer.h"
#include "platform/desktop/FrameRateMeter.h"
#include "platform/desktop/SdlInputPump.h"
#include "platform/desktop/WindowSettingsFile.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

struct SDL_Window;

namespace platform {

class Engine;
class GlRenderer;

/// How a window opens.
struct DesktopWindowSettings {
    /// Size in screen points; shrunk (keeping the shape) when the display is smaller.
    int width = 540;
    int height = 960;
    std::string title = "Pawhouse";
    /// The window's icon, a picture below the assets; empty: the system's default.
    std::string icon = "Images/UI/app_icon.png";
    /// Waits for the display's refresh on each frame; when the driver cannot, frames are
    /// paced to 60 per second instead. Off: frames run as fast as they draw (benchmarks, tests).
    bool vsync = true;
    /// Samples per pixel for smooth edges (1: none); always 1 on a software rasteriser.
    int samples = 4;
    /// Installs the OpenAL sound output and microphone (else the current device stays).
    bool installAudio = true;
    /// The top-left corner in desktop points; unset, or off every display: centred.
    std::optional<int> x;
    std::optional<int> y;
    /// Opens full screen (the size above is then the one it comes back to).
    bool fullScreen = false;
};

class DesktopWindow : public FrameHost {
public:
    /// The factory that the program passes to GameApp::run: opens the window where it was last
    /// closed (the default window the first time), or gives nullptr and the reason (no display,
    /// no OpenGL 3.3) in `error`. Closing it keeps its place for the next run.
    [[nodiscard]] static std::unique_ptr<FrameHost> open(Engine& engine, std::string& error);
    /// The same from other settings: the remembered size, place and full screen replace theirs.
    [[nodiscard]] static std::unique_ptr<DesktopWindow> openRemembered(Engine& engine, std::string& error,
                                                                       DesktopWindowSettings settings);
    /// The same with chosen settings.
    [[nodiscard]] static std::unique_ptr<DesktopWindow> openWith(Engine& engine, std::string& error,
                                                                 const DesktopWindowSettings& settings);
    /// Frees the renderer's GL objects, then the context and the window; Screen gets its old size back.
    ~DesktopWindow() override;
    DesktopWindow(const DesktopWindow&) = delete;
    DesktopWindow& operator=(const DesktopWindow&) = delete;

    /// Pumps the window's events and returns the real time since the last frame. Frames come
    /// 60 a second when the display's refresh does not pace them; while the window is hidden or
    /// minimised nothing is drawn and the game runs on at that pace.
    float nextFrame() override;
    /// Prints once a second on stderr: "fps F median M ms p99 P ms main C ms".
    void showFrameRate() override { meter_.emplace(); }
    [[nodiscard]] bool closeRequested() const override { return input_.closeRequested(); }
    void traceInput(InputTrace* trace) override { input_.setTrace(trace); }
    void useFixedStep() override;
    /// Saves the last drawn frame (drawing one first if none was) as a PNG.
    bool screenshot(const std::string& file, std::string& error) override;

    /// The renderer in the engine; nullptr once the engine has gone.
    [[nodiscard]] GlRenderer* renderer() const { return renderer_.get(); }
    /// The input pump (tests push SDL events through it).
    [[nodiscard]] SdlInputPump& input() { return input_; }
    [[nodiscard]] SDL_Window* sdlWindow() const { return window_; }
    /// Whether the display's refresh paces the frames.
    [[nodiscard]] bool vsyncActive() const { return vsyncActive_; }

    /// Switches between a window and full screen (F11 and Alt+Enter do it).
    void toggleFullScreen();
    [[nodiscard]] bool fullScreen() const;
    /// Where the window is now: in full screen, the window it comes back to, and full screen.
    [[nodiscard]] WindowPlacement placement() const;
    /// Writes the placement to this file when the window closes (empty: nowhere).
    void rememberIn(std::filesystem::path file) { rememberFile_ = std::move(file); }

private:
    DesktopWindow(Engine& engine, SDL_Window* window, void* context, const DesktopWindowSettings& settings);
    void updateScreenSize();
    // Reports the frame that started at frameStart_ to the meter, if one is shown.
    void meterFrame(std::uint64_t now);

    SDL_Window* window_;
    void* context_;
    SdlInputPump input_;
    Ref<GlRenderer> renderer_;
    bool vsyncActive_ = false;
    bool pace_ = false;
    bool shown_ = true;
    FramePacer pacer_;
    std::optional<FrameRateMeter> meter_;
    std::uint64_t lastFrame_ = 0;
    std::uint64_t frameStart_ = 0; // when the current frame's work began (after the wait)
    double frameCpuStart_ = 0.0;   // the main thread's CPU seconds then
    int framesSeen_ = 0;
    int fastFrames_ = 0;
    int savedScreenWidth_;
    int savedScreenHeight_;
    bool fixedStep_ = false;
    // The window's place before it went full screen, to come back to.
    WindowPlacement windowed_;
    std::filesystem::path rememberFile_;
};

} // namespace platform
