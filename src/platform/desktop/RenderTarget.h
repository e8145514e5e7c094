#pragma once
// An offscreen framebuffer that a frame is drawn into, optionally multisampled for smooth
// edges. It keeps the last frame whole for screenshots (a window's back buffer is undefined
// after a swap and may be partly hidden), and is then copied to the window.

#include "platform/desktop/GlApi.h"

#include <cstdint>
#include <vector>

namespace platform {

class RenderTarget {
public:
    RenderTarget() = default;
    ~RenderTarget();
    RenderTarget(const RenderTarget&) = delete;
    RenderTarget& operator=(const RenderTarget&) = delete;

    /// Binds the framebuffer for drawing, (re)made at width × height with `samples` samples per
    /// pixel (1: none) when those changed; false when the driver cannot make it.
    [[nodiscard]] bool bind(int width, int height, int samples);
    /// After drawing: settles the samples into the frame that present() and read() use.
    void resolve();
    /// Copies the frame into the window's back buffer, scaled to its size.
    void present(int windowWidth, int windowHeight) const;
    /// Copies the frame into a rect of the window's back buffer (x, y from the bottom left) and
    /// paints the rest of the window black.
    void present(int windowWidth, int windowHeight, int x, int y, int width, int height) const;
    /// The frame as RGBA8 rows, top row first, alpha forced opaque; empty before the first frame.
    [[nodiscard]] std::vector<std::uint8_t> read() const;

    [[nodiscard]] int width() const { return width_; }
    [[nodiscard]] int height() const { return height_; }
    [[nodiscard]] int samples() const { return samples_; }

private:
    struct Buffers {
        GLuint framebuffer = 0;
        GLuint color = 0;
        GLuint depth = 0;
    };
    [[nodiscard]] static bool make(Buffers& b, int width, int height, int samples, bool withDepth);
    static void release(Buffers& b);
    void releaseAll();

    Buffers drawn_;    // what the frame is drawn into
    Buffers resolved_; // single-sampled copy when drawn_ is multisampled
    int width_ = 0;
    int height_ = 0;
    int samples_ = 1;
};

} // namespace platform
