#pragma once
// The widgets over the 3D view: every active canvas by sorting order, each widget tree in
// hierarchy order. Images draw their sprite (or flat colour) through their fill shape, tinted
// by their colour, their button's state and the canvas groups above; texts draw through SDL2_ttf.

#include "platform/desktop/StillLayer.h"

#include <optional>
#include <vector>

namespace platform {

struct BatchVertex;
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

    /// When the first thing the canvases draw is an opaque picture over the whole frame (a
    /// loading screen's), nothing drawn before it shows: starts the bound framebuffer of
    /// width × height pixels with it, from an image of it kept while it stays the same (a
    /// software rasteriser copies a frame far faster than it shades a picture over it), and
    /// returns true. The next draw() then leaves it out.
    bool startFromBackdrop(int width, int height);
    /// Draws every canvas into the bound framebuffer of width × height pixels.
    void draw(int width, int height);
    [[nodiscard]] const Stats& stats() const { return stats_; }

private:
    struct Backdrop {
        const Image* image = nullptr;
        GLuint texture = 0;
        std::vector<BatchVertex> corners;
    };
    [[nodiscard]] std::optional<Backdrop> findBackdrop(int width, int height);
    // The image's corners on screen as drawn; empty when it draws nothing.
    [[nodiscard]] static std::vector<BatchVertex> cornersOf(const Image& image, const WidgetVisit& visit,
                                                            const Letterbox& letterbox);
    void drawImage(const Image& image, const WidgetVisit& visit, const Letterbox& letterbox);
    void drawText(const Text& text, const WidgetVisit& visit, const Letterbox& letterbox);
    // A ring around the widget the keys are on, over everything, once a key has moved the focus.
    void drawFocusRing(const EventSystem& events);

    GlResources& gl_;
    Stats stats_;
    StillLayer backdrop_;
    const Image* skipped_ = nullptr; // the backdrop the frame started from
};

} // namespace platform
