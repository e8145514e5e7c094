#pragma once
// The on-screen joystick: a background widget with a knob child. Dragging the knob within the
// background's radius gives horizontal and vertical values in -1..1; the release brings it back to
// the centre. While it is not dragged, the arrow keys and WASD drive it. The knob is expected to be
// anchored at the background's centre.

#include "platform/core/Ref.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/SubtreeLink.h"

namespace platform {

class RectTransform;

class Joystick : public Selectable {
public:
    /// Which axes the joystick moves along.
    enum class AxisOptions { Both, Horizontal, Vertical };

    AxisOptions axisOptions = AxisOptions::Both;
    /// Round horizontal / vertical to -1, 0 or 1 (with both axes: eight directions of 45 degrees).
    bool snapX = false;
    bool snapY = false;
    /// Deflections up to this fraction of the radius count as none.
    float deadZone = 0.0f;
    /// How far the knob travels, as a fraction of the background's half size.
    float handleRange = 1.0f;
    /// Arrow keys and WASD drive the joystick while it is not dragged.
    bool useKeyboard = true;
    /// The knob; unset means the first child with a RectTransform.
    Ref<RectTransform> knob;

    Joystick() = default;
    /// Copies the settings; a knob inside the subtree is found again in the copy.
    Joystick(const Joystick& other);

    /// -1 (left) .. 1 (right), snapped when snapX; 0 while hidden.
    [[nodiscard]] float horizontal() const;
    /// -1 (down) .. 1 (up), snapped when snapY; 0 while hidden.
    [[nodiscard]] float vertical() const;
    /// The deflection before snapping, within the unit circle; zero while hidden.
    [[nodiscard]] Vec2 direction() const;
    /// The pointer is dragging the knob.
    [[nodiscard]] bool isDragging() const { return dragging_; }

    /// Shows / hides the joystick (its object); hiding lets go of it.
    void show();
    void hide();
    [[nodiscard]] bool isShown() const;

    void Awake() override;
    void Update() override;
    void OnDisable() override;

protected:
    void onPointerPress(Vec2 screen) override;
    void onPointerDrag(Vec2 screen) override;
    void onPointerRelease(Vec2 screen, bool over) override;

private:
    [[nodiscard]] Vec2 shaped(Vec2 raw) const;
    [[nodiscard]] float snapped(float value, Vec2 dir, bool horizontalAxis) const;
    void dragTo(Vec2 screen);
    void letGo();
    void placeKnob(Vec2 deflection);

    Vec2 drag_{0.0f};
    bool dragging_ = false;
    SubtreeLink<RectTransform> knobLink_;
};

} // namespace platform
