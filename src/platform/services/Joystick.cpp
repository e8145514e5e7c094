/*
 * Turns pointer drags or the input axes into a deflection within the unit circle, and moves the
 * knob to match. An accepted press starts a drag that stores its deflection; release or disabling
 * clears it. While no drag runs, direction() reads the axes afresh at each call. Both sources pass
 * through the same axis limits and dead zone, but snapping is applied to the returned components
 * alone, so the knob still moves smoothly.
 */
#include "platform/services/Joystick.h"

#include "platform/core/GameObject.h"
#include "platform/input/Input.h"
#include "platform/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace platform {

// Drag state is left out, so a copy made during a drag starts at rest.
Joystick::Joystick(const Joystick& other)
    : Selectable(other), axisOptions(other.axisOptions), snapX(other.snapX), snapY(other.snapY),
      deadZone(other.deadZone), handleRange(other.handleRange), useKeyboard(other.useKeyboard),
      knob(other.knob),
      knobLink_(SubtreeLink<RectTransform>::forCopy(other.gameObject(), other.knob, other.knobLink_)) {
    // Until Awake() resolves the link, the copied reference would still point at the original's
    // knob.
    if (knobLink_.pending()) knob = nullptr;
}

void Joystick::Awake() {
    // Must come before the child search, which would otherwise settle for the first child with a
    // RectTransform.
    if (knobLink_.pending()) knob = knobLink_.resolve(gameObject());
    if (knob) return;
    for (std::size_t i = 0; i < gameObject().childCount(); ++i) {
        if (RectTransform* r = gameObject().child(i)->getComponent<RectTransform>()) {
            knob = r;
            return;
        }
    }
}

Vec2 Joystick::direction() const {
    if (!isActiveAndEnabled()) return Vec2(0.0f);
    if (dragging_) return drag_;
    if (!useKeyboard) return Vec2(0.0f);
    return shaped(Vec2(Input::getAxis("Horizontal"), Input::getAxis("Vertical")));
}

float Joystick::horizontal() const {
    const Vec2 d = direction();
    return snapX ? snapped(d.x, d, true) : d.x;
}

float Joystick::vertical() const {
    const Vec2 d = direction();
    return snapY ? snapped(d.y, d, false) : d.y;
}

Vec2 Joystick::shaped(Vec2 raw) const {
    if (axisOptions == AxisOptions::Horizontal) raw.y = 0.0f;
    if (axisOptions == AxisOptions::Vertical) raw.x = 0.0f;
    const float length = glm::length(raw);
    // The negated test also turns a NaN length into zero. Past the dead zone the length is not
    // rescaled: with 0.2, a deflection of 0.25 stays 0.25.
    if (!(length > deadZone) || length == 0.0f) return Vec2(0.0f);
    return length > 1.0f ? raw / length : raw;
}

float Joystick::snapped(float value, Vec2 dir, bool horizontalAxis) const {
    // Besides giving zero, this keeps a zero-length dir away from the division below.
    if (value == 0.0f) return 0.0f;
    if (axisOptions == AxisOptions::Both) {
        // Angle from straight up: within 22.5 degrees of an axis the other component is dropped.
        const float angle = glm::degrees(std::acos(std::clamp(dir.y / glm::length(dir), -1.0f, 1.0f)));
        // For (0.3, 0.9) the angle is about 18 degrees, so horizontal gives 0 and vertical 1;
        // (0.6, 0.8), at about 37, gives 1 for both.
        if (horizontalAxis && (angle < 22.5f || angle > 157.5f)) return 0.0f;
        if (!horizontalAxis && angle > 67.5f && angle < 112.5f) return 0.0f;
    }
    return value > 0.0f ? 1.0f : -1.0f;
}

void Joystick::show() { gameObject().setActive(true); }

void Joystick::hide() { gameObject().setActive(false); }

bool Joystick::isShown() const { return gameObject().activeInHierarchy(); }

void Joystick::Update() {
    // During a drag, dragTo() has already placed the knob.
    if (!dragging_) placeKnob(direction());
}

// Ends a running drag, so enabling again does not bring back the old deflection.
void Joystick::OnDisable() { letGo(); }

void Joystick::onPointerPress(Vec2 screen) {
    if (!isInteractable()) return;
    dragging_ = true;
    dragTo(screen);
}

void Joystick::onPointerDrag(Vec2 screen) {
    if (dragging_) dragTo(screen);
}

void Joystick::onPointerRelease(Vec2 /*screen*/, bool /*over*/) { letGo(); }

void Joystick::dragTo(Vec2 screen) {
    const RectTransform* rect = getComponent<RectTransform>();
    if (!rect) return;
    const Rect r = rect->screenRect();
    const Vec2 radius = r.size * 0.5f;
    if (radius.x <= 0.0f || radius.y <= 0.0f) return;
    // Each axis is divided by its own half size: on a 200×100 rect, 50 pixels right gives 0.5 and
    // 50 up gives 1.
    drag_ = shaped((screen - r.centre()) / radius);
    placeKnob(drag_);
}

void Joystick::letGo() {
    dragging_ = false;
    drag_ = Vec2(0.0f);
    placeKnob(drag_);
}

void Joystick::placeKnob(Vec2 deflection) {
    RectTransform* k = knob.get();
    const RectTransform* rect = getComponent<RectTransform>();
    if (!k || !rect) return;
    // handleRange scales the knob's travel without changing the values that direction() reports.
    k->anchoredPosition = deflection * rect->size() * 0.5f * handleRange;
}

} // namespace platform
