#pragma once
// Pictures from the assets folder (Resources::root()) as textures and sprites. Main thread only.

#include "platform/render/Sprite.h"
#include "platform/render/Texture.h"

#include <memory>
#include <string>
#include <string_view>

namespace platform {

class SpriteLoader {
public:
    /// The picture root()/path as a sprite of the whole picture (pivot at its centre, 100
    /// pixels per unit), named after the file without its extension. The path may leave out
    /// ".png" ("Images/Foods/worm"). Each path is read once and then served from the cache;
    /// a missing or undecodable file gives nullptr, with one stderr line naming it.
    [[nodiscard]] static std::shared_ptr<Sprite> load(std::string_view path);
    /// The same picture as a texture (the one the sprite uses).
    [[nodiscard]] static std::shared_ptr<Texture> loadTexture(std::string_view path);
    /// Decodes PNG (or another format stb_image reads) into a texture named `name`; nullptr and
    /// the reason in `error` when the bytes are not a picture.
    [[nodiscard]] static std::shared_ptr<Texture> decode(std::string_view bytes, std::string name,
                                                         std::string* error = nullptr);
    /// Forgets every cached picture and failure, so the next load reads the file again.
    static void clearCache();
};

} // namespace platform
