#pragma once
// The bedroom: a light switch that puts the pet to sleep in a dark room under a night sky and
// wakes it again, and rest that fills while it sleeps.

#include "platform/core/Component.h"

#include <memory>

namespace platform {
class Button;
class Sprite;
} // namespace platform

class SleepPanelScript : public platform::Component {
public:
    // --- scene data -------------------------------------------------------------------
    /// The switch's picture while the pet sleeps: what a press brings, the light on.
    std::shared_ptr<platform::Sprite> lightOn;
    /// The switch's picture while the pet is awake: the light off.
    std::shared_ptr<platform::Sprite> lightOff;
    /// The light switch.
    platform::Button* SleepButton = nullptr;
    /// The room's lights, on while the pet is awake.
    platform::GameObject* Lights = nullptr;
    platform::GameObject* RoomLights = nullptr;
    /// Shown while the pet sleeps.
    platform::GameObject* NightSky = nullptr;

    /// Rest gained per second of sleep.
    static constexpr float kRestPerSecond = 0.1f;

    void Start() override;
    void Update() override;

    /// Makes the room and the pet match the saved sleep state without changing it.
    void showCharacterSleeping();

private:
    void onSwitch();
    void showDarkRoom(bool dark);
};
