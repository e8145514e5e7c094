#pragma once
// Game time: the frame's duration and the seconds since start, as the engine counts them.

namespace platform {

class Time {
public:
    /// The longest frame the game sees; a longer pause counts as this much.
    static constexpr float kMaxDeltaTime = 1.0f / 3.0f;

    /// Duration of the current frame in seconds (clamped).
    [[nodiscard]] static float deltaTime();
    /// Game time in seconds since the engine started.
    [[nodiscard]] static float time();
    /// Game time in double precision, for schedules.
    [[nodiscard]] static double timeAsDouble();
    /// Frames stepped so far.
    [[nodiscard]] static long frameCount();

    /// Advances by one frame of dt seconds (engine only).
    void advance(float dt);

    float delta = 0.0f;
    double now = 0.0;
    long frames = 0;
};

} // namespace platform
