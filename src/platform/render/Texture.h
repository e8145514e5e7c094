#pragma once
// A picture in memory: RGBA8 pixels, bottom row first, so (0, 0) is the bottom-left pixel and
// the bytes go to glTexImage2D as they are. Immutable once made, so a renderer may cache its
// upload by address for as long as it holds the shared pointer.

#include "platform/math/Math.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace platform {

class Texture {
public:
    /// A texture of width × height pixels from width × height × 4 bytes; nullptr (and one stderr
    /// line naming the texture) when the sizes are not positive or the byte count disagrees.
    [[nodiscard]] static std::shared_ptr<Texture> create(int width, int height,
                                                         std::vector<std::uint8_t> rgba, std::string name);
    /// A texture of one colour (a white 1x1 is the usual stand-in for "no picture").
    [[nodiscard]] static std::shared_ptr<Texture> filled(int width, int height, const Color& color,
                                                         std::string name);

    [[nodiscard]] int width() const { return width_; }
    [[nodiscard]] int height() const { return height_; }
    /// The RGBA8 bytes, row by row from the bottom row up.
    [[nodiscard]] const std::vector<std::uint8_t>& pixels() const { return pixels_; }
    /// The picture's name: the resource path it was loaded from, or the name it was made with.
    [[nodiscard]] const std::string& name() const { return name_; }
    /// Whether every pixel is fully opaque (what lies under it cannot show through).
    [[nodiscard]] bool opaque() const { return opaque_; }
    /// The pixel at (x, y) from the bottom left as a 0..1 colour; transparent black outside.
    [[nodiscard]] Color pixel(int x, int y) const;

private:
    Texture(int width, int height, std::vector<std::uint8_t> rgba, std::string name);

    int width_;
    int height_;
    std::vector<std::uint8_t> pixels_;
    std::string name_;
    bool opaque_;
};

} // namespace platform
