#pragma once
// A push button: a click is a press and a release over the same button while it is interactable.

#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/SubtreeLink.h"

namespace platform {

class Image;

class Button : public Selectable {
public:
    /// Runs on each click. Listeners are run-time registrations: a copy of the button has none.
    Event onClick;
    /// The image that shows the button's state; unset means the Image on the button's own object.
    Ref<Image> targetGraphic;
    /// Tints the renderer multiplies into the target graphic's colour, by state.
    Color normalColor{1.0f};
    Color pressedColor{0.784f, 0.784f, 0.784f, 1.0f};
    Color disabledColor{0.784f, 0.784f, 0.784f, 0.502f};

    Button() = default;
    /// Copies the settings; a target graphic inside the button's subtree is found again in the copy.
    Button(const Button& other);

    /// The image showing the state: targetGraphic, else the one on this object; nullptr when none.
    [[nodiscard]] Image* image() const;
    /// The tint for the current state: disabled, pressed or normal.
    [[nodiscard]] Color currentTint() const;
    /// The tint of the button (on the image's object or above) that shows its state with `image`;
    /// white when none does.
    [[nodiscard]] static Color tintOf(const Image& image);

    [[nodiscard]] bool takesFocus() const override { return true; }

    void Awake() override;

protected:
    void onPointerPress(Vec2 screen) override;
    void onPointerRelease(Vec2 screen, bool over) override;

private:
    SubtreeLink<Image> targetLink_;
    bool armed_ = false; // pressed while interactable
};

} // namespace platform
