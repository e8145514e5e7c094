#pragma once
// The pet as the mini-games show it: the home dog's body model in the current skin, posed but
// without the home pet's behaviour. The rig's units: it stands on y = 0 facing -z, about 3 tall.

#include "platform/math/Math.h"

#include <string>

namespace platform {
class GameObject;
class Scene;
} // namespace platform

class GamePet {
public:
    struct Pose {
        /// Arms out sideways (degrees; positive raises them), legs forward, tail up.
        float arms = 0.0f;
        float legs = 0.0f;
        float tail = 0.0f;
    };

    /// The model as a child of `parent`: the skin of the record's characterIndex (pug without a record).
    static platform::GameObject& build(platform::Scene& scene, platform::GameObject& parent, const Pose& pose,
                                       const std::string& name = "PetModel");
};
