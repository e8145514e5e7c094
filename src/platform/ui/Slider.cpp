/*
 * Turns a press, a drag or a value from code into one limited value and moves the fill and handle
 * to show it. Each of these routes ends in set(). Copying takes two steps: the constructor records
 * where fill and handle sit below the original, and Awake finds their counterparts once the copy's
 * own tree can be searched.
 */
#include "platform/ui/Slider.h"

#include "platform/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace platform {

// onValueChanged and dragging_ are left out, so a copy starts without listeners and without a
// drag.
Slider::Slider(const Slider& other)
    : Selectable(other), minValue(other.minValue), maxValue(other.maxValue), wholeNumbers(other.wholeNumbers),
      direction(other.direction), fillRect(other.fillRect), handleRect(other.handleRect),
      value_(other.value_),
      fillLink_(SubtreeLink<RectTransform>::forCopy(other.gameObject(), other.fillRect, other.fillLink_)),
      handleLink_(
          SubtreeLink<RectTransform>::forCopy(other.gameObject(), other.handleRect, other.handleLink_)) {
    // Until Awake resolves the link, a kept reference would let the copy move the original's fill.
    if (fillLink_.pending()) fillRect = nullptr;
    if (handleLink_.pending()) handleRect = nullptr;
}

void Slider::Awake() {
    if (fillLink_.pending()) fillRect = fillLink_.resolve(gameObject());
    if (handleLink_.pending()) handleRect = handleLink_.resolve(gameObject());
    set(value_, false);
}

void Slider::setValue(float value) { set(value, true); }

void Slider::setValueWithoutNotify(float value) { set(value, false); }

float Slider::normalizedValue() const {
    const float span = maxValue - minValue;
    // Guards the division. A reversed range works too: with minimum 10 and maximum 0, a value of 4
    // gives -6 / -10 = 0.6.
    if (span == 0.0f) return 0.0f;
    return std::clamp((value_ - minValue) / span, 0.0f, 1.0f);
}

void Slider::setNormalizedValue(float fraction) { setValue(minValue + (maxValue - minValue) * fraction); }

void Slider::set(float value, bool notify) {
    if (std::isnan(value)) value = minValue;
    // std::clamp requires its low bound first, so a reversed range has to be put in order.
    value = std::clamp(value, std::min(minValue, maxValue), std::max(minValue, maxValue));
    if (wholeNumbers) value = std::round(value);
    const bool changed = value != value_;
    value_ = value;
    // Runs even for an unchanged value, since the range or direction may have changed, and before
    // the event, so listeners find the widgets up to date.
    updateVisuals();
    if (changed && notify) onValueChanged.invoke();
}

void Slider::updateVisuals() {
    const float f = normalizedValue();
    const bool horizontal = direction == Direction::LeftToRight || direction == Direction::RightToLeft;
    const bool reversed = direction == Direction::RightToLeft || direction == Direction::TopToBottom;
    const int axis = horizontal ? 0 : 1;
    if (RectTransform* fill = fillRect.get()) {
        // At f = 0.3 the fill spans 0 to 0.3, or 0.7 to 1 when reversed. Only anchors are written,
        // so sizeDelta and anchoredPosition still act as margins.
        fill->anchorMin[axis] = reversed ? 1.0f - f : 0.0f;
        fill->anchorMax[axis] = reversed ? 1.0f : f;
        fill->anchorMin[1 - axis] = 0.0f;
        fill->anchorMax[1 - axis] = 1.0f;
    }
    if (RectTransform* handle = handleRect.get()) {
        const float at = reversed ? 1.0f - f : f;
        handle->anchorMin[axis] = handle->anchorMax[axis] = at;
        handle->anchorMin[1 - axis] = 0.0f;
        handle->anchorMax[1 - axis] = 1.0f;
    }
}

void Slider::dragTo(Vec2 screen) {
    const RectTransform* rect = getComponent<RectTransform>();
    if (!rect) return;
    const Rect r = rect->screenRect();
    const bool horizontal = direction == Direction::LeftToRight || direction == Direction::RightToLeft;
    const int axis = horizontal ? 0 : 1;
    if (r.size[axis] <= 0.0f) return;
    // With the rect starting at 100 and 200 long, a pointer at 150 gives 0.25, or 0.75 once
    // reversed.
    float f = std::clamp((screen[axis] - r.min[axis]) / r.size[axis], 0.0f, 1.0f);
    if (direction == Direction::RightToLeft || direction == Direction::TopToBottom) f = 1.0f - f;
    setNormalizedValue(f);
}

void Slider::onPointerPress(Vec2 screen) {
    // A press refused here stays refused until release, even if the slider becomes interactable
    // meanwhile.
    dragging_ = isInteractable();
    if (dragging_) dragTo(screen);
}

void Slider::onPointerDrag(Vec2 screen) {
    if (dragging_ && isInteractable()) dragTo(screen);
}

void Slider::onPointerRelease(Vec2 /*screen*/, bool /*over*/) { dragging_ = false; }

} // namespace platform
