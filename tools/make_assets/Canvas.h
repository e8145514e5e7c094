#pragma once

#include "Paint.h"
#include "Shape.h"

#include <cstdint>
#include <vector>

namespace assetgen {

// An RGBA raster that starts fully transparent; shapes are composited onto it with
// anti-aliased edges. Pixels are kept premultiplied in floats until the picture is encoded.
class Canvas {
public:
    // A transparent canvas of the given size in pixels.
    Canvas(int width, int height);

    [[nodiscard]] int width() const { return width_; }
    [[nodiscard]] int height() const { return height_; }

    // Lets drawing code work in a square design space `units` wide whatever the pixel size:
    // shapes, paints and feathers given afterwards are scaled by width / units.
    void useDesignWidth(float units) { scale_ = static_cast<float>(width_) / units; }

    // Paints the shape over what is there; feather > 1 softens the edge over that many pixels.
    void fill(const Shape& shape, const Paint& paint, float feather = 1.0f);
    // Paints the shape in one colour.
    void fill(const Shape& shape, Color color, float feather = 1.0f);
    // Only a ring of the given width around the outside of the shape.
    void outline(const Shape& shape, Color color, float width);
    // The cartoon look: the shape with an outline of the given width drawn around it.
    void sticker(const Shape& shape, const Paint& paint, Color outline, float outlineWidth);
    // As above, with one colour inside.
    void sticker(const Shape& shape, Color color, Color outline, float outlineWidth);

    // The picture as 8-bit RGBA rows, top row first, straight alpha.
    [[nodiscard]] std::vector<std::uint8_t> rgba() const;

private:
    struct Pixel {
        float r = 0;
        float g = 0;
        float b = 0;
        float a = 0;
    };

    int width_;
    int height_;
    float scale_ = 1.0f;
    std::vector<Pixel> pixels_;
};

} // namespace assetgen
