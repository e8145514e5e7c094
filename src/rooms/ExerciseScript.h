#pragma once
// The gym: two dances and the lift that are always there, and two dances that a rewarded ad
// unlocks for good. Every move raises fitness while it is below full.

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

#include <string>

namespace platform {
class Button;
}

class ExerciseScript : public platform::Component {
public:
    // --- scene data -------------------------------------------------------------------
    platform::Button* DanceButton = nullptr;
    platform::Button* LiftButton = nullptr;
    platform::Button* Dance0Button = nullptr;
    /// The two lockable dances; child 1 of each is its lock mark.
    platform::Button* Dance1Button = nullptr;
    platform::Button* Dance2Button = nullptr;

    /// The registered gym.
    static inline platform::Ref<ExerciseScript> Instance;

    static constexpr float kDanceGain = 0.15f;
    static constexpr float kLiftGain = 0.2f;
    /// Opacity of a locked dance.
    static constexpr float kLockedAlpha = 0.4f;

    void Start() override;
    void OnEnable() override;

    /// The dance handler.
    void playDance(const std::string& danceName);
    /// Makes a lockable button an unlocked dance that plays `dance`, then sends `eventName`.
    void SetDanceButton(platform::Button* button, const std::string& dance, const std::string& eventName);
    /// Makes the three dances that are always there interactable or not.
    void showButtons(bool status);

private:
    void onLift();
    void setUpLockedButtons();
    void unlock(int which);
};
