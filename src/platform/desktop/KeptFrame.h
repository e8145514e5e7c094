#pragma once
// What a frame must draw again when the window keeps the last one (a software renderer's window
// shown part by part, never swapped): where the world's moving things were and are now, and
// where the triangles over the world (widgets, ads) differ from the last frame's. The rest of
// the window already shows what this frame would draw there. In the home scene the pet and the
// flies are about a sixth of the frame, and a software rasteriser pays for every pixel.

#include "platform/desktop/ScreenReach.h"
#include "platform/desktop/SpriteBatch.h"

#include <array>
#include <span>
#include <vector>

namespace platform {

class KeptFrame {
public:
    using Area = ScreenReach::Area;

    /// What the world did this frame.
    struct World {
        /// Everything else of it changed too (a new view, light or still mesh; another camera).
        bool whole = true;
        /// Where its moving things reach now.
        Area moving;
    };

    /// The triangles gathered over the world (a SpriteBatch's, not yet drawn).
    struct Overlay {
        std::span<const BatchVertex> vertices;
        std::span<const SpriteBatch::Range> ranges;
        Mat4 viewProjection{1.0f};
        /// Textures made this frame: their names may be old ones reused for new pixels.
        std::vector<GLuint> fresh;
    };

    /// The part of a width × height frame to draw again, given the world and what lies over it.
    /// The whole frame when nothing is kept yet or the size changed.
    [[nodiscard]] Area change(int width, int height, const World& world, const Overlay& overlay);
    /// The next frame is drawn whole: the window lost what it showed, or a frame went elsewhere.
    void forget() { kept_ = false; }
    /// Limits drawing to `area` of a width × height frame (the scissor), or lets it reach all of it.
    static void limitTo(const Area& area, int width, int height);

private:
    struct Triangle {
        GLuint texture = 0;
        std::array<BatchVertex, 3> corners{};
        [[nodiscard]] bool same(const Triangle& other) const;
    };
    [[nodiscard]] static std::vector<Triangle> trianglesOf(const Overlay& overlay);

    bool kept_ = false;
    int width_ = 0;
    int height_ = 0;
    Area moving_;
    std::vector<Triangle> overlay_;
};

} // namespace platform
