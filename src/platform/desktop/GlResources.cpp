/*
 * Builds what the render passes share, in an order set by dependencies: the shader programs first,
 * then the two sprite batches that refer to them and to the white texture, then the disc picture.
 * The first program that fails ends create() with nullptr, and the half-built object frees what it
 * had.
 */
#include "platform/desktop/GlResources.h"

#include "platform/desktop/Shaders.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace platform {

namespace {

// A white disc whose rim fades over a few pixels, so scaled-up discs keep a smooth edge.
std::vector<std::uint8_t> discPixels(int size) {
    std::vector<std::uint8_t> px(static_cast<std::size_t>(size * size * 4));
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            // Pixel centres are mapped to -1..1: at size 64, x = 0 gives 0.5 / 64 × 2 - 1 =
            // -0.984.
            const float dx = (static_cast<float>(x) + 0.5f) / static_cast<float>(size) * 2.0f - 1.0f;
            const float dy = (static_cast<float>(y) + 0.5f) / static_cast<float>(size) * 2.0f - 1.0f;
            // The fade takes the outer 6% of the radius, about 2 of 32 pixels at size 64; corners
            // fall below 0 and are clamped.
            const float a = std::clamp((1.0f - std::sqrt(dx * dx + dy * dy)) / 0.06f, 0.0f, 1.0f);
            std::uint8_t* p = &px[static_cast<std::size_t>(y * size + x) * 4];
            // White even where alpha is 0, so texture filtering does not pull a dark fringe into
            // the rim.
            p[0] = p[1] = p[2] = 255;
            // Smoothstep flattens both ends of the fade: a = 0.25 gives 0.156, stored as 40.
            p[3] = static_cast<std::uint8_t>(std::lround(a * a * (3.0f - 2.0f * a) * 255.0f));
        }
    }
    return px;
}

} // namespace

// The disc is still 0 when create() gave up early; GL ignores that name.
GlResources::~GlResources() { glDeleteTextures(1, &disc); }

std::unique_ptr<GlResources> GlResources::create(std::string& error) {
    auto gl = std::make_unique<GlResources>();
    auto build = [&](const char* name, const char* vertex, const char* fragment, const char* variant) {
        return ShaderProgram::build(name, vertex, fragment, error, variant);
    };
    gl->meshProgram = build("mesh", shaders::kMeshVertex, shaders::kMeshFragment, shaders::kUntextured);
    if (!gl->meshProgram) return nullptr;
    gl->texturedMeshProgram =
        build("textured mesh", shaders::kMeshVertex, shaders::kMeshFragment, shaders::kTextured);
    if (!gl->texturedMeshProgram) return nullptr;
    gl->batchProgram = build("batch", shaders::kBatchVertex, shaders::kBatchFragment, shaders::kTextured);
    if (!gl->batchProgram) return nullptr;
    gl->plainBatchProgram =
        build("plain batch", shaders::kBatchVertex, shaders::kBatchFragment, shaders::kUntextured);
    if (!gl->plainBatchProgram) return nullptr;
    gl->batch =
        std::make_unique<SpriteBatch>(*gl->batchProgram, *gl->plainBatchProgram, gl->textures.white());
    gl->overlay =
        std::make_unique<SpriteBatch>(*gl->batchProgram, *gl->plainBatchProgram, gl->textures.white());
    constexpr int kDiscSize = 64;
    const std::vector<std::uint8_t> px = discPixels(kDiscSize);
    gl->disc = TextureCache::upload(kDiscSize, kDiscSize, px.data(), kDiscSize, true);
    return gl;
}

} // namespace platform
