/*
 * Computes wall and floor pictures pixel by pixel. Each pattern method gives `paint` a function
 * from position to colour; `paint` calls it once per pixel, packs the results as RGBA bytes and
 * makes a new texture from them. The patterns multiply u and v by their counts, so the fraction is
 * the place inside one cell. Nothing is cached: every call paints the whole picture again.
 */
#include "scenes/menu/RoomTextures.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <vector>

using platform::Color;
using platform::Texture;

namespace {

constexpr int kSize = 256;

// Paints every pixel from its position (u, v in 0..1, v up).
std::shared_ptr<Texture> paint(const char* name, const std::function<Color(float u, float v)>& at) {
    std::vector<std::uint8_t> px(static_cast<std::size_t>(kSize * kSize * 4));
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) {
            // Sampling at pixel centres keeps u and v below 1 (at most 255.5 / 256), so truncating
            // u * count never gives an index equal to count.
            const Color c =
                at((static_cast<float>(x) + 0.5f) / kSize, (static_cast<float>(y) + 0.5f) / kSize);
            auto* p = &px[static_cast<std::size_t>(y * kSize + x) * 4];
            // Clamping comes first because shading factors above 1 can push a channel past the
            // range of a byte.
            for (int k = 0; k < 4; ++k)
                p[k] = static_cast<std::uint8_t>(std::lround(std::clamp(c[k], 0.0f, 1.0f) * 255.0f));
        }
    return Texture::create(kSize, kSize, std::move(px), name);
}

Color shadeOpaque(const Color& c, float f) { return Color(c.r * f, c.g * f, c.b * f, 1.0f); }

float fract(float x) { return x - std::floor(x); }

} // namespace

std::shared_ptr<Texture> RoomTextures::stripes(const Color& a, const Color& b, int count) {
    return paint("Stripes", [=](float u, float v) {
        if (v < 0.06f) return shadeOpaque(a, 0.78f);
        if (v < 0.07f) return Color(1.0f);
        return fract(u * static_cast<float>(count)) < 0.5f ? a : b;
    });
}

std::shared_ptr<Texture> RoomTextures::tiles(const Color& tile, const Color& grout, int columns, int rows) {
    return paint("Tiles", [=](float u, float v) {
        const float fu = fract(u * static_cast<float>(columns));
        const float fv = fract(v * static_cast<float>(rows));
        // Both sides of a cell carry grout, so the seam between two tiles is a tenth of a cell
        // wide, but only half that at the picture's edge.
        const bool line = fu < 0.05f || fu > 0.95f || fv < 0.05f || fv > 0.95f;
        // A soft shine in the upper corner of each tile keeps the wall from looking flat.
        const float shine = (fu > 0.12f && fu < 0.3f && fv > 0.7f && fv < 0.88f) ? 1.06f : 1.0f;
        return line ? grout : shadeOpaque(tile, shine);
    });
}

std::shared_ptr<Texture> RoomTextures::planks(const Color& wood, int count) {
    return paint("Planks", [=](float u, float v) {
        const float across = u * static_cast<float>(count);
        const int board = static_cast<int>(across);
        const float fu = fract(across);
        // Joints are staggered from one board to the next.
        const float along = fract(v * 3.0f + 0.37f * static_cast<float>(board));
        if (fu < 0.04f || along < 0.015f) return shadeOpaque(wood, 0.72f);
        const float grain = 0.94f + 0.06f * std::sin(40.0f * v + 3.0f * static_cast<float>(board));
        const float tone = (board % 3 == 0) ? 0.96f : (board % 3 == 1 ? 1.0f : 1.03f);
        return shadeOpaque(wood, grain * tone);
    });
}

std::shared_ptr<Texture> RoomTextures::dots(const Color& base, const Color& dot, int count) {
    return paint("Dots", [=](float u, float v) {
        const float n = static_cast<float>(count);
        const float row = std::floor(v * n);
        // Odd rows shift by half a cell, which splits one dot between the left and right edges.
        const float su = fract(u * n + (static_cast<int>(row) % 2 == 0 ? 0.0f : 0.5f)) - 0.5f;
        const float sv = fract(v * n) - 0.5f;
        if (v < 0.06f) return shadeOpaque(base, 0.8f);
        return (su * su + sv * sv) < 0.03f ? dot : base;
    });
}

std::shared_ptr<Texture> RoomTextures::checks(const Color& a, const Color& b, int columns, int rows) {
    return paint("Checks", [=](float u, float v) {
        const int cu = static_cast<int>(u * static_cast<float>(columns));
        const int cv = static_cast<int>(v * static_cast<float>(rows));
        return (cu + cv) % 2 == 0 ? a : b;
    });
}
