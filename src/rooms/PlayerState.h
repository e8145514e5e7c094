#pragma once
// The three states of the talk-back.

#include <cstdint>

enum class PlayerState : std::int32_t {
    Idle = 0,      // short looping recording, volume watched
    Listening = 1, // recording the player
    Talking = 2,   // playing the recording back
};
