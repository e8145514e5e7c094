#pragma once
// Finds the topmost widget under a screen point, and remembers the answer together with the
// widget state it rests on (rects, scales, pointer-blocking flags, the screen, the canvases),
// so that a frame where neither the pointer nor any widget changed skips the walk.

#include "platform/core/Ref.h"
#include "platform/math/Math.h"
#include "platform/ui/Rect.h"

#include <cstdint>
#include <vector>

namespace platform {

class Canvas;
class GameObject;
class RectTransform;

class EventSystemHover {
public:
    /// The topmost active widget with a raycast-target graphic at `screen`, over canvases in
    /// draw order. Walks the widgets only when something the last answer rests on changed.
    [[nodiscard]] GameObject* topmostAt(Vec2 screen, const std::vector<Canvas*>& canvases);
    /// The same, always walking and remembering nothing.
    [[nodiscard]] static GameObject* walk(Vec2 screen, const std::vector<Canvas*>& canvases);
    /// Forgets the remembered answer.
    void clear() { valid_ = false; }

private:
    struct RectWatch {
        const RectTransform* rect;
        Vec2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
        std::uint64_t transformVersion;
        [[nodiscard]] bool unchanged() const;
    };
    struct FlagWatch {
        const bool* flag;
        bool value;
    };
    struct CanvasWatch {
        const Canvas* canvas;
        Vec2 referenceResolution;
    };
    class Walk;

    [[nodiscard]] bool stillValid(Vec2 screen, const std::vector<Canvas*>& canvases) const;

    bool valid_ = false;
    Vec2 screen_{0.0f};
    int screenWidth_ = 0;
    int screenHeight_ = 0;
    std::uint64_t treeVersion_ = 0;
    Ref<GameObject> hit_;
    std::vector<CanvasWatch> canvases_;
    std::vector<RectWatch> rects_;
    std::vector<FlagWatch> flags_;
};

} // namespace platform
