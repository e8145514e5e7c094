#pragma once
// The jump game's player: the pet bounces off every platform it lands on, the player steers it
// sideways by holding a finger on one half of the screen, and the camera rises with it. A fall
// of more than 5 below the last take-off ends the run.

#include "minigames/frame/MiniGameScript.h"
#include "platform/core/Ref.h"
#include "platform/math/Math.h"

namespace platform {
class CharacterController;
class Transform;
} // namespace platform

class PlatformControllerScript;

class JumpCharacterScript : public MiniGameScript {
public:
    // --- scene data -------------------------------------------------------------------
    PlatformControllerScript* platformControllerScript = nullptr;
    platform::CharacterController* characterController = nullptr;
    /// The camera rig that rises with the pet.
    platform::Transform* cameraPosition = nullptr;

    // --- tuning, fixed at construction --------------------------------------------------
    float midairMovementMultiplier = 0.4f;
    float movespeed = 20.0f;
    float timeToMaxSpeed = 0.3f;
    float timeToLoseMaxSpeed = 0.2f;
    float jumpPower = 35.0f;
    float maxGravity = 30.0f;
    float timeToMaxGravity = 0.6f;
    float reverseMomentumMutiplier = 0.6f;
    /// How fast the camera climbs after the pet.
    float cameraRiseSpeed = 15.0f;
    /// The pet's x stays within ±this.
    float xLimit = 10.0f;
    /// A fall this far below the last take-off ends the run.
    float fallLimit = 5.0f;

    // --- run state ----------------------------------------------------------------------
    /// Height of the last take-off.
    float oldY = 0.0f;
    bool grounded = false;
    /// Sideways velocity in world space.
    platform::Vec3 worldVelocity{0.0f};
    /// This frame's steering in the model's space.
    platform::Vec3 localMovementDirection{0.0f};
    float yvelocity = 0.0f;

    static inline bool isStartGame = false;
    static inline bool isDead = false;
    /// The current jump player, read by the platforms.
    static inline platform::Ref<JumpCharacterScript> Instance;

    JumpCharacterScript();
    JumpCharacterScript(const JumpCharacterScript& other) = default;

    [[nodiscard]] float GravityPerSecond() const { return maxGravity / timeToMaxGravity; }
    [[nodiscard]] float VelocityGainPerSecond() const;
    [[nodiscard]] float VelocityLossPerSecond() const { return movespeed / timeToLoseMaxSpeed; }

    void Update() override;

    /// Steering: gains sideways speed toward the held half of the screen.
    void Movement();
    /// On the ground only: sheds sideways speed when not steering or above the top speed.
    void VelocityLoss();
    /// In the air only: falls faster, down to -maxGravity.
    void Gravity();
    /// On the ground only: scores, takes off and adds platforms above.
    void Jumping();
    /// Moves the character and reads whether it touched ground.
    void ApplyVelocity();

protected:
    void onRunStart() override;

private:
    void raiseCamera(float dt);
};
