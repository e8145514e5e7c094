#pragma once
// A wall clock that goes with the frames: it reads a start moment plus 1/60 s for every frame
// stepped (and whatever `clock` moved it on). A recorded session and its headless replay step the
// same frames, so every time stamp they write is the same.

#include "platform/clock/Clock.h"

class GameTimeClock : public platform::Clock {
public:
    /// The clock reads `start` at frame `startFrame`.
    GameTimeClock(platform::DateTime start, long startFrame) : start_(start), startFrame_(startFrame) {}

    /// Installs one reading `start` now, as the current clock.
    static void install(platform::DateTime start);

    [[nodiscard]] platform::DateTime now() const override;

private:
    platform::DateTime start_;
    long startFrame_;
};
