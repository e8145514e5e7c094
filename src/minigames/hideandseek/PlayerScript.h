#pragma once
// The player's pet in hide and seek: steered by the on-screen joystick; as a seeker it turns
// demon, grows during the countdown and catches every bot its view cone sees. Child 0 is the
// pet's model (body parts from the model's child 2 on). The camera follows it from above.

#include "platform/core/Component.h"
#include "platform/math/Math.h"

#include <memory>

namespace platform {
class GameObject;
class Joystick;
struct Material;
} // namespace platform

class LineOfSight;

class PlayerScript : public platform::Component {
public:
    /// Where the camera hangs: above the pet and a little behind it.
    static constexpr float kCameraHeight = 6.0f;
    static constexpr float kCameraBack = 2.0f;
    /// The area a seeking pet stays in.
    static constexpr float kMinX = -10.0f;
    static constexpr float kMaxX = 10.0f;
    static constexpr float kMinZ = -18.0f;
    static constexpr float kMaxZ = 8.0f;
    /// How big and how high the demon grows during the countdown.
    static constexpr float kGrownScale = 3.0f;
    static constexpr float kGrownHeight = 1.5f;
    /// How far ahead the pet looks along the joystick.
    static constexpr float kLookReach = 30.0f;

    std::shared_ptr<platform::Material> DemonMaterial;
    /// The pet's view cone, used when seeking.
    LineOfSight* lineOfSight = nullptr;
    platform::Joystick* joystick = nullptr;
    float speed = 5.0f;

    void Start() override;
    void Update() override;

    /// Shows or hides the joystick.
    void setJoystickStatus(bool status);
    /// Gives the model's body parts the demon material.
    void setDemon();

private:
    [[nodiscard]] platform::GameObject* model() const;
    void hide(float h, float v);
    void seekCountdown();
    void seek(float h, float v);
    /// Idle unless the joystick points off both axes; then walk, turning `turning` to the joystick.
    void animate(float h, float v, platform::Transform& turning);
    void setVelocity(float h, float v);
};
