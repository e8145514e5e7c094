#include "platform/desktop/TextureCache.h"

#include "platform/render/Texture.h"

namespace platform {

TextureCache::TextureCache() {
    const std::uint8_t white[4] = {255, 255, 255, 255};
    white_ = upload(1, 1, white, 1, false);
}

TextureCache::~TextureCache() {
    for (auto& [key, entry] : entries_)
        glDeleteTextures(1, &entry.id);
    glDeleteTextures(1, &white_);
}

GLuint TextureCache::upload(int width, int height, const std::uint8_t* rgba, int rowPixels, bool mipmaps) {
    GLuint id = 0;
    glGenTextures(1, &id);
    glBindTexture(GL_TEXTURE_2D, id);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glPixelStorei(GL_UNPACK_ROW_LENGTH, rowPixels);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    if (mipmaps) {
        glGenerateMipmap(GL_TEXTURE_2D);
        // The nearest mipmap level, filtered: a software rasteriser fetches half the texels
        // of full trilinear filtering, and the difference hardly shows.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
    } else {
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    }
    return id;
}

GLuint TextureCache::get(const std::shared_ptr<Texture>& texture) {
    if (!texture) return white_;
    auto it = entries_.find(texture.get());
    if (it != entries_.end()) {
        // Same address, different texture: the old one died and its memory was reused.
        if (it->second.source.lock() == texture) return it->second.id;
        glDeleteTextures(1, &it->second.id);
        entries_.erase(it);
    }
    const GLuint id =
        upload(texture->width(), texture->height(), texture->pixels().data(), texture->width(), true);
    entries_[texture.get()] = Entry{texture, id};
    made_.push_back(id);
    return id;
}

void TextureCache::prune() {
    made_.clear();
    // Checking every entry each frame is wasted work; once a second is plenty.
    if (++framesSincePrune_ < 60) return;
    framesSincePrune_ = 0;
    for (auto it = entries_.begin(); it != entries_.end();) {
        if (it->second.source.expired()) {
            glDeleteTextures(1, &it->second.id);
            it = entries_.erase(it);
        } else {
            ++it;
        }
    }
}

} // namespace platform
