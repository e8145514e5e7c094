/*
 * Turns SDL key events into named keys and reports each name's press and release once, through a
 * callback. handle() filters out repeats, the full-screen shortcuts and keys without a name, then
 * checks held_ to see whether the state really changed. releaseAll() empties that list and reports
 * a release for each name in it.
 */
#include "platform/desktop/SdlKeyboard.h"

#include <SDL.h>

#include <algorithm>

namespace platform {

std::string SdlKeyboard::keyName(int code) {
    // SDL's codes for letters and digits run in order, so the distance from the first gives the
    // character: SDLK_c is 2 past SDLK_a and becomes "c".
    if (code >= SDLK_a && code <= SDLK_z) return std::string(1, static_cast<char>('a' + (code - SDLK_a)));
    if (code >= SDLK_0 && code <= SDLK_9) return std::string(1, static_cast<char>('0' + (code - SDLK_0)));
    switch (code) {
    case SDLK_LEFT:
        return "left";
    case SDLK_RIGHT:
        return "right";
    case SDLK_UP:
        return "up";
    case SDLK_DOWN:
        return "down";
    case SDLK_SPACE:
        return "space";
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
        return "return";
    case SDLK_ESCAPE:
    case SDLK_AC_BACK: // a phone's back key
        return "escape";
    case SDLK_TAB:
        return "tab";
    case SDLK_LSHIFT:
    case SDLK_RSHIFT:
        return "shift";
    case SDLK_LCTRL:
    case SDLK_RCTRL:
        return "ctrl";
    case SDLK_LALT:
    case SDLK_RALT:
        return "alt";
    case SDLK_BACKSPACE:
        return "backspace";
    default:
        return {};
    }
}

void SdlKeyboard::handle(const SDL_KeyboardEvent& event) {
    if (event.repeat) return;
    const bool down = event.type == SDL_KEYDOWN;
    const SDL_Keycode code = event.keysym.sym;
    const bool isReturn = code == SDLK_RETURN || code == SDLK_KP_ENTER;
    if (down && (code == SDLK_F11 || (isReturn && (event.keysym.mod & KMOD_ALT)))) {
        // The Enter of Alt+Enter was never reported as pressed, so its release must be dropped as
        // well. F11 needs no such mark, because keyName() has no name for it.
        swallowReturn_ = isReturn;
        if (toggleFullScreen_) toggleFullScreen_();
        return;
    }
    if (!down && isReturn && swallowReturn_) {
        swallowReturn_ = false;
        return;
    }
    std::string name = keyName(code);
    if (name.empty()) return;
    const auto at = std::find(held_.begin(), held_.end(), name);
    // Drops a press of a name already held, such as the second Shift key, and a release of one not
    // held, such as a key let go after releaseAll().
    if (down == (at != held_.end())) return; // SDL already told us
    if (down) {
        held_.push_back(name);
    } else {
        held_.erase(at);
    }
    keys_(name, down);
}

void SdlKeyboard::releaseAll() {
    std::vector<std::string> held;
    // The list is emptied before the callbacks run, so they find nothing held and cannot disturb
    // the loop.
    held.swap(held_);
    for (const std::string& name : held)
        keys_(name, false);
    swallowReturn_ = false;
}

} // namespace platform
