#pragma once
// The rectangle of a widget inside its parent's rectangle: anchors, pivot, anchored position and
// size delta, as in the usual retained UI model. The object's Transform scale is honoured (about
// the pivot); its position and rotation are not used for layout.

#include "platform/core/Component.h"
#include "platform/ui/Rect.h"

namespace platform {

class Canvas;

class RectTransform : public Component {
public:
    /// Corners of the anchor rect, as fractions of the parent's rect.
    Vec2 anchorMin{0.5f};
    Vec2 anchorMax{0.5f};
    /// The point of this rect (fractions of its size) that sits at the anchored position.
    Vec2 pivot{0.5f};
    /// Offset of the pivot from its anchor reference point, in the parent's units.
    Vec2 anchoredPosition{0.0f};
    /// The size minus the anchor rect's size (equal to the size when both anchors coincide).
    Vec2 sizeDelta{100.0f};

    /// The rect in local units, relative to the pivot.
    [[nodiscard]] Rect rect() const { return frame().local; }
    /// The size of the rect in local units.
    [[nodiscard]] Vec2 size() const { return rect().size; }
    /// The rect in canvas reference units.
    [[nodiscard]] Rect worldRect() const { return frame().canvasRect(); }
    /// The rect in screen pixels (origin bottom left).
    [[nodiscard]] Rect screenRect() const;

    /// Sets sizeDelta so that the rect gets this size with the current anchors.
    void setSize(Vec2 size);
    /// Stretches over the whole parent rect (anchors 0..1, no offsets).
    void fillParent();

    /// The canvas this widget belongs to (the nearest one above or on it); nullptr when none.
    [[nodiscard]] Canvas* canvas() const;
    /// The frame mapping local units into canvas units.
    [[nodiscard]] RectFrame frame() const;
    /// The same, given the frame of the parent's rect.
    [[nodiscard]] RectFrame frameIn(const RectFrame& parent) const;
    /// The frame the parent lays this widget out in: the nearest RectTransform or Canvas above.
    /// Objects without either are skipped; with none at all, the default reference canvas.
    [[nodiscard]] RectFrame parentFrame() const;
};

} // namespace platform
