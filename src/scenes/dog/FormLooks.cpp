/*
 * Paints the pet's open and closed eye pictures pixel by pixel and builds the materials for its
 * normal, demon and sleeping looks, plus the two skies. An Atlas starts out white, takes a
 * background fill, then shapes laid one over another, and at last hands its pixels to a texture,
 * so the order of the calls decides what covers what. FormLooks::make hangs the open picture on
 * the coat material and the closed one on the sleeping material. The eyeUv mapping uses the same
 * centre and radius as the painter, so both must change together.
 */
#include "scenes/dog/FormLooks.h"

#include "platform/render/Texture.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

using platform::Color;
using platform::Material;
using platform::Vec2;

namespace {

constexpr int kAtlasWidth = 128;
constexpr int kAtlasHeight = 64;
constexpr float kEyeCentre = 32.0f; // the eye picture's centre, in pixels, both ways
// Around centre 32 this spans pixels 2 to 62, which leaves a two-pixel border inside the 64-pixel
// square of the left half.
constexpr float kEyeRadius = 30.0f;

// A painter over an RGBA atlas, bottom row first.
class Atlas {
public:
    // Every byte starts at 255, opaque white. The right half stays so, because disc and arc stop
    // at half the width and both pictures fill only the left half.
    Atlas() : pixels_(static_cast<std::size_t>(kAtlasWidth * kAtlasHeight * 4), 255) {}

    // Paints columns x0 up to, but not including, x1 over the full height; both must lie within 0
    // to kAtlasWidth.
    void fill(int x0, int x1, const Color& c) {
        for (int y = 0; y < kAtlasHeight; ++y)
            for (int x = x0; x < x1; ++x)
                set(x, y, c);
    }

    // A filled disc with a soft one-pixel edge.
    void disc(float cx, float cy, float r, const Color& c) {
        for (int y = 0; y < kAtlasHeight; ++y)
            for (int x = 0; x < kAtlasWidth / 2; ++x) {
                // Distances are taken from the pixel's middle, hence the added half.
                const float d =
                    std::hypot(static_cast<float>(x) + 0.5f - cx, static_cast<float>(y) + 0.5f - cy);
                // With r = 30 a pixel 29.5 away is fully covered, one at 30 is half mixed and one
                // at 30.5 is left alone.
                blend(x, y, c, std::clamp(r - d + 0.5f, 0.0f, 1.0f));
            }
    }

    // An arc of a circle (angles in degrees, counter-clockwise from +x) drawn with a round pen.
    void arc(float cx, float cy, float r, float from, float to, float pen, const Color& c) {
        for (int y = 0; y < kAtlasHeight; ++y)
            for (int x = 0; x < kAtlasWidth / 2; ++x) {
                const float px = static_cast<float>(x) + 0.5f - cx;
                const float py = static_cast<float>(y) + 0.5f - cy;
                float best = 1e9f;
                // The distance to the arc is the smallest distance to points set every 2 degrees.
                // At radius 20 these lie about 0.7 pixels apart, close enough for the pen to leave
                // no gaps.
                for (float a = from; a <= to; a += 2.0f) {
                    const float t = glm::radians(a);
                    best = std::min(best, std::hypot(px - r * std::cos(t), py - r * std::sin(t)));
                }
                // The pen is half the stroke's width: 3.2 draws a line about 6.4 pixels thick.
                blend(x, y, c, std::clamp(pen - best + 0.5f, 0.0f, 1.0f));
            }
    }

    // Moves the pixels out, so this must be the last call on an atlas.
    [[nodiscard]] std::shared_ptr<platform::Texture> texture(std::string name) {
        return platform::Texture::create(kAtlasWidth, kAtlasHeight, std::move(pixels_), std::move(name));
    }

private:
    void set(int x, int y, const Color& c) { blend(x, y, c, 1.0f); }

    void blend(int x, int y, const Color& c, float amount) {
        if (amount <= 0.0f) return;
        // Four bytes per pixel, row after row: x = 1, y = 2 starts at byte (2 * 128 + 1) * 4 =
        // 1028.
        auto* p = &pixels_[static_cast<std::size_t>(y * kAtlasWidth + x) * 4];
        for (int k = 0; k < 3; ++k) {
            const float old = static_cast<float>(p[k]) / 255.0f;
            // An amount of 1 replaces the old value and 0.5 lands halfway. The colour's own alpha
            // plays no part, as the loop covers red, green and blue only.
            const float v = old + (c[k] - old) * amount;
            p[k] = static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
        }
        p[3] = 255;
    }

