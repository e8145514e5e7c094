#pragma once
// The player's coins on the home screen, kept in step with the record whatever changed them
// (a claim, a purchase, a full need, a quest).

#include "platform/core/Component.h"

namespace platform {
class Text;
}

class CoinCounterScript : public platform::Component {
public:
    /// The label that shows the number.
    platform::Text* coinText = nullptr;

    /// From the first frame on: the scene is never drawn with a stale number.
    void Start() override;
    void LateUpdate() override;

private:
    // The number shown, so the label is only rewritten when the coins change.
    long shown_ = -1;
};
