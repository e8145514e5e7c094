#pragma once
// A wall clock that goes with the frames: it reads a start moment plus 1/60 s for every frame
// stepped (and whatever `clock` moved it on). A recorded session and its headless replay step the
// same frames, so every time stamp they write is the same.

#include "platform/clock/Clock.h"

class GameTimeClock : public platform::Clock {
public:
    /// The clock reads `start` at frame `startFrame`, in the process's time zone.
    GameTimeClock(platform::ZonedTime start, long startFrame) : start_(start), startFrame_(startFrame) {}

    /// Installs one reading `start` now, as the current clock.
    static void install(platform::ZonedTime start);

    [[nodiscard]] platform::DateTime utcNow() const override;
    [[nodiscard]] platform::TimeZone zone() const override { return platform::TimeZone::system(); }

private:
    platform::ZonedTime start_;
    long startFrame_;
};
