/*
 * Turns controller events into key presses and releases sent through one callback. handle()
 * records in the pad's entry which keys its buttons hold and where its left stick points, and
 * update() then compares the keys this adds up to with those already sent. Removing a pad, letting
 * everything go and destroying the object all empty that state and run the same comparison, so
 * keys still down get their release.
 */
#include "platform/desktop/SdlGamepad.h"

#include <SDL.h>

#include <algorithm>
#include <cstdlib>

namespace platform {

namespace {

// The stick counts as pushed past half way and as back once under a quarter, so that a stick
// resting near the edge of the two does not flicker.
constexpr int kStickPushed = 16384;
// Between the two limits the earlier direction stands: a stick pushed to 17000 gives 1, still
// gives 1 when it falls to 10000, and gives 0 at 8000.
constexpr int kStickBack = 8192;

// A jump from beyond one limit to beyond the other, such as 20000 to -20000, changes the direction
// at once without passing through 0.
int stickDirection(int current, int value) {
    const int magnitude = std::abs(value);
    if (magnitude > kStickPushed) return value > 0 ? 1 : -1;
    if (magnitude < kStickBack) return 0;
    return current;
}

bool has(const std::vector<std::string>& keys, const std::string& key) {
    return std::find(keys.begin(), keys.end(), key) != keys.end();
}

} // namespace

SdlGamepad::SdlGamepad(SdlKeyboard::KeyOut keys) : keys_(std::move(keys)) {
    // Counted by SDL: each pump starts it and ends its own start.
    started_ = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
}

SdlGamepad::~SdlGamepad() {
    // Sends the last key releases, so whatever the callback uses must still exist when this object
    // is destroyed.
    releaseAll();
    for (const auto& [id, pad] : pads_)
        SDL_GameControllerClose(SDL_GameControllerFromInstanceID(id));
    // Only a start that succeeded is given back, because SDL counts them. The pads are closed
    // before this, while the support is still running.
    if (started_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

std::string SdlGamepad::keyOfButton(int button) {
    switch (button) {
    case SDL_CONTROLLER_BUTTON_A:
        return "space";
    case SDL_CONTROLLER_BUTTON_B:
        return "escape";
    case SDL_CONTROLLER_BUTTON_START:
        return "return";
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
        return "left";
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
        return "right";
    case SDL_CONTROLLER_BUTTON_DPAD_UP:
        return "up";
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
        return "down";
    default:
        return {};
    }
}

// Builds the set of keys the pad should hold now, each once even if both the d-pad and the stick
// ask for it, and sends only the differences from the last set.
void SdlGamepad::update(Pad& pad) {
    std::vector<std::string> wanted;
    auto want = [&](const std::string& key) {
        if (!has(wanted, key)) wanted.push_back(key);
    };
    for (const std::string& key : pad.buttons)
        want(key);
    if (pad.stickX < 0) want("left");
    if (pad.stickX > 0) want("right");
    if (pad.stickY < 0) want("up"); // SDL's stick y grows downward
    if (pad.stickY > 0) want("down");
    // Releases go out before presses: a stick thrown from left to right sends left up, then right
    // down.
    for (const std::string& key : pad.held)
        if (!has(wanted, key)) keys_(key, false);
    for (const std::string& key : wanted)
        if (!has(pad.held, key)) keys_(key, true);
    pad.held = std::move(wanted);
}

void SdlGamepad::close(int instanceId) {
    auto at = pads_.find(instanceId);
    if (at == pads_.end()) return;
    Pad& pad = at->second;
    pad.buttons.clear();
    pad.stickX = pad.stickY = 0;
    // With buttons and stick emptied, this sends a release for each key the pad still held. It has
    // to come before the entry is erased.
    update(pad);
    SDL_GameControllerClose(SDL_GameControllerFromInstanceID(instanceId));
    pads_.erase(at);
}

bool SdlGamepad::handle(const SDL_Event& event) {
    switch (event.type) {
    case SDL_CONTROLLERDEVICEADDED: {
        // For an added device the event carries a device index, while the later events carry the
        // instance id. The id is therefore read from the opened controller and used as the map's
        // key.
        SDL_GameController* controller = SDL_GameControllerOpen(event.cdevice.which);
        if (!controller) return true;
        const int id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller));
        // Opened twice (SDL counts the opens): the second is given back, the first one stays.
        if (pads_.count(id)) {
            SDL_GameControllerClose(controller);
        } else {
            pads_[id];
        }
        return true;
    }
    case SDL_CONTROLLERDEVICEREMOVED:
        close(event.cdevice.which);
        return true;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP: {
        auto at = pads_.find(event.cbutton.which);
        const std::string key = keyOfButton(event.cbutton.button);
        if (at == pads_.end() || key.empty()) return true;
        std::vector<std::string>& buttons = at->second.buttons;
        const bool down = event.type == SDL_CONTROLLERBUTTONDOWN;
        // Two buttons may stand for one key (none do yet); the key is held while either is.
        if (down) {
            buttons.push_back(key);
        } else if (auto b = std::find(buttons.begin(), buttons.end(), key); b != buttons.end()) {
            // Takes out one entry only, so a key that was pushed twice stays held until its second
            // release.
            buttons.erase(b);
        }
        update(at->second);
        return true;
    }
    case SDL_CONTROLLERAXISMOTION: {
        auto at = pads_.find(event.caxis.which);
        if (at == pads_.end()) return true;
        Pad& pad = at->second;
        // Only the left stick is followed. Movement on another axis changes nothing, and the
        // update below then sends nothing.
        if (event.caxis.axis == SDL_CONTROLLER_AXIS_LEFTX)
            pad.stickX = stickDirection(pad.stickX, event.caxis.value);
        if (event.caxis.axis == SDL_CONTROLLER_AXIS_LEFTY)
            pad.stickY = stickDirection(pad.stickY, event.caxis.value);
        update(pad);
        return true;
    }
    default:
        return false;
    }
}

// A button still down afterwards counts again only when it is pressed anew, as its release finds
// no entry to remove. A stick still pushed counts again at its next movement.
void SdlGamepad::releaseAll() {
    for (auto& [id, pad] : pads_) {
        pad.buttons.clear();
        pad.stickX = pad.stickY = 0;
        update(pad);
    }
}

} // namespace platform
