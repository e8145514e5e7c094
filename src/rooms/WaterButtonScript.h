#pragma once
// The water button: pressing it turns the jet on and starts a watering gesture.

#include "platform/core/Component.h"

namespace platform {
class GameObject;
}

class WaterButtonScript : public platform::Component {
public:
    /// The water jet, the same object as WashPanelScript::Water.
    platform::GameObject* Water = nullptr;

    void OnPointerDown() override;
};
