#pragma once
// A coin on the floor: it spins, and the pet ("Player") takes it for 5 points.

#include "platform/core/Component.h"

class CoinScript : public platform::Component {
public:
    /// Spin in degrees per second.
    static constexpr float kSpin = 45.0f;
    /// Points a coin is worth.
    static constexpr int kValue = 5;
    /// The object name of the one body that takes coins.
    static constexpr const char* kTaker = "Player";

    void Update() override;
    void OnTriggerEnter(platform::Collider& other) override;
};
