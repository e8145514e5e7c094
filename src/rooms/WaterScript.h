#pragma once
// Marks the water jet and holds its particle system.

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

#include <vector>

namespace platform {
class GameObject;
class ParticleSystem;
} // namespace platform

class WaterScript : public platform::Component {
public:
    /// The jet's particle system.
    platform::ParticleSystem* part = nullptr;
    /// Objects the jet's particles hit; kept for the scene, nothing reads them.
    std::vector<platform::Ref<platform::GameObject>> collisionEvents;
    /// The registered jet.
    static inline platform::Ref<WaterScript> Instance;

    void Start() override;
};
