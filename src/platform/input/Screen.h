#pragma once
// The size of the drawing surface in pixels (headless: the 1080x1920 reference).

namespace platform {

class Screen {
public:
    [[nodiscard]] static int width() { return width_; }
    [[nodiscard]] static int height() { return height_; }
    static void setSize(int width, int height);

private:
    static inline int width_ = 1080;
    static inline int height_ = 1920;
};

} // namespace platform
