#pragma once
// A value between a minimum and a maximum, set by code or by dragging along the slider's rect.
// The fill and handle widgets, when set, are moved by their anchors to show the value.

#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/SubtreeLink.h"

namespace platform {

class RectTransform;

class Slider : public Selectable {
public:
    /// The end of the slider that shows the minimum, and the axis it runs along.
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    float minValue = 0.0f;
    float maxValue = 1.0f;
    /// True: the value is always rounded to a whole number.
    bool wholeNumbers = false;
    Direction direction = Direction::LeftToRight;
    /// Runs whenever the value changes, by code or by a drag; read value() inside.
    Event onValueChanged;
    /// Stretched from the minimum end to the value; optional.
    Ref<RectTransform> fillRect;
    /// Placed at the value; optional.
    Ref<RectTransform> handleRect;

    Slider() = default;
    /// Copies the settings and the value; fill and handle inside the subtree are found again in the copy.
    Slider(const Slider& other);

    [[nodiscard]] float value() const { return value_; }
    /// Clamps to the range (rounded for whole numbers); runs onValueChanged when the value changes.
    void setValue(float value);
    /// The same without running onValueChanged.
    void setValueWithoutNotify(float value);
    /// The value as a fraction 0..1 of the range (0 when the range is empty).
    [[nodiscard]] float normalizedValue() const;
    void setNormalizedValue(float fraction);

    void Awake() override;

protected:
    void onPointerPress(Vec2 screen) override;
    void onPointerDrag(Vec2 screen) override;
    void onPointerRelease(Vec2 screen, bool over) override;

private:
    void set(float value, bool notify);
    void updateVisuals();
    void dragTo(Vec2 screen);

    float value_ = 0.0f;
    SubtreeLink<RectTransform> fillLink_;
    SubtreeLink<RectTransform> handleLink_;
    bool dragging_ = false;
};

} // namespace platform
