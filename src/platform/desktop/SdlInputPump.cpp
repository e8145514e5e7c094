/*
 * Takes events from SDL's queue and passes them on as pointer and key input to the engine. Mouse
 * and finger share one pointer: press() claims it, release() frees it, and pointerHeld_ keeps the
 * other from taking it in between. Keyboard and gamepad both end in key(). press() and key() first
 * tell the trace, then offer the press to the ad network, and only what it declines reaches the
 * engine's input. When the window loses focus, everything held is let go.
 */
#include "platform/desktop/SdlInputPump.h"

#include "platform/core/Engine.h"
#include "platform/desktop/WindowViewport.h"
#include "platform/input/Input.h"
#include "platform/input/InputTrace.h"
#include "platform/services/HouseAdNetwork.h"

#include <SDL.h>

#include <algorithm>
#include <string>

namespace platform {

// The callbacks hold this object's address, so it has to stay where it was built.
SdlInputPump::SdlInputPump(Engine& engine, SDL_Window* window)
    : engine_(engine), window_(window),
      keyboard_([this](std::string_view name, bool down) { key(name, down); },
                [this] {
                    // Looked up at each call, so the window can set it after construction.
                    if (onToggleFullScreen) onToggleFullScreen();
                }),
      gamepad_([this](std::string_view name, bool down) { key(name, down); }) {}

// Scales points to drawable pixels, flips y and moves the origin to the game's area. In an 800×600
// window with a 1600×1200 drawable, y = 100 becomes 1200 - 200 = 1000, less area.y. A point
// outside the area gives values below zero or past its size.
Vec2 SdlInputPump::toScreen(int x, int y) const {
    int windowW = 1;
    int windowH = 1;
    int pixelsW = 1;
    int pixelsH = 1;
    SDL_GetWindowSize(window_, &windowW, &windowH);
    SDL_GL_GetDrawableSize(window_, &pixelsW, &pixelsH);
    const float sx = static_cast<float>(pixelsW) / static_cast<float>(std::max(1, windowW));
    const float sy = static_cast<float>(pixelsH) / static_cast<float>(std::max(1, windowH));
    const WindowViewport area = WindowViewport::fit(pixelsW, pixelsH);
    return {static_cast<float>(x) * sx - static_cast<float>(area.x),
            static_cast<float>(pixelsH) - static_cast<float>(y) * sy - static_cast<float>(area.y)};
}

void SdlInputPump::press(Vec2 point) {
    if (trace_) trace_->pointerPressed(point);
    pointerHeld_ = true;
    HouseAdNetwork* ads = engine_.module<HouseAdNetwork>();
    // Remembered until the release, so that moves and the release follow the press to where it
    // went.
    pressTakenByAd_ = ads && ads->pressAt(point);
    if (pressTakenByAd_) return;
    // The move goes first, so the pointer is already at the point when the press is heard.
    engine_.input().queueMove(point);
    engine_.input().queuePress(point);
}

void SdlInputPump::key(std::string_view name, bool down) {
    if (trace_) trace_->keyChanged(name, down);
    HouseAdNetwork* ads = engine_.module<HouseAdNetwork>();
    // Only a press can be taken by the ad. Releases always go on to the input, which may therefore
    // hear a key go up that it never heard go down.
    if (down && ads && ads->pressKey(name)) return;
    engine_.input().queueKey(std::string(name), down);
}

void SdlInputPump::release(Vec2 point) {
    if (trace_) trace_->pointerReleased(point);
    if (!pressTakenByAd_) {
        engine_.input().queueMove(point);
        engine_.input().queueRelease();
    }
    // Cleared last, as the branch above still needs to know who took the press.
    pointerHeld_ = pressTakenByAd_ = false;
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
        if (trace_) trace_->pointerMoved(r.point);
        if (!pressTakenByAd_) engine_.input().queueMove(r.point);
        break;
    case SdlTouchHandler::Action::Release:
        release(r.point);
        break;
    case SdlTouchHandler::Action::None:
        break;
    }
}

void SdlInputPump::releaseAll() {
    // No point is known here, so the trace gets an empty one and no move is queued.
    if (pointerHeld_ && trace_) trace_->pointerReleased(std::nullopt);
    if (pointerHeld_ && !pressTakenByAd_) engine_.input().queueRelease();
    pointerHeld_ = pressTakenByAd_ = false;
    // These send their releases through key(), so the trace hears them too.
    keyboard_.releaseAll();
    gamepad_.releaseAll();
    touch_.reset();
}

void SdlInputPump::handle(const SDL_Event& event) {
    switch (event.type) {
    case SDL_QUIT:
        // Only sets a flag, which is never cleared here. Events still waiting in the queue are
        // handled as usual.
        closeRequested_ = true;
        break;
    case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_CLOSE) closeRequested_ = true;
        // Nothing may stay held while the window cannot hear its release.
        if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) releaseAll();
        if (onExposed &&
            (event.window.event == SDL_WINDOWEVENT_EXPOSED ||
             event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED ||
             event.window.event == SDL_WINDOWEVENT_RESTORED || event.window.event == SDL_WINDOWEVENT_SHOWN))
            onExposed();
        break;
    case SDL_MOUSEBUTTONDOWN:
        // A touch that SDL also reports as the mouse is heard as the finger it is.
        if (event.button.button == SDL_BUTTON_LEFT && !pointerHeld_ &&
            event.button.which != SDL_TOUCH_MOUSEID)
            press(toScreen(event.button.x, event.button.y));
        break;
    case SDL_MOUSEMOTION:
        // A finger moves the pointer through its own events; SDL's mouse copy of them is left out.
        if (touch_.held() || event.motion.which == SDL_TOUCH_MOUSEID) break;
        // The trace hears moves only while the pointer is held, but the input also gets those made
        // with no button down.
        if (pointerHeld_ && trace_) trace_->pointerMoved(toScreen(event.motion.x, event.motion.y));
        if (!pressTakenByAd_) engine_.input().queueMove(toScreen(event.motion.x, event.motion.y));
        break;
    case SDL_MOUSEBUTTONUP:
        // A mouse release must not end a finger's press, and after releaseAll() the late release
        // of the button finds nothing held and is dropped.
        if (event.button.button != SDL_BUTTON_LEFT || !pointerHeld_ || touch_.held()) break;
        release(toScreen(event.button.x, event.button.y));
        break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
        handleFinger(event.tfinger);
        break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        keyboard_.handle(event.key);
        break;
    default:
        // Whatever is not handled above is offered to the gamepads, which ignore events that are
        // not theirs.
        gamepad_.handle(event);
        break;
    }
}

void SdlInputPump::pump() {
    SDL_Event event;
    while (SDL_PollEvent(&event))
        handle(event);
}

} // namespace platform
