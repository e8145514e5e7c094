#pragma once
// GL copies of the game's textures. Textures are immutable, so each is uploaded once and kept
// while its platform::Texture lives; a texture that has gone is deleted at the next prune.

#include "platform/desktop/GlApi.h"

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

namespace platform {

class Texture;

class TextureCache {
public:
    TextureCache();
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    /// The GL texture of `texture`, uploaded on first use; the white texture for nullptr.
    [[nodiscard]] GLuint get(const std::shared_ptr<Texture>& texture);
    /// A 1x1 white texture: "no picture" in shaders that always sample.
    [[nodiscard]] GLuint white() const { return white_; }
    /// Once a frame: deletes the GL copies of textures that no longer exist.
    void prune();
    /// The GL textures made since the last prune() (names of deleted ones come back for new pixels).
    [[nodiscard]] const std::vector<GLuint>& made() const { return made_; }
    /// Number of GL textures held (the white one excluded).
    [[nodiscard]] std::size_t size() const { return entries_.size(); }

    /// Uploads RGBA8 rows (the first row at v = 0) as a new GL texture, with mipmaps when asked.
    [[nodiscard]] static GLuint upload(int width, int height, const std::uint8_t* rgba, int rowPixels,
                                       bool mipmaps);

private:
    struct Entry {
        std::weak_ptr<const Texture> source;
        GLuint id = 0;
    };
    std::map<const Texture*, Entry> entries_;
    GLuint white_ = 0;
    int framesSincePrune_ = 0;
    std::vector<GLuint> made_;
};

} // namespace platform
