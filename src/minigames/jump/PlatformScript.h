#pragma once
// A jump platform: solid only while the pet is at least 1 above it, so the pet rises through it
// and lands on it; removed once it is far below the pet.

#include "platform/core/Component.h"

class PlatformScript : public platform::Component {
public:
    /// The pet must be this far above the platform for it to carry the pet.
    static constexpr float kSolidAbove = 1.0f;
    /// A platform this far below the pet is removed.
    static constexpr float kRemoveBelow = 30.0f;

    void Update() override;
};
