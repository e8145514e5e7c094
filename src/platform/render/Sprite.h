#pragma once
// A picture, or a rectangle of one, drawn as a flat quad: by a SpriteRenderer in the world or
// by a UI image. Immutable once made.

#include "platform/math/Math.h"
#include "platform/render/Texture.h"

#include <memory>
#include <optional>
#include <string>

namespace platform {

class Sprite {
public:
    /// A rectangle of a texture in pixels, from its bottom-left corner.
    struct Rect {
        float x = 0.0f;
        float y = 0.0f;
        float width = 0.0f;
        float height = 0.0f;
    };

    /// A sprite of `rect` (the whole texture when absent) with its pivot in 0..1 of the rect;
    /// nullptr (one stderr line) without a texture, for a rect outside it or a non-positive
    /// pixelsPerUnit. The name defaults to the texture's.
    [[nodiscard]] static std::shared_ptr<Sprite>
    fromTexture(std::shared_ptr<Texture> texture, std::optional<Rect> rect = std::nullopt,
                Vec2 pivot = Vec2(0.5f), float pixelsPerUnit = 100.0f, std::string name = {});

    [[nodiscard]] const std::shared_ptr<Texture>& texture() const { return texture_; }
    [[nodiscard]] const Rect& rect() const { return rect_; }
    /// The point of the rect that sits on the object's position, 0..1 from its bottom left.
    [[nodiscard]] Vec2 pivot() const { return pivot_; }
    [[nodiscard]] float pixelsPerUnit() const { return pixelsPerUnit_; }
    [[nodiscard]] const std::string& name() const { return name_; }

    /// The drawn size in world units (rect size / pixelsPerUnit).
    [[nodiscard]] Vec2 size() const;
    /// Bottom-left and top-right corners in the object's local XY plane, pivot at the origin.
    [[nodiscard]] Vec2 localMin() const { return -pivot_ * size(); }
    [[nodiscard]] Vec2 localMax() const { return (Vec2(1.0f) - pivot_) * size(); }
    /// The rect in texture coordinates: (u0, v0, u1, v1), v = 0 at the bottom row.
    [[nodiscard]] Vec4 uvRect() const;

private:
    Sprite() = default;

    std::shared_ptr<Texture> texture_;
    Rect rect_;
    Vec2 pivot_{0.5f};
    float pixelsPerUnit_ = 100.0f;
    std::string name_;
};

} // namespace platform