    std::vector<std::uint8_t> pixels_;
};

std::shared_ptr<Material> make(std::string name, Color color) {
    return std::make_shared<Material>(std::move(name), color);
}

// A round dark-brown eye with a big and a small glint, as on the HUD's face pictures.
std::shared_ptr<platform::Texture> openEyeAtlas(const std::string& name) {
    Atlas atlas;
    const Color iris(0.3f, 0.18f, 0.12f, 1.0f);
    const Color pupil(0.09f, 0.06f, 0.06f, 1.0f);
    atlas.fill(0, kAtlasWidth / 2, pupil);
    atlas.disc(kEyeCentre, kEyeCentre, kEyeRadius, iris);
    // Set 2 pixels low with radius 20.4, the pupil leaves an iris ring about 11.6 pixels wide at
    // the top and 7.6 at the bottom.
    atlas.disc(kEyeCentre, kEyeCentre - 2.0f, kEyeRadius * 0.68f, pupil);
    atlas.disc(kEyeCentre + 9.0f, kEyeCentre + 10.0f, 7.5f, Color(1.0f));
    atlas.disc(kEyeCentre - 9.0f, kEyeCentre - 9.0f, 3.5f, Color(1.0f));
    return atlas.texture(name);
}

// A closed lid: the face colour with a dark smiling line across it.
std::shared_ptr<platform::Texture> closedEyeAtlas(const Color& face, const std::string& name) {
    Atlas atlas;
    atlas.fill(0, kAtlasWidth / 2, face);
    // The angles pass through 270, the lowest point. Around a centre at y = 40 the line dips to y
    // = 20 in the middle and rises to about 31.5 at both ends, which makes the smile.
    atlas.arc(kEyeCentre, kEyeCentre + 8.0f, 20.0f, 205.0f, 335.0f, 3.2f, Color(0.16f, 0.1f, 0.09f, 1.0f));
    return atlas.texture(name);
}

} // namespace

Vec2 FormLooks::eyeUv(Vec2 offset) {
    // The eye's middle maps to (0.25, 0.5), and an offset of 1 in x gives 62 / 128 = 0.484, still
    // inside the left half.
    const float px = kEyeCentre + offset.x * kEyeRadius;
    const float py = kEyeCentre + offset.y * kEyeRadius;
    return Vec2(px / static_cast<float>(kAtlasWidth), py / static_cast<float>(kAtlasHeight));
}

std::shared_ptr<Material> FormLooks::daySky() {
    // The leading colons are needed: inside a member function a plain make would find
    // FormLooks::make and hide the helper above.
    auto sky = ::make("DaySky", Color(0.48f, 0.76f, 0.98f, 1.0f));
    sky->bottomColor = Color(0.86f, 0.95f, 1.0f, 1.0f);
    sky->unlit = true;
    return sky;
}

std::shared_ptr<Material> FormLooks::hellSky() {
    auto sky = ::make("HellSky", Color(0.22f, 0.02f, 0.06f, 1.0f));
    sky->bottomColor = Color(0.95f, 0.32f, 0.08f, 1.0f);
    sky->unlit = true;
    return sky;
}

FormLooks FormLooks::make(const DogLook& look, std::shared_ptr<Material> normalSky,
                          std::shared_ptr<Material> demonSky) {
    FormLooks f;
    f.normalMaterial = ::make(look.name + "Coat", Color(1.0f));
    f.normalMaterial->texture = openEyeAtlas(look.name + "CoatAtlas");
    // Red over the coat's own colours keeps the markings readable in the demon forms.
    f.demonMaterial = ::make(look.name + "DemonCoat", Color(0.78f, 0.16f, 0.2f, 1.0f));
    f.normalHeadMaterial = ::make(look.name + "Head", Color(1.0f));
    f.demonHeadMaterial = ::make(look.name + "DemonHead", Color(0.84f, 0.22f, 0.24f, 1.0f));
    f.sleepEye = ::make(look.name + "ClosedEyes", Color(1.0f));
    f.sleepEye->texture = closedEyeAtlas(look.coat, look.name + "ClosedEyesAtlas");
    f.normalSkybox = std::move(normalSky);
    f.demonSkybox = std::move(demonSky);
    f.detail = ::make(look.name + "Detail", Color(1.0f));
    return f;
}
