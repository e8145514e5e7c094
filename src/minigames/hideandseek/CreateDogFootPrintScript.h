#pragma once
// A bot's footprints: every second the footprint object leaves a copy where it lies and moves
// under the bot, a little to the left and to the right in turn.

#include "platform/core/Component.h"

namespace platform {
class GameObject;
}

class CreateDogFootPrintScript : public platform::Component {
public:
    /// How long a step takes, in seconds.
    static constexpr float kStepTime = 1.0f;
    /// Height of the prints above the floor.
    static constexpr float kHeight = 0.1f;

    /// The footprint object that walks with the bot (outside the bot, so it stays put between steps).
    platform::GameObject* FootPrint = nullptr;
    /// Sideways step along world x; its sign alternates.
    float offset = 0.1f;

    /// The footprint routine, forever.
    platform::Routine createFootPrint();
    /// Starts it.
    void startCreateFootPrint();
};
