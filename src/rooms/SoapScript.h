#pragma once
// One soap bubble on the pet: it cleans a little when it appears and again under every drop of
// water, bobs gently, and shrinks away once the water has reached it.

#include "platform/core/Component.h"

class SoapScript : public platform::Component {
public:
    /// The bubble is dissolving.
    bool isDisappear = false;
    /// Bobbing direction of the visual: true up, false down.
    bool isMoving = false;

    void Start() override;
    void Update() override;
    void OnParticleCollision(platform::GameObject& other) override;
};
