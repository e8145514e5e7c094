#pragma once
// The states of a hide-and-seek match.

#include <cstdint>

enum class GameStatus : std::int32_t {
    /// Tutorial and role choice.
    init = 0,
    /// The countdown.
    start = 1,
    playing = 2,
    end = 3,
};

/// The pet, the bots and the seeker move only while a match counts down or runs.
[[nodiscard]] constexpr bool isMatchRunning(GameStatus status) {
    return status == GameStatus::start || status == GameStatus::playing;
}
