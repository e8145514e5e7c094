#pragma once
// Draws a sprite as a flat quad in the object's local XY plane, facing −z, pivot at the origin.

#include "platform/core/Component.h"
#include "platform/render/Sprite.h"

#include <memory>

namespace platform {

class SpriteRenderer : public Component {
public:
    explicit SpriteRenderer(std::shared_ptr<Sprite> sprite = nullptr) : sprite(std::move(sprite)) {}

    /// The picture; nothing is drawn without one.
    std::shared_ptr<Sprite> sprite;
    /// Multiplies the picture's colours.
    Color color{1.0f};
    /// Mirrors the picture left-right / top-bottom.
    bool flipX = false;
    bool flipY = false;
    /// Higher orders draw later (on top); equal orders draw far to near.
    int sortingOrder = 0;
    /// Drawn over the world, whatever lies in front of it (a dragged item, a pointer marker).
    bool overlay = false;

    void OnEnable() override;
    void OnDisable() override;
};

} // namespace platform
