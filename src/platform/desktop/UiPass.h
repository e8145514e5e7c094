#pragma once
// The widgets over the 3D view: every active canvas by sorting order, each widget tree in
// hierarchy order. Images draw their sprite (or flat colour) through their fill shape, tinted
// by their colour, their button's state and the canvas groups above; texts draw through SDL2_ttf.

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
    };

    explicit UiPass(GlResources& gl) : gl_(gl) {}

    /// Draws every canvas into the bound framebuffer of width × height pixels.
    void draw(int width, int height);
    [[nodiscard]] const Stats& stats() const { return stats_; }

private:
    void drawImage(const Image& image, const WidgetVisit& visit, const Letterbox& letterbox);
    void drawText(const Text& text, const WidgetVisit& visit, const Letterbox& letterbox);
    // A ring around the widget the keys are on, over everything, once a key has moved the focus.
    void drawFocusRing(const EventSystem& events);

    GlResources& gl_;
    Stats stats_;
};

} // namespace platform
