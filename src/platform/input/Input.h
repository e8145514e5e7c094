#pragma once
// The primary pointer (left mouse button or first touch), the "Mouse X" axis and keys, as
// one snapshot per frame. Backends, tests and scripts inject events; the engine folds them
// into the snapshot at the start of each frame.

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
    /// A key (by name, e.g. "left", "a", "space") is held.
    [[nodiscard]] static bool getKey(std::string_view key);

    // --- injection ------------------------------------------------------------------
    static void injectPress(Vec2 screenPosition);
    static void injectMove(Vec2 screenPosition);
    static void injectRelease();
    static void injectKey(std::string key, bool down);

    // --- engine side ------------------------------------------------------------------
    /// Folds the queued events into this frame's snapshot.
    void beginFrame();

    struct Event {
        enum class Kind { Press, Move, Release, KeyDown, KeyUp } kind;
        Vec2 position{0.0f};
        std::string key;
    };
    std::vector<Event> queue;
    bool down = false;
    bool held = false;
    bool up = false;
    bool heldDuringFrame = false;
    Vec2 position{0.0f};
    float deltaX = 0.0f;
    std::vector<std::string> keysHeld;
};

/// The size of the drawing surface in pixels (headless: the 1080x1920 reference).
class Screen {
public:
    [[nodiscard]] static int width() { return width_; }
    [[nodiscard]] static int height() { return height_; }
    static void setSize(int width, int height);

private:
    static inline int width_ = 1080;
    static inline int height_ = 1920;
};

} // namespace platform
