/*
 * Rasterises signed-distance shapes into premultiplied float pixels and converts them to 8-bit
 * RGBA at the end. Outlines and stickers end up in the Paint version of fill, which maps each
 * pixel centre back to design units through scale_ and composites over what is there. The design
 * width therefore has to be set before drawing.
 */
#include "Canvas.h"

#include <algorithm>
#include <cmath>

namespace assetgen {

Canvas::Canvas(int width, int height)
    : width_(width), height_(height),
      pixels_(static_cast<std::size_t>(width) * static_cast<std::size_t>(height)) {}

void Canvas::fill(const Shape& shape, const Paint& paint, float feather) {
    // Coverage is worked out in pixels, so edges stay one pixel soft at any design scale.
    const float soft = std::max(feather * scale_, 1.0f);
    const float inv = 1.0f / scale_;
    const Box& b = shape.bounds();
    // Half of the soft band lies outside the shape, plus a spare pixel; clipping to the canvas
    // lets shapes overhang it.
    const float margin = soft / 2 + 1;
    const int x0 = std::max(0, static_cast<int>(std::floor(b.x0 * scale_ - margin)));
    const int y0 = std::max(0, static_cast<int>(std::floor(b.y0 * scale_ - margin)));
    const int x1 = std::min(width_, static_cast<int>(std::ceil(b.x1 * scale_ + margin)));
    const int y1 = std::min(height_, static_cast<int>(std::ceil(b.y1 * scale_ + margin)));
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            const Vec2 p{(static_cast<float>(x) + 0.5f) * inv, (static_cast<float>(y) + 0.5f) * inv};
            // With soft = 1, a centre on the edge gets 0.5, half a pixel inside gets 1 and half a
            // pixel outside gets 0.
            const float coverage = std::clamp(0.5f - shape.distance(p) * scale_ / soft, 0.0f, 1.0f);
            if (coverage <= 0) continue;
            const Color c = paint(p);
            const float a = std::clamp(c.a, 0.0f, 1.0f) * coverage;
            Pixel& dst = pixels_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) +
                                 static_cast<std::size_t>(x)];
            const float keep = 1 - a;
            dst.r = c.r * a + dst.r * keep;
            dst.g = c.g * a + dst.g * keep;
            dst.b = c.b * a + dst.b * keep;
            dst.a = a + dst.a * keep;
        }
    }
}

void Canvas::fill(const Shape& shape, Color color, float feather) { fill(shape, solid(color), feather); }

void Canvas::outline(const Shape& shape, Color color, float width) {
    // Subtracting the shape leaves its interior untouched, whereas sticker fills it with the
    // outline colour first.
    fill(shape.grown(width) - shape, color);
}

void Canvas::sticker(const Shape& shape, const Paint& paint, Color outline, float outlineWidth) {
    fill(shape.grown(outlineWidth), outline);
    fill(shape, paint);
}

void Canvas::sticker(const Shape& shape, Color color, Color outline, float outlineWidth) {
    sticker(shape, solid(color), outline, outlineWidth);
}

std::vector<std::uint8_t> Canvas::rgba() const {
    std::vector<std::uint8_t> out(pixels_.size() * 4);
    const auto byte = [](float v) {
        return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
    };
    for (std::size_t i = 0; i < pixels_.size(); ++i) {
        const Pixel& p = pixels_[i];
        // Alpha this low rounds to 0 anyway (255 / 512 is 0.498), and skipping it also avoids
        // dividing by zero.
        if (p.a <= 1.0f / 512.0f) continue; // stays fully transparent black
        // Half-covered red is stored as r 0.5, a 0.5 and comes out as 255 with alpha 128.
        out[i * 4 + 0] = byte(p.r / p.a);
        out[i * 4 + 1] = byte(p.g / p.a);
        out[i * 4 + 2] = byte(p.b / p.a);
        out[i * 4 + 3] = byte(p.a);
    }
    return out;
}

} // namespace assetgen
