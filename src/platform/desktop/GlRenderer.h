#pragma once
// Draws the frame at the engine's render stage: the 3D view of every camera (WorldPass), the
// canvases on top (UiPass), then the ad network's overlay and banner (AdOverlayPass), into an
// offscreen target that is copied to the window and kept for screenshots, or straight into the
// window. A software renderer's window keeps its last frame: only what changed is drawn again
// and shown (KeptFrame, SubBufferPresenter).
//
// The renderer lives in the engine as a module while the GL context belongs to the window;
// whichever goes first frees the GL objects with the context still current (the window calls
// detach(), or the renderer's destructor runs while the window still holds the context).

#include "platform/core/EngineModule.h"
#include "platform/core/Ref.h"
#include "platform/desktop/AdOverlayPass.h"
#include "platform/desktop/KeptFrame.h"
#include "platform/desktop/SubBufferPresenter.h"
#include "platform/desktop/UiPass.h"
#include "platform/desktop/WorldPass.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

struct SDL_Window;

namespace platform {

class Engine;
class RenderTarget;
struct GlResources;

class GlRenderer : public EngineModule, public Trackable {
public:
    /// What the last frame drew.
    struct Stats {
        WorldPass::Stats world;
        UiPass::Stats ui;
        bool adOverlay = false;
        bool adBanner = false;
        /// Meshes uploaded so far (new ones and edited mutable ones).
        std::uint64_t meshUploads = 0;
        /// Pixels drawn again (the whole frame unless the window keeps the last one).
        long redrawnPixels = 0;
    };

    /// Sets up on the window's GL context, which must be current; nullptr with the reason when
    /// the shaders do not build. `samples` per pixel smooth the edges (1: none).
    [[nodiscard]] static std::unique_ptr<GlRenderer> create(Engine& engine, SDL_Window* window, void* context,
                                                            int samples, std::string& error);
    ~GlRenderer() override;
    GlRenderer(const GlRenderer&) = delete;
    GlRenderer& operator=(const GlRenderer&) = delete;

    /// Stage 10: draws the frame and shows it in the window (nothing while the window is not shown).
    void render() override;
    /// Whether the window can be seen; a hidden or minimised window gets no frames.
    void setShown(bool shown) {
        if (shown && !shown_) kept_.forget();
        shown_ = shown;
    }
    /// The window lost what it showed (uncovered, resized): the next frame is drawn whole.
    void redrawWhole() { kept_.forget(); }
    /// Whether frames in the window draw and show only what changed, where the window can keep
    /// the last frame (a software renderer's window); on by default.
    void setPartialFrames(bool on) { partialFrames_ = on; }
    /// Whether the window can keep the last frame.
    [[nodiscard]] bool keepsFrames() const { return presenter_ != nullptr; }
    /// Frames shown in the window so far.
    [[nodiscard]] std::uint64_t framesShown() const { return framesShown_; }
    /// SDL's performance counter at the end of the last swap (0 before the first).
    [[nodiscard]] std::uint64_t lastSwapEnd() const { return lastSwapEnd_; }
    /// Draws the frame into the offscreen target without showing it; false when detached.
    bool drawFrame();
    /// The offscreen target holds the frame as it stands (a frame shown straight in the window
    /// is not kept: drawFrame() draws it again for a screenshot).
    [[nodiscard]] bool hasFrame() const { return hasFrame_; }
    /// The last frame drawn offscreen as RGBA8 rows, top row first; empty when none was drawn.
    [[nodiscard]] std::vector<std::uint8_t> readFrame(int& width, int& height) const;
    /// Writes the frame as it stands (drawing one first when none is kept) to a PNG file; false
    /// with the reason. The window's context must be current.
    bool saveFrame(const std::string& file, std::string& error);
    /// Frees every GL object (the window's context must still exist); nothing is drawn after.
    void detach();
    [[nodiscard]] bool attached() const { return gl_ != nullptr; }
    [[nodiscard]] const Stats& stats() const { return stats_; }

private:
    GlRenderer(SDL_Window* window, void* context, int samples);
    // Draws the frame, whole or only the part that changed since the last `partial` one, and
    // returns the part drawn.
    ScreenReach::Area drawPasses(int width, int height, bool partial);
    // The frame can be drawn into the window itself (no smoothing, a deep enough depth buffer).
    bool windowTakesFrames(int width, int height);

    SDL_Window* window_;
    void* context_;
    int samples_;
    std::unique_ptr<GlResources> gl_;
    std::unique_ptr<RenderTarget> target_;
    std::unique_ptr<WorldPass> world_;
    std::unique_ptr<UiPass> ui_;
    std::unique_ptr<AdOverlayPass> ads_;
    std::unique_ptr<SubBufferPresenter> presenter_; // none: the window is swapped whole
    KeptFrame kept_;
    bool partialFrames_ = true;
    bool backdropBefore_ = false; // the last frame started from the loading picture
    Stats stats_;
    bool hasFrame_ = false;
    int windowDepthBits_ = -1; // not asked yet
    bool shown_ = true;
    std::uint64_t framesShown_ = 0;
    std::uint64_t lastSwapEnd_ = 0;
    bool reportedGlError_ = false;
};

} // namespace platform
