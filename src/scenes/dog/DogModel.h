#pragma once
// Builds one pet skin: its CharacterScript, the animated body model (effects and volumes,
// then the body pieces), eyes, props, dirt, flies and form parts, every field of the
// pet set. The skin starts hidden with its script disabled; the HUD shows the active one.

#include "scenes/dog/DogClips.h"
#include "scenes/dog/DogLook.h"
#include "scenes/dog/FormLooks.h"

class CharacterScript;

namespace platform {
class Button;
class GameObject;
class Light;
class Scene;
class Transform;
} // namespace platform

class DogModel {
public:
    /// Scene objects both skins refer to.
    struct Shared {
        platform::Light* light = nullptr;
        platform::GameObject* revivePanel = nullptr;
        platform::Button* reviveButton = nullptr;
        platform::Transform* foodItem = nullptr;
        std::vector<DogClips::Named> clips;
    };

    /// The skin as a child of `parent`, named after the look.
    static CharacterScript& build(platform::Scene& scene, platform::GameObject& parent, const DogLook& look,
                                  const FormLooks& forms, const Shared& shared);
};
