#pragma once
// The computer seeker of a match in which the player hides: it grows and rises during the
// countdown, then wanders with turns at random moments, ever faster, catching every bot its
// cone sees and ending the match when the cone sees the pet. Child 0 is its model; it has a
// box collider and a rigid body.

#include "platform/core/Component.h"

#include <limits>

class LineOfSight;

class SeekerScript : public platform::Component {
public:
    /// The area the seeker stays in.
    static constexpr float kMinX = -10.0f;
    static constexpr float kMaxX = 10.0f;
    static constexpr float kMinZ = -18.0f;
    static constexpr float kMaxZ = 8.0f;
    static constexpr float kGrownScale = 3.0f;
    static constexpr float kGrownHeight = 1.5f;
    /// Speed gained per second of play.
    static constexpr float kAcceleration = 1.0f / 5.0f;

    LineOfSight* lineOfSight = nullptr;
    float changeDirectionTime = -std::numeric_limits<float>::infinity();
    float speed = 1.0f;
    float currentAngle = 0.0f;
    float waitTime = 1.0f;

    void Start() override;
    void Update() override;

private:
    void grow();
    void hunt();
};
