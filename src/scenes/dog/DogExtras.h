#pragma once
// What a pet skin carries besides its body: the lift props, the dirt spots, the flies, the
// form parts (horns, wings, auras), the reward sparkles and the touch and head volumes.

#include "scenes/dog/DogLook.h"
#include "scenes/dog/FormLooks.h"

#include <vector>

namespace platform {
class GameObject;
class ParticleSystem;
class Scene;
} // namespace platform

class DogExtras {
public:
    /// A dumbbell held in the paw of an arm piece; hidden until a lift starts.
    static platform::GameObject& liftProp(platform::Scene& scene, platform::GameObject& arm, const char* name,
                                          float side, const FormLooks& forms);
    /// The five dirt spots, in the order they show as the pet gets dirtier; all hidden.
    static std::vector<platform::GameObject*> dirtSpots(platform::Scene& scene, platform::GameObject& model,
                                                        const FormLooks& forms);
    /// Flies circling the dog with a whiff of stink; hidden until the pet is dirty.
    static platform::GameObject& flies(platform::Scene& scene, platform::GameObject& effects,
                                       const FormLooks& forms);
    /// The burst of golden sparkles of a full need.
    static platform::ParticleSystem& rewardSparkles(platform::Scene& scene, platform::GameObject& effects);
    /// A puff of smoke (kept for the scene; nothing plays it).
    static platform::ParticleSystem& explodePuff(platform::Scene& scene, platform::GameObject& effects);

    /// The form parts, all hidden; the pet's form shows them.
    struct FormParts {
        platform::GameObject* horn0 = nullptr;
        platform::GameObject* horn1 = nullptr;
        platform::GameObject* demonWings = nullptr;
        platform::GameObject* angelWings = nullptr;
        platform::GameObject* demonAura = nullptr;
        platform::GameObject* angelAura = nullptr;
    };
    static FormParts formParts(platform::Scene& scene, platform::GameObject& model, const FormLooks& forms);

    /// The touch volume (on its own layer, parts named for the wash room) and the head volume
    /// tagged for feeding, under the model's volume holder.
    static void volumes(platform::Scene& scene, platform::GameObject& holder);
};
