/*
 * Turns SDL finger events into pointer presses, moves and releases, and keeps between calls the id
 * of the one finger that holds the pointer.
 */
#include "platform/desktop/SdlTouchHandler.h"

#include <SDL_hints.h>

namespace platform {

SdlTouchHandler::SdlTouchHandler() { SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0"); }

SdlTouchHandler::Result SdlTouchHandler::handle(const SDL_TouchFingerEvent& finger, Vec2 pixels) {
    // SDL's y grows downward, so it is flipped: 0.25 in a drawable 800 high gives 600.
    const Vec2 point(finger.x * pixels.x, (1.0f - finger.y) * pixels.y);
    switch (finger.type) {
    case SDL_FINGERDOWN:
        if (finger_) return {};
        finger_ = finger.fingerId;
        return {Action::Press, point};
    case SDL_FINGERMOTION:
        if (finger_ != finger.fingerId) return {};
        return {Action::Move, point};
    case SDL_FINGERUP:
        if (finger_ != finger.fingerId) return {};
        finger_.reset();
        return {Action::Release, point};
    default:
        return {};
    }
}

} // namespace platform
