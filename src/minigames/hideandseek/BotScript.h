#pragma once
// One bot: a coloured dog that wanders the floor leaving footprints until a view cone catches
// it. Child 0 is its model (body parts from the model's child 2 on), child 1 the caught marker.
// It carries a box collider, a rigid body and a CreateDogFootPrintScript.

#include "platform/core/Component.h"

#include <limits>

class BotScript : public platform::Component {
public:
    /// The wandering area.
    static constexpr float kMinX = -12.0f;
    static constexpr float kMaxX = 12.0f;
    static constexpr float kMinZ = -20.0f;
    static constexpr float kMaxZ = 8.0f;

    float changeDirectionTime = -std::numeric_limits<float>::infinity();
    float speed = 2.0f;
    float currentAngle = 0.0f;
    float waitTime = 1.0f;
    /// The footprints have started.
    bool isInit = false;
    /// The capture has been counted.
    bool isDeadInit = false;
    /// Caught by a view cone.
    bool isDead = false;

    void Start() override;
    void Update() override;

private:
    void whileCaught();
    void whileFree();
};
