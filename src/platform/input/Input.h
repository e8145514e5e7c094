#pragma once
// The primary pointer (left mouse button or first touch), the "Mouse X" axis and keys, as
// one snapshot per frame. Backends, tests and scripts inject events; the engine folds them
// into the snapshot at the start of each frame.

#include "platform/input/Screen.h"
#include "platform/math/Math.h"

#include <string>
#include <string_view>
#include <vector>

namespace platform {

class Input {
public:
    // --- queries (the current frame's snapshot) ----------------------------------------
    /// The pointer went down this frame.
    [[nodiscard]] static bool getMouseButtonDown(int button = 0);
    /// The pointer is held at the end of this frame's events (or went down and up within it).
    [[nodiscard]] static bool getMouseButton(int button = 0);
    /// The pointer went up this frame.
    [[nodiscard]] static bool getMouseButtonUp(int button = 0);
    /// Pointer position in screen pixels, origin bottom left.
    [[nodiscard]] static Vec2 mousePosition();
    /// "Mouse X": the pointer's horizontal movement this frame (36 units across the screen width).
    /// "Horizontal" / "Vertical": -1..1 from the arrow keys and WASD.
    [[nodiscard]] static float getAxis(std::string_view name);
    /// A key (by name, e.g. "left", "a", "space"; see KeyNames) is held.
    [[nodiscard]] static bool getKey(std::string_view key);
    /// The key went down this frame.
    [[nodiscard]] static bool getKeyDown(std::string_view key);
    /// The key went up this frame.
    [[nodiscard]] static bool getKeyUp(std::string_view key);

    // --- injection ------------------------------------------------------------------
    static void injectPress(Vec2 screenPosition);
    static void injectMove(Vec2 screenPosition);
    static void injectRelease();
    static void injectKey(std::string key, bool down);

    // --- engine side ------------------------------------------------------------------
    /// Queues events for the next snapshot (the static injectors queue on the current engine's).
    void queuePress(Vec2 screenPosition);
    void queueMove(Vec2 screenPosition);
    void queueRelease();
    void queueKey(std::string key, bool down);
    /// Folds the queued events into this frame's snapshot.
    void beginFrame();

    /// This frame's snapshot of the pointer, for the widgets' event system.
    [[nodiscard]] bool pressedThisFrame() const { return down_; }
    [[nodiscard]] bool releasedThisFrame() const { return up_; }
    /// Held at the end of this frame's events.
    [[nodiscard]] bool held() const { return held_; }
    [[nodiscard]] Vec2 position() const { return position_; }
    /// The keys that went down this frame, in the order they did.
    [[nodiscard]] const std::vector<std::string>& keysDown() const { return keysDown_; }
    [[nodiscard]] bool keyHeld(std::string_view key) const;
    [[nodiscard]] bool keyWentDown(std::string_view key) const;
    [[nodiscard]] bool keyWentUp(std::string_view key) const;

private:
    struct Pending {
        enum class Kind { Press, Move, Release, KeyDown, KeyUp } kind;
        Vec2 position{0.0f};
        std::string key;
    };

    std::vector<Pending> queue_;
    bool down_ = false;
    bool held_ = false;
    bool up_ = false;
    bool heldDuringFrame_ = false;
    Vec2 position_{0.0f};
    float deltaX_ = 0.0f;
    // Each held key with the number of its sources (a key and a gamepad may hold the same name).
    struct HeldKey {
        std::string name;
        int holds = 0;
    };
    std::vector<HeldKey> keysHeld_;
    std::vector<std::string> keysDown_;
    std::vector<std::string> keysUp_;
};

} // namespace platform
