/*
 * Makes RGBA8 textures and reads single pixels back as colours. Both factories end in create, the
 * one caller of the private constructor, so the byte count matches width × height × 4 and pixel
 * needs to check coordinates only.
 */
#include "platform/render/Texture.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace platform {

namespace {
// Clamping first keeps the result in 0..255, so the cast cannot wrap; 0.5 gives 127.5, which
// rounds to 128.
std::uint8_t toByte(float channel) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255.0f));
}
} // namespace

Texture::Texture(int width, int height, std::vector<std::uint8_t> rgba, std::string name)
    : width_(width), height_(height), pixels_(std::move(rgba)), name_(std::move(name)), opaque_(true) {
    // Alpha is the fourth byte of a pixel; the scan ends at the first one below 255.
    for (std::size_t i = 3; i < pixels_.size() && opaque_; i += 4)
        opaque_ = pixels_[i] == 255;
}

std::shared_ptr<Texture> Texture::create(int width, int height, std::vector<std::uint8_t> rgba,
                                         std::string name) {
    // The sign tests run before the casts, which would turn a negative size into a huge one;
    // multiplying as size_t avoids int overflow.
    const bool sizesOk =
        width > 0 && height > 0 &&
        rgba.size() == static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4;
    if (!sizesOk) {
        std::fprintf(stderr, "pawhouse: texture \"%s\": %zu bytes do not make %dx%d RGBA pixels\n",
                     name.c_str(), rgba.size(), width, height);
        return nullptr;
    }
    // std::make_shared cannot reach the private constructor.
    return std::shared_ptr<Texture>(new Texture(width, height, std::move(rgba), std::move(name)));
}

std::shared_ptr<Texture> Texture::filled(int width, int height, const Color& color, std::string name) {
    // Lets create refuse and report the bad size before it could be used for an allocation.
    if (width <= 0 || height <= 0) return create(width, height, {}, std::move(name));
    const std::uint8_t texel[4] = {toByte(color.r), toByte(color.g), toByte(color.b), toByte(color.a)};
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
    for (std::size_t i = 0; i < rgba.size(); ++i)
        rgba[i] = texel[i % 4];
    return create(width, height, std::move(rgba), std::move(name));
}

Color Texture::pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return Color(0.0f);
    // In a texture 4 wide, pixel (1, 2) starts at byte (2 * 4 + 1) * 4 = 36.
    const std::size_t at =
        (static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x)) * 4;
    return Color(pixels_[at], pixels_[at + 1], pixels_[at + 2], pixels_[at + 3]) / 255.0f;
}

} // namespace platform
