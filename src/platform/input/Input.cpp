/*
 * Turns queued pointer and key events into per-frame state and answers queries from it. The static
 * injectors and queries reach the current engine's instance, while the queue methods only append
 * to a list. Nothing queued shows in a query until beginFrame replays the list in arrival order,
 * so that call has to come before the frame's queries. Held state and pointer position carry over
 * between frames; the down and up edges and the movement start afresh.
 */
#include "platform/input/Input.h"

#include "platform/core/Engine.h"

#include <algorithm>

namespace platform {

namespace {
// Null while no engine exists; the static queries then answer false or zero, and the injectors
// drop their event.
Input* inputState() { return Engine::exists() ? &Engine::current().input() : nullptr; }

bool keyIn(const std::vector<std::string>& keys, std::string_view key) {
    return std::find(keys.begin(), keys.end(), key) != keys.end();
}

// Units of "Mouse X" across the full screen width.
constexpr float kMouseXUnitsPerScreen = 36.0f;
} // namespace

bool Input::getMouseButtonDown(int button) {
    const Input* s = inputState();
    return button == 0 && s && s->down_;
}

bool Input::getMouseButton(int button) {
    const Input* s = inputState();
    // The second flag keeps a tap visible when press and release arrive in the same frame, since
    // held_ is already false by then.
    return button == 0 && s && (s->held_ || s->heldDuringFrame_);
}

bool Input::getMouseButtonUp(int button) {
    const Input* s = inputState();
    return button == 0 && s && s->up_;
}

Vec2 Input::mousePosition() {
    const Input* s = inputState();
    return s ? s->position_ : Vec2(0.0f);
}

float Input::getAxis(std::string_view name) {
    const Input* s = inputState();
    if (!s) return 0.0f;
    // Scaled by screen width, so a drag of 270 pixels on a 1080 wide screen gives 270 / 1080 * 36
    // = 9. The max avoids a division by zero.
    if (name == "Mouse X")
        return s->deltaX_ / static_cast<float>(std::max(1, Screen::width())) * kMouseXUnitsPerScreen;
    // Two keys for the same direction count once, and opposite directions cancel: "left" with "a"
    // gives -1, "left" with "d" gives 0.
    auto pair = [&](std::string_view neg1, std::string_view neg2, std::string_view pos1,
                    std::string_view pos2) {
        float v = 0.0f;
        if (s->keyHeld(neg1) || s->keyHeld(neg2)) v -= 1.0f;
        if (s->keyHeld(pos1) || s->keyHeld(pos2)) v += 1.0f;
        return v;
    };
    if (name == "Horizontal") return pair("left", "a", "right", "d");
    if (name == "Vertical") return pair("down", "s", "up", "w");
    return 0.0f;
}

bool Input::getKey(std::string_view key) {
    const Input* s = inputState();
    return s && s->keyHeld(key);
}

bool Input::getKeyDown(std::string_view key) {
    const Input* s = inputState();
    return s && s->keyWentDown(key);
}

bool Input::getKeyUp(std::string_view key) {
    const Input* s = inputState();
    return s && s->keyWentUp(key);
}

bool Input::keyHeld(std::string_view key) const {
    return std::any_of(keysHeld_.begin(), keysHeld_.end(), [&](const HeldKey& k) { return k.name == key; });
}

bool Input::keyWentDown(std::string_view key) const { return keyIn(keysDown_, key); }

bool Input::keyWentUp(std::string_view key) const { return keyIn(keysUp_, key); }

void Input::injectPress(Vec2 screenPosition) {
    if (Input* s = inputState()) s->queuePress(screenPosition);
}

void Input::injectMove(Vec2 screenPosition) {
    if (Input* s = inputState()) s->queueMove(screenPosition);
}

void Input::injectRelease() {
    if (Input* s = inputState()) s->queueRelease();
}

void Input::injectKey(std::string key, bool down) {
    if (Input* s = inputState()) s->queueKey(std::move(key), down);
}

void Input::queuePress(Vec2 screenPosition) { queue_.push_back({Pending::Kind::Press, screenPosition, {}}); }

void Input::queueMove(Vec2 screenPosition) { queue_.push_back({Pending::Kind::Move, screenPosition, {}}); }

void Input::queueRelease() { queue_.push_back({Pending::Kind::Release, position_, {}}); }

void Input::queueKey(std::string key, bool down) {
    queue_.push_back({down ? Pending::Kind::KeyDown : Pending::Kind::KeyUp, {}, std::move(key)});
}

void Input::beginFrame() {
    // held_, position_ and keysHeld_ are left alone here because they span frames.
    down_ = up_ = heldDuringFrame_ = false;
    deltaX_ = 0.0f;
    keysDown_.clear();
    keysUp_.clear();
    for (const Pending& e : queue_) {
        switch (e.kind) {
        case Pending::Kind::Press:
            if (!held_) down_ = true;
            held_ = true;
            heldDuringFrame_ = true;
            position_ = e.position;
            break;
        case Pending::Kind::Move:
            // Movement counts only while held, and a press sets position_ first, so the jump to a
            // new touch point adds nothing.
            if (held_) deltaX_ += e.position.x - position_.x;
            position_ = e.position;
            break;
        case Pending::Kind::Release:
            if (held_) up_ = true;
            held_ = false;
            break;
        case Pending::Kind::KeyDown: {
            auto held = std::find_if(keysHeld_.begin(), keysHeld_.end(),
                                     [&](const HeldKey& k) { return k.name == e.key; });
            // A further press of a held name only raises its count, with no new down edge; each
            // press then needs its own release.
            if (held != keysHeld_.end()) {
                ++held->holds;
                break;
            }
            keysHeld_.push_back({e.key, 1});
            // A key pressed, released and pressed again within one frame is listed once.
            if (!keyIn(keysDown_, e.key)) keysDown_.push_back(e.key);
            break;
        }
        case Pending::Kind::KeyUp: {
            // A release of a key that is not held (its press went elsewhere) changes nothing.
            auto held = std::find_if(keysHeld_.begin(), keysHeld_.end(),
                                     [&](const HeldKey& k) { return k.name == e.key; });
            // With two holds, the first release leaves one and the key stays down; the second
            // removes it and reports the up edge.
            if (held == keysHeld_.end() || --held->holds > 0) break;
            keysHeld_.erase(held);
            if (!keyIn(keysUp_, e.key)) keysUp_.push_back(e.key);
            break;
        }
        }
    }
    queue_.clear();
}

} // namespace platform
