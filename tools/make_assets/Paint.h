#pragma once

#include "Shape.h"

#include <cstdint>
#include <functional>

namespace assetgen {

// A colour with straight (not premultiplied) alpha, each channel 0..1.
struct Color {
    float r = 0;
    float g = 0;
    float b = 0;
    float a = 1;
};

// A colour from 0xRRGGBB and an alpha.
[[nodiscard]] constexpr Color hex(std::uint32_t rgb, float alpha = 1.0f) {
    return {static_cast<float>((rgb >> 16) & 0xff) / 255.0f, static_cast<float>((rgb >> 8) & 0xff) / 255.0f,
            static_cast<float>(rgb & 0xff) / 255.0f, alpha};
}
// The colour part-way (t in 0..1) from a to b.
[[nodiscard]] Color mix(Color a, Color b, float t);

// What a shape is filled with: a colour for every point.
using Paint = std::function<Color(Vec2)>;

// One colour everywhere.
[[nodiscard]] Paint solid(Color c);
// A linear blend from c0 at p0 to c1 at p1, constant beyond the ends.
[[nodiscard]] Paint linear(Vec2 p0, Color c0, Vec2 p1, Color c1);
// A radial blend from c0 at the centre to c1 at radius and beyond.
[[nodiscard]] Paint radial(Vec2 centre, float radius, Color c0, Color c1);

} // namespace assetgen
