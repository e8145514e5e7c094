#pragma once
// One bot: a coloured dog that wanders the floor leaving footprints until a view cone catches
// it. Child 0 is its model (body parts from the model's child 2 on), child 1 the caught marker.
// It carries a box collider, a rigid body and a CreateDogFootPrintScript.

#include "platform/core/Component.h"
#include "platform/math/Math.h"

#include <limits>

class BotScript : public platform::Component {
public:
    /// The wandering area.
    static constexpr float kMinX = -12.0f;
    static constexpr float kMaxX = 12.0f;
    static constexpr float kMinZ = -20.0f;
    static constexpr float kMaxZ = 8.0f;
    /// How far apart (in red-green-blue) two bots' colours must be to tell them apart at a glance.
    static constexpr float kColourGap = 0.4f;
    /// Draws a bot makes for a colour unlike the others before it settles for the last one.
    static constexpr int kColourDraws = 64;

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

    /// The colour of its body parts; set at its first frame.
    [[nodiscard]] const platform::Color& colour() const { return colour_; }
    [[nodiscard]] bool coloured() const { return coloured_; }

private:
    /// A random colour, drawn again while it is too close to one a bot beside it already wears.
    [[nodiscard]] platform::Color pickColour() const;
    [[nodiscard]] bool likeAnother(const platform::Color& colour) const;
    void whileCaught();
    void whileFree();

    platform::Color colour_{1.0f};
    bool coloured_ = false;
};
