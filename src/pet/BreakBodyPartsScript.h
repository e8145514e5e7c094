#pragma once
// The burst source: its children are templates of body pieces (each with a rigid body and a
// SelfDestroyBodyParts); a burst spawns copies at a point and pushes them apart.

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/math/Math.h"

class BreakBodyPartsScript : public platform::Component {
public:
    /// The one burst source of the scene: the first that runs.
    static inline platform::Ref<BreakBodyPartsScript> Instance;

    void Start() override;
    void OnDestroy() override;

    /// Spawns `amount` pieces at a world position, each pushed by a random force of up to 10 per axis.
    void explodeBodyParts(const platform::Vec3& explodePosition, int amount);
};
