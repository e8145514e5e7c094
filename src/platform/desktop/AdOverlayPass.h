#pragma once
// What the built-in ad network has on screen, drawn over everything else: a full-screen ad as
// a dim overlay with a card naming the format, its countdown and a round close button (where
// HouseAdOverlayLayout puts it, so presses land where they look); a banner as a strip.

#include "platform/math/Math.h"

#include <string>

namespace platform {

class Engine;
struct GlResources;
struct HouseAdOverlay;
struct HouseBannerView;

class AdOverlayPass {
public:
    AdOverlayPass(GlResources& gl, Engine& engine) : gl_(gl), engine_(engine) {}

    /// Gathers the engine's ad overlay and banner, if any, into the overlay batch
    /// (GlResources::overlay, begun by the caller) over a frame of width × height pixels.
    void gather(int width, int height);
    /// Whether the last frame showed a full-screen ad / a banner.
    [[nodiscard]] bool drewOverlay() const { return drewOverlay_; }
    [[nodiscard]] bool drewBanner() const { return drewBanner_; }

private:
    void drawOverlay(const HouseAdOverlay& overlay, float width, float height);
    void drawBanner(const HouseBannerView& banner, float width, float height);
    // A label centred on a point, broken to fit `wrapWidth` pixels when given.
    void label(const std::string& text, Vec2 centre, float pixelSize, bool bold, const Color& color,
               float wrapWidth = 0.0f);

    GlResources& gl_;
    Engine& engine_;
    bool drewOverlay_ = false;
    bool drewBanner_ = false;
};

} // namespace platform
