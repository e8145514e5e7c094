#pragma once
// The browser's window: the page's canvas with a WebGL2 context (through SDL2, which Emscripten
// drives), sized by the page and scaled by the device pixel ratio. Opening it adds the desktop's
// GlRenderer to the engine, installs Web Audio sound and microphone (Emscripten's OpenAL), opens
// web addresses in a new tab and tells the ad network that ads wait for the player's close.
// Frames come from the browser's main loop; each one feeds the canvas's mouse and touch events
// into the engine and takes the saves' checkpoint when one is due.

#include "platform/core/FrameHost.h"
#include "platform/core/Ref.h"
#include "platform/desktop/FrameRateMeter.h"
#include "platform/desktop/SdlInputPump.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

struct SDL_Window;

namespace platform {

class Engine;
class GlRenderer;

class WebWindow : public FrameHost {
public:
    /// The factory for GameSession: the canvas's window, or nullptr and the reason (no WebGL2).
    [[nodiscard]] static std::unique_ptr<FrameHost> open(Engine& engine, std::string& error);
    ~WebWindow() override;
    WebWindow(const WebWindow&) = delete;
    WebWindow& operator=(const WebWindow&) = delete;

    /// The real time since the last frame; the browser has already waited for the display.
    float nextFrame() override;
    /// Prints once a second on the console: "fps F median M ms p99 P ms main C ms".
    void showFrameRate() override { meter_.emplace(); }
    [[nodiscard]] bool closeRequested() const override { return input_.closeRequested(); }
    /// Saves the last frame (drawing one first) as a PNG in the page's file system.
    bool screenshot(const std::string& file, std::string& error) override;

private:
    WebWindow(Engine& engine, SDL_Window* window, void* context);
    void updateScreenSize();
    void meterFrame(std::uint64_t now);

    SDL_Window* window_;
    void* context_;
    SdlInputPump input_;
    Ref<GlRenderer> renderer_;
    std::optional<FrameRateMeter> meter_;
    std::uint64_t lastFrame_ = 0;
    std::uint64_t frameStart_ = 0;
    int savedScreenWidth_;
    int savedScreenHeight_;
};

} // namespace platform
