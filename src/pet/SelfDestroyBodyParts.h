#pragma once
// Removes a spawned body piece after a while.

#include "platform/core/Component.h"
#include "platform/core/Routine.h"

class SelfDestroyBodyParts : public platform::Component {
public:
    /// Life of the piece in seconds of game time.
    float waitTime = 0.0f;

    void Start() override;

private:
    platform::Routine destroyAfterWait();
};
