#include "platform/desktop/SdlInputPump.h"

#include "platform/core/Engine.h"
#include "platform/input/Input.h"
#include "platform/services/HouseAdNetwork.h"

#include <SDL.h>

#include <algorithm>

namespace platform {

std::string SdlInputPump::keyName(int code) {
    switch (code) {
    case SDLK_LEFT:
        return "left";
    case SDLK_RIGHT:
        return "right";
    case SDLK_UP:
        return "up";
    case SDLK_DOWN:
        return "down";
    case SDLK_a:
        return "a";
    case SDLK_d:
        return "d";
    case SDLK_w:
        return "w";
    case SDLK_s:
        return "s";
    case SDLK_SPACE:
        return "space";
    default:
        return {};
    }
}

Vec2 SdlInputPump::toScreen(int x, int y) const {
    int windowW = 1;
    int windowH = 1;
    int pixelsW = 1;
    int pixelsH = 1;
    SDL_GetWindowSize(window_, &windowW, &windowH);
    SDL_GL_GetDrawableSize(window_, &pixelsW, &pixelsH);
    const float sx = static_cast<float>(pixelsW) / static_cast<float>(std::max(1, windowW));
    const float sy = static_cast<float>(pixelsH) / static_cast<float>(std::max(1, windowH));
    return {static_cast<float>(x) * sx, static_cast<float>(pixelsH) - static_cast<float>(y) * sy};
}

void SdlInputPump::press(Vec2 point) {
    pointerHeld_ = true;
    HouseAdNetwork* ads = engine_.module<HouseAdNetwork>();
    pressTakenByAd_ = ads && ads->pressAt(point);
    if (pressTakenByAd_) return;
    engine_.input().queueMove(point);
    engine_.input().queuePress(point);
}

void SdlInputPump::handleFinger(const SDL_TouchFingerEvent& finger) {
    int w = 1;
    int h = 1;
    SDL_GL_GetDrawableSize(window_, &w, &h);
    const SdlTouchHandler::Result r =
        touch_.handle(finger, Vec2(static_cast<float>(w), static_cast<float>(h)));
    switch (r.action) {
    case SdlTouchHandler::Action::Press:
        // The mouse holds the pointer already: this finger stays out of it.
        if (pointerHeld_)
            touch_.reset();
        else
            press(r.point);
        break;
    case SdlTouchHandler::Action::Move:
        if (!pressTakenByAd_) engine_.input().queueMove(r.point);
        break;
    case SdlTouchHandler::Action::Release:
        if (!pressTakenByAd_) {
            engine_.input().queueMove(r.point);
            engine_.input().queueRelease();
        }
        pointerHeld_ = pressTakenByAd_ = false;
        break;
    case SdlTouchHandler::Action::None:
        break;
    }
}

void SdlInputPump::releaseAll() {
    if (pointerHeld_ && !pressTakenByAd_) engine_.input().queueRelease();
    pointerHeld_ = pressTakenByAd_ = false;
    touch_.reset();
    for (std::string& key : keysHeld_)
        engine_.input().queueKey(std::move(key), false);
    keysHeld_.clear();
}

void SdlInputPump::handle(const SDL_Event& event) {
    switch (event.type) {
    case SDL_QUIT:
        closeRequested_ = true;
        break;
    case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_CLOSE) closeRequested_ = true;
        // Nothing may stay held while the window cannot hear its release.
        if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) releaseAll();
        break;
    case SDL_MOUSEBUTTONDOWN:
        if (event.button.button == SDL_BUTTON_LEFT && !pointerHeld_)
            press(toScreen(event.button.x, event.button.y));
        break;
    case SDL_MOUSEMOTION:
        if (!pressTakenByAd_) engine_.input().queueMove(toScreen(event.motion.x, event.motion.y));
        break;
    case SDL_MOUSEBUTTONUP:
        if (event.button.button != SDL_BUTTON_LEFT || !pointerHeld_) break;
        if (!pressTakenByAd_) {
            engine_.input().queueMove(toScreen(event.button.x, event.button.y));
            engine_.input().queueRelease();
        }
        pointerHeld_ = pressTakenByAd_ = false;
        break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
        handleFinger(event.tfinger);
        break;
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
        if (event.key.repeat) break;
        std::string name = keyName(event.key.keysym.sym);
        if (name.empty()) break;
        const bool down = event.type == SDL_KEYDOWN;
        if (down && std::find(keysHeld_.begin(), keysHeld_.end(), name) == keysHeld_.end())
            keysHeld_.push_back(name);
        if (!down) std::erase(keysHeld_, name);
        engine_.input().queueKey(std::move(name), down);
        break;
    }
    default:
        break;
    }
}

void SdlInputPump::pump() {
    SDL_Event event;
    while (SDL_PollEvent(&event))
        handle(event);
}

} // namespace platform
