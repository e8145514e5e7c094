/*
 * Turns strings into cached white GL textures: a request is clamped, looked up by its full key
 * and, on a miss, rendered to a surface, converted to RGBA and uploaded. Open fonts are cached
 * apart from labels, so labels of one size and weight share a font. label() stamps entries with
 * the frame counter that endFrame() advances, and the stamp decides which textures go. A GL
 * context must be current for both and for destruction.
 */
#include "platform/desktop/TextRenderer.h"

#include "platform/desktop/TextureCache.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <filesystem>
#include <iostream>

namespace platform {

namespace {
// Frames a label may go undrawn before it is freed (a changing counter makes a new one each frame).
constexpr std::uint64_t kIdleTextFrames = 120;
// Glyph heights are clamped to this range so a wild font size cannot exhaust memory.
constexpr int kMinPixelSize = 4;
constexpr int kMaxPixelSize = 512;
} // namespace

TextRenderer::TextRenderer() {
    std::error_code ec;
    for (const char* file : {kRegularFont, kBoldFont}) {
        if (!std::filesystem::exists(file, ec)) {
            std::cerr << "pawhouse: font " << file
                      << " is missing (install fonts-dejavu-core); text will not be drawn\n";
            return;
        }
    }
    if (TTF_Init() != 0) {
        std::cerr << "pawhouse: SDL2_ttf does not start (" << TTF_GetError() << "); text will not be drawn\n";
        return;
    }
    ttfStarted_ = true;
    available_ = true;
}

TextRenderer::~TextRenderer() {
    for (auto& [key, label] : labels_)
        glDeleteTextures(1, &label.texture);
    // Fonts are closed before TTF_Quit(); a null entry is an open that failed.
    for (auto& [key, font] : fonts_)
        if (font) TTF_CloseFont(font);
    if (ttfStarted_) TTF_Quit();
}

TTF_Font* TextRenderer::font(int pixelSize, bool bold) {
    // A failed open stays in the map as null, so each size and weight is tried and reported once.
    auto [it, added] = fonts_.try_emplace({pixelSize, bold}, nullptr);
    if (added) {
        it->second = TTF_OpenFont(bold ? kBoldFont : kRegularFont, pixelSize);
        if (!it->second) std::cerr << "pawhouse: cannot open the font (" << TTF_GetError() << ")\n";
    }
    return it->second;
}

const TextRenderer::Label* TextRenderer::label(const std::string& text, int pixelSize, bool bold,
                                               int wrapWidth, Align align) {
    if (!available_ || text.empty()) return nullptr;
    pixelSize = std::clamp(pixelSize, kMinPixelSize, kMaxPixelSize);
    // Clamped before the key is built, so -5 and 0 share a label; a negative width would also turn
    // huge as Uint32.
    wrapWidth = std::max(0, wrapWidth);
    Key key{text, pixelSize, bold, wrapWidth, align};
    if (auto it = labels_.find(key); it != labels_.end()) {
        it->second.lastUsedFrame = frame_;
        return it->second.texture ? &it->second : nullptr;
    }
    // Inserted before rendering: a failure leaves texture 0, and later calls get nullptr from the
    // lookup above without a new try while the entry lasts. Map nodes do not move, so returned
    // pointers survive the adding of other labels.
    Label& label = labels_[key];
    label.lastUsedFrame = frame_;
    TTF_Font* f = font(pixelSize, bold);
    if (!f) return nullptr;
    // The font is shared by labels of different alignments, so this is set before each render.
    TTF_SetFontWrappedAlign(f, align == Align::Left     ? TTF_WRAPPED_ALIGN_LEFT
                               : align == Align::Center ? TTF_WRAPPED_ALIGN_CENTER
                                                        : TTF_WRAPPED_ALIGN_RIGHT);
    const SDL_Color white{255, 255, 255, 255};
    SDL_Surface* rendered =
        TTF_RenderUTF8_Blended_Wrapped(f, text.c_str(), white, static_cast<Uint32>(wrapWidth));
    if (!rendered) {
        if (!warnedRender_) std::cerr << "pawhouse: text could not be drawn (" << TTF_GetError() << ")\n";
        warnedRender_ = true;
        return nullptr;
    }
    // RGBA32 is R, G, B, A in memory on any byte order: what GL_RGBA reads.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(rendered);
    if (!rgba) return nullptr;
    SDL_LockSurface(rgba);
    // The pitch is in bytes and may include padding: 32 bytes make a row step of 8 pixels, even
    // for a label 7 wide.
    label.texture = TextureCache::upload(rgba->w, rgba->h, static_cast<const std::uint8_t*>(rgba->pixels),
                                         rgba->pitch / 4, false);
    SDL_UnlockSurface(rgba);
    made_.push_back(label.texture);
    label.width = rgba->w;
    label.height = rgba->h;
    SDL_FreeSurface(rgba);
    return &label;
}

void TextRenderer::endFrame() {
    made_.clear();
    ++frame_;
    if (frame_ % 30 != 0) return;
    for (auto it = labels_.begin(); it != labels_.end();) {
        // Checked every 30 frames: a label last used in frame 10 survives the sweep at 120 (110
        // frames idle) and goes at 150 (140).
        if (frame_ - it->second.lastUsedFrame > kIdleTextFrames) {
            glDeleteTextures(1, &it->second.texture);
            it = labels_.erase(it);
        } else {
            ++it;
        }
    }
}

} // namespace platform
