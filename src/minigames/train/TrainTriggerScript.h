#pragma once
// The train's contact volume: an obstacle crashes the train, a coin scores a point.

#include "platform/core/Component.h"

namespace platform {
class Text;
}

class TrainScript;

class TrainTriggerScript : public platform::Component {
public:
    TrainScript* trainScript = nullptr;
    /// The live score label.
    platform::Text* currentScoreText = nullptr;

    void OnTriggerEnter(platform::Collider& other) override;
};
