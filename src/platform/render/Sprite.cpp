/*
 * Makes sprites from a texture region and derives their world size and texture coordinates.
 * fromTexture() validates everything before it creates the object, so size() and uvRect() can
 * divide without checks of their own.
 */
#include "platform/render/Sprite.h"

#include <cstdio>

namespace platform {

std::shared_ptr<Sprite> Sprite::fromTexture(std::shared_ptr<Texture> texture, std::optional<Rect> rect,
                                            Vec2 pivot, float pixelsPerUnit, std::string name) {
    if (!texture) {
        std::fprintf(stderr, "pawhouse: sprite \"%s\" has no texture\n", name.c_str());
        return nullptr;
    }
    // Done before the remaining checks, so their messages can show the texture's name.
    if (name.empty()) name = texture->name();
    const auto w = static_cast<float>(texture->width());
    const auto h = static_cast<float>(texture->height());
    const Rect r = rect.value_or(Rect{0.0f, 0.0f, w, h});
    // Touching the edge is allowed: x 32 with width 32 fits a 64-pixel texture, x 33 does not.
    if (r.x < 0.0f || r.y < 0.0f || r.width <= 0.0f || r.height <= 0.0f || r.x + r.width > w ||
        r.y + r.height > h) {
        std::fprintf(stderr,
                     "pawhouse: sprite \"%s\": rect (%g, %g, %g x %g) is not inside the %dx%d texture\n",
                     name.c_str(), r.x, r.y, r.width, r.height, texture->width(), texture->height());
        return nullptr;
    }
    // Written as a negated comparison so that NaN is refused as well.
    if (!(pixelsPerUnit > 0.0f)) {
        std::fprintf(stderr, "pawhouse: sprite \"%s\": pixels per unit must be positive\n", name.c_str());
        return nullptr;
    }
    std::shared_ptr<Sprite> sprite(new Sprite());
    sprite->texture_ = std::move(texture);
    sprite->rect_ = r;
    sprite->pivot_ = pivot;
    sprite->pixelsPerUnit_ = pixelsPerUnit;
    sprite->name_ = std::move(name);
    return sprite;
}

// In world units: 64 x 32 pixels at 100 per unit give 0.64 x 0.32.
Vec2 Sprite::size() const { return Vec2(rect_.width, rect_.height) / pixelsPerUnit_; }

Vec4 Sprite::uvRect() const {
    const auto w = static_cast<float>(texture_->width());
    const auto h = static_cast<float>(texture_->height());
    return Vec4(rect_.x / w, rect_.y / h, (rect_.x + rect_.width) / w, (rect_.y + rect_.height) / h);
}

} // namespace platform
