#pragma once
// The widgets over the 3D view: every active canvas by sorting order, each widget tree in
// hierarchy order. Images draw their sprite (or flat colour) through their fill shape, tinted
// by their colour, their button's state and the canvas groups above; texts draw through SDL2_ttf.

#include "platform/desktop/ScreenReach.h"
#include "platform/desktop/SpriteBatch.h"
#include "platform/desktop/StillLayer.h"

#include <optional>
#include <vector>

namespace platform {

class Canvas;
class EventSystem;
class Image;
class Text;
struct GlResources;
struct Letterbox;
struct Rect;
struct WidgetVisit;

class UiPass {
public:
    /// What the last draw did (statistics and tests).
    struct Stats {
        int canvases = 0;
        int images = 0;
        int texts = 0;
        /// The focus ring was drawn (1) or not (0).
        int focusRings = 0;
        /// The frame started from the kept image of a picture over all of it, and whether that
        /// image was drawn anew.
        bool fromBackdrop = false;
        bool backdropRedrawn = false;
    };

    explicit UiPass(GlResources& gl) : gl_(gl) {}

    /// Gathers every canvas's triangles into the overlay batch (GlResources::overlay, begun by
    /// the caller), for the bound framebuffer of width × height pixels. When the first thing the
    /// canvases draw is an opaque picture over the whole frame (a loading screen's), nothing
    /// drawn before it shows: it is left out and true returned, and drawBackdrop() then starts
    /// the frame with it, from an image of it kept while it stays the same (a software
    /// rasteriser copies a frame far faster than it shades a picture over it).
    bool gather(int width, int height);
    /// Starts the frame with the picture gather() found, within `area` (the rest is left as it is).
    void drawBackdrop(int width, int height, const ScreenReach::Area& area);
    [[nodiscard]] const Stats& stats() const { return stats_; }

private:
    struct Backdrop {
        const Image* image = nullptr;
        GLuint texture = 0;
        std::vector<BatchVertex> corners;
    };
    [[nodiscard]] std::optional<Backdrop> findBackdrop(int width, int height);
    // What the kept image of the picture depends on.
    [[nodiscard]] static StillLayer::Setting settingOf(const Backdrop& backdrop, int width, int height);
    // The image's corners on screen as drawn; empty when it draws nothing.
    [[nodiscard]] static std::vector<BatchVertex> cornersOf(const Image& image, const WidgetVisit& visit,
                                                            const Letterbox& letterbox);
    // Gathers the images and texts of one widget (the backdrop left out).
    void gatherWidget(const WidgetVisit& visit, const Letterbox& letterbox);
    void drawImage(const Image& image, const WidgetVisit& visit, const Letterbox& letterbox);
    void drawText(const Text& text, const WidgetVisit& visit, const Letterbox& letterbox);
    // A ring around the widget the keys are on, over everything, once a key has moved the focus.
    void drawFocusRing(const EventSystem& events);

    GlResources& gl_;
    Stats stats_;
    StillLayer kept_;                  // the picture over the whole frame, as drawn
    std::optional<Backdrop> backdrop_; // this frame's, if any
    GLuint target_ = 0;                // the framebuffer the frame goes into
};

} // namespace platform
