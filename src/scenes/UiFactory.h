#pragma once
// Small helpers for scene builders that lay out widgets in the 1080x1920 reference canvas.

#include "platform/core/Scene.h"
#include "platform/math/Math.h"

#include <memory>
#include <string>

namespace platform {
class Button;
class Canvas;
class Image;
class RectTransform;
class Sprite;
class Text;
} // namespace platform

class UiFactory {
public:
    /// Anchor presets: a point of the parent (0..1 each way) or a stretch over the whole parent.
    struct Anchor {
        platform::Vec2 min{0.5f};
        platform::Vec2 max{0.5f};
    };
    static constexpr Anchor kCentre{{0.5f, 0.5f}, {0.5f, 0.5f}};
    static constexpr Anchor kStretch{{0.0f, 0.0f}, {1.0f, 1.0f}};
    static constexpr Anchor kTop{{0.5f, 1.0f}, {0.5f, 1.0f}};
    static constexpr Anchor kBottom{{0.5f, 0.0f}, {0.5f, 0.0f}};
    static constexpr Anchor kTopLeft{{0.0f, 1.0f}, {0.0f, 1.0f}};
    static constexpr Anchor kTopRight{{1.0f, 1.0f}, {1.0f, 1.0f}};
    static constexpr Anchor kBottomLeft{{0.0f, 0.0f}, {0.0f, 0.0f}};
    static constexpr Anchor kBottomRight{{1.0f, 0.0f}, {1.0f, 0.0f}};

    /// A root canvas object.
    static platform::Canvas& canvas(platform::Scene& scene, std::string name, int sortingOrder = 0);
    /// A widget object with a rect: anchored at `anchor`, placed at `position`, `size` in reference pixels.
    static platform::RectTransform& rect(platform::Scene& scene, platform::GameObject& parent,
                                         std::string name, Anchor anchor, platform::Vec2 position,
                                         platform::Vec2 size);
    /// An image widget; `picture` is a path below the assets (may be empty for a flat colour).
    static platform::Image& image(platform::Scene& scene, platform::GameObject& parent, std::string name,
                                  Anchor anchor, platform::Vec2 position, platform::Vec2 size,
                                  const std::string& picture, platform::Color color = platform::Color(1.0f));
    /// An image that only decorates: the pointer passes through it to what lies behind.
    static platform::Image& decoration(platform::Scene& scene, platform::GameObject& parent, std::string name,
                                       Anchor anchor, platform::Vec2 position, platform::Vec2 size,
                                       const std::string& picture,
                                       platform::Color color = platform::Color(1.0f));
    /// The same, anchored at the parent's centre.
    static platform::Image& centredDecoration(platform::Scene& scene, platform::GameObject& parent,
                                              std::string name, platform::Vec2 position, platform::Vec2 size,
                                              const std::string& picture,
                                              platform::Color color = platform::Color(1.0f));
    /// The dark plum of the game's lettering.
    static inline const platform::Color kInk{0.24f, 0.16f, 0.22f, 1.0f};
    /// The cream of the home screen's cards, a little see-through.
    static inline const platform::Color kCard{1.0f, 0.99f, 0.96f, 0.92f};
    /// The dim laid over the room behind a panel.
    static inline const platform::Color kShade{0.05f, 0.02f, 0.08f, 0.45f};
    /// A bold label, in the game's ink unless told otherwise.
    static platform::Text& label(platform::Scene& scene, platform::GameObject& parent, std::string name,
                                 Anchor anchor, platform::Vec2 position, platform::Vec2 size,
                                 std::string content, int fontSize, platform::Color color = kInk);
    /// A text label.
    static platform::Text& text(platform::Scene& scene, platform::GameObject& parent, std::string name,
                                Anchor anchor, platform::Vec2 position, platform::Vec2 size,
                                std::string content, int fontSize,
                                platform::Color color = platform::Color(0.2f, 0.2f, 0.25f, 1.0f));
    /// A button with an image and, when `label` is not empty, a text child named "Text".
    static platform::Button& button(platform::Scene& scene, platform::GameObject& parent, std::string name,
                                    Anchor anchor, platform::Vec2 position, platform::Vec2 size,
                                    const std::string& picture, const std::string& label = "",
                                    platform::Color color = platform::Color(1.0f));
    /// A picture by path, or nullptr when it is missing.
    static std::shared_ptr<platform::Sprite> picture(const std::string& path);
};
