/*
 * Turns pointer presses and releases into clicks and picks the tint for the button's state. A
 * press arms the button; a release over it while armed fires the event.
 */
#include "platform/ui/Button.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Image.h"

namespace platform {

Button::Button(const Button& other)
    : Selectable(other), targetGraphic(other.targetGraphic), normalColor(other.normalColor),
      pressedColor(other.pressedColor), disabledColor(other.disabledColor),
      targetLink_(SubtreeLink<Image>::forCopy(other.gameObject(), other.targetGraphic, other.targetLink_)) {
    // The copied reference still names the source's image, so it stays empty until Awake()
    // resolves the link.
    if (targetLink_.pending()) targetGraphic = nullptr;
}

void Button::Awake() {
    if (targetLink_.pending()) targetGraphic = targetLink_.resolve(gameObject());
}

Image* Button::image() const {
    if (Image* target = targetGraphic.get()) return target;
    return getComponent<Image>();
}

Color Button::currentTint() const {
    if (!isInteractable()) return disabledColor;
    return isPressed() ? pressedColor : normalColor;
}

Color Button::tintOf(const Image& image) {
    // Buttons that show their state on another image are passed over, and the search goes on
    // upwards.
    for (const GameObject* o = &image.gameObject(); o; o = o->parent())
        for (const Button* b : o->getComponents<Button>())
            if (b->image() == &image) return b->currentTint();
    return Color(1.0f);
}

void Button::onPointerPress(Vec2 /*screen*/) { armed_ = isInteractable(); }

void Button::onPointerRelease(Vec2 /*screen*/, bool over) {
    const bool click = armed_ && over && isInteractable();
    // Disarmed before the listeners run, so one press gives at most one click.
    armed_ = false;
    if (click) onClick.invoke();
}

} // namespace platform
