#pragma once
// The base of widgets that follow a press until its release: buttons, sliders, the joystick.

#include "platform/core/Component.h"
#include "platform/math/Math.h"

namespace platform {

class Selectable : public Component {
public:
    /// False: the widget still takes presses (nothing below gets them) but does nothing.
    bool interactable = true;

    /// The flag, every enabled CanvasGroup on or above allows it, and the component is active and enabled.
    [[nodiscard]] bool isInteractable() const;
    /// The pointer went down on this widget (or a child) and is still held over it, or a key
    /// pressed it and is still held.
    [[nodiscard]] bool isPressed() const;
    /// Tab, the arrows and a gamepad can move the focus to this widget.
    [[nodiscard]] virtual bool takesFocus() const { return false; }

    /// A widget that follows the pointer is a press handler too, so presses stop here.
    void OnPointerDown() override {}

protected:
    friend class EventSystem;
    /// The pointer went down over this widget (screen pixels).
    virtual void onPointerPress(Vec2 /*screen*/) {}
    /// The pointer, pressed on this widget, is held at `screen` in a later frame.
    virtual void onPointerDrag(Vec2 /*screen*/) {}
    /// The pointer, pressed on this widget, went up; `over` when it went up over this widget.
    virtual void onPointerRelease(Vec2 /*screen*/, bool /*over*/) {}
};

} // namespace platform
