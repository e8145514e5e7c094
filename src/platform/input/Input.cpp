#include "platform/input/Input.h"

#include "platform/core/Engine.h"

#include <algorithm>

namespace platform {

namespace {
Input* state() { return Engine::exists() ? &Engine::current().input() : nullptr; }

bool keyIn(const std::vector<std::string>& keys, std::string_view key) {
    return std::find(keys.begin(), keys.end(), key) != keys.end();
}

// Units of "Mouse X" across the full screen width.
constexpr float kMouseXUnitsPerScreen = 36.0f;
} // namespace

bool Input::getMouseButtonDown(int button) {
    Input* s = state();
    return button == 0 && s && s->down;
}

bool Input::getMouseButton(int button) {
    Input* s = state();
    return button == 0 && s && (s->held || s->heldDuringFrame);
}

bool Input::getMouseButtonUp(int button) {
    Input* s = state();
    return button == 0 && s && s->up;
}

Vec2 Input::mousePosition() {
    Input* s = state();
    return s ? s->position : Vec2(0.0f);
}

float Input::getAxis(std::string_view name) {
    Input* s = state();
    if (!s) return 0.0f;
    if (name == "Mouse X")
        return s->deltaX / static_cast<float>(std::max(1, Screen::width())) * kMouseXUnitsPerScreen;
    auto pair = [&](std::string_view neg1, std::string_view neg2, std::string_view pos1,
                    std::string_view pos2) {
        float v = 0.0f;
        if (keyIn(s->keysHeld, neg1) || keyIn(s->keysHeld, neg2)) v -= 1.0f;
        if (keyIn(s->keysHeld, pos1) || keyIn(s->keysHeld, pos2)) v += 1.0f;
        return v;
    };
    if (name == "Horizontal") return pair("left", "a", "right", "d");
    if (name == "Vertical") return pair("down", "s", "up", "w");
    return 0.0f;
}

bool Input::getKey(std::string_view key) {
    Input* s = state();
    return s && keyIn(s->keysHeld, key);
}

void Input::injectPress(Vec2 p) {
    if (Input* s = state()) s->queue.push_back({Event::Kind::Press, p, {}});
}

void Input::injectMove(Vec2 p) {
    if (Input* s = state()) s->queue.push_back({Event::Kind::Move, p, {}});
}

void Input::injectRelease() {
    if (Input* s = state()) s->queue.push_back({Event::Kind::Release, s->position, {}});
}

void Input::injectKey(std::string key, bool down) {
    if (Input* s = state())
        s->queue.push_back({down ? Event::Kind::KeyDown : Event::Kind::KeyUp, {}, std::move(key)});
}

void Input::beginFrame() {
    down = up = heldDuringFrame = false;
    deltaX = 0.0f;
    for (const Event& e : queue) {
        switch (e.kind) {
        case Event::Kind::Press:
            if (!held) down = true;
            held = true;
            heldDuringFrame = true;
            position = e.position;
            break;
        case Event::Kind::Move:
            if (held) deltaX += e.position.x - position.x;
            position = e.position;
            break;
        case Event::Kind::Release:
            if (held) up = true;
            held = false;
            break;
        case Event::Kind::KeyDown:
            if (!keyIn(keysHeld, e.key)) keysHeld.push_back(e.key);
            break;
        case Event::Kind::KeyUp:
            std::erase(keysHeld, e.key);
            break;
        }
    }
    queue.clear();
}

void Screen::setSize(int width, int height) {
    width_ = std::max(1, width);
    height_ = std::max(1, height);
}

} // namespace platform
