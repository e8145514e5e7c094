/*
 * Runs the jump game's per-frame movement as a chain of steps that share grounded, worldVelocity
 * and yvelocity. Sideways and vertical speed are worked out apart and joined only in
 * ApplyVelocity, which moves the character and reads ground contact. A landing found there is
 * acted on in the next Update, where VelocityLoss and Jumping see grounded set. The order matters:
 * Jumping clears the flag again before the move. Each take-off also stores the height from which a
 * fatal fall is measured.
 */
#include "minigames/jump/JumpCharacterScript.h"

#include "core/AudioManager.h"
#include "core/UserData.h"
#include "minigames/jump/PlatformControllerScript.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/input/Input.h"
#include "platform/input/Screen.h"
#include "platform/physics/CharacterController.h"
#include "platform/render/Camera.h"
#include "platform/ui/Text.h"

#include <algorithm>
#include <string>

using platform::Input;
using platform::Vec3;

namespace {

// Shorter moves are skipped: they would only jitter the ground contact.
constexpr float kMinMove = 0.03f;
// Depth in front of the camera of the point under the finger.
constexpr float kPointerDepth = 2.0f;

// A zero vector comes back as zero, since dividing by its length would give NaN.
Vec3 normalizedOrZero(const Vec3& v) {
    const float length = glm::length(v);
    return length > 0.0f ? v / length : Vec3(0.0f);
}

void playJumpSound(const char* sound) {
    if (AudioManager* audio = AudioManager::Instance.get()) audio->Play(sound, false, 1.0f);
}

} // namespace

JumpCharacterScript::JumpCharacterScript() : MiniGameScript(MiniGames::kJump, &isStartGame, &isDead) {}

float JumpCharacterScript::VelocityGainPerSecond() const {
    // With the default tuning this is 20 / 0.3, about 66.7 a second on the ground, and 0.4 of
    // that, about 26.7, in the air.
    const float gain = movespeed / timeToMaxSpeed;
    return grounded ? gain : gain * midairMovementMultiplier;
}

void JumpCharacterScript::onRunStart() {
    if (!Instance) Instance = this;
    // Until the first landing, the fall limit is measured from the starting height.
    oldY = transform().position().y;
}

void JumpCharacterScript::Update() {
    const float dt = platform::Time::deltaTime();
    // The first press starts the run and, held, already steers in the same frame.
    takeFirstTap();
    if (!isDead && isStartGame) {
        raiseCamera(dt);
        Movement();
        VelocityLoss();
        Gravity();
        Jumping();
        ApplyVelocity();
    }
    const Vec3 p = transform().position();
    // This runs outside the run check, so the side limits and z = 0 hold before the start and
    // after the end too.
    transform().setPosition(Vec3(std::clamp(p.x, -xLimit, xLimit), p.y, 0.0f));

    // Checked after the move: with a take-off at 12, the run ends once the pet is below 7.
    if (!isDead && transform().position().y < oldY - fallLimit) endRun();
}

void JumpCharacterScript::raiseCamera(float dt) {
    if (!cameraPosition) return;
    Vec3 c = cameraPosition->position();
    // The camera is only raised, never lowered, so a falling pet drops out of view. It compares
    // with the pet's height before this frame's move.
    if (transform().position().y > c.y) {
        c.y += cameraRiseSpeed * dt;
        cameraPosition->setPosition(c);
    }
}

void JumpCharacterScript::Movement() {
    localMovementDirection = Vec3(0.0f);
    // An arrow key is a finger held on that side of the screen.
    const float keys = Input::getAxis("Horizontal");
    if (Input::getMouseButton() || keys != 0.0f) {
        if (platform::Camera* camera = platform::Camera::main()) {
            // A finger wins over the keys; a key stands for a point at a quarter or three quarters
            // of the screen's width.
            const platform::Vec2 at =
                Input::getMouseButton()
                    ? Input::mousePosition()
                    : platform::Vec2(static_cast<float>(platform::Screen::width()) *
                                         (keys > 0.0f ? 0.75f : 0.25f),
                                     static_cast<float>(platform::Screen::height()) * 0.5f);
            const Vec3 world = camera->screenToWorldPoint(Vec3(at.x, at.y, kPointerDepth));
            // The sign is in the model's space and is turned into world space below: for a model
            // rotated 180 degrees about y, -1 becomes +1, toward the finger. The sides are split
            // at world x = 0.
            localMovementDirection.x = world.x > 0.0f ? -1.0f : 1.0f;
        }
    }
    if (localMovementDirection == Vec3(0.0f)) return;

    const platform::Transform* model = transform().getChild(0);
    const platform::Quat facing = model ? model->rotation() : transform().rotation();
    const Vec3 d = normalizedOrZero(facing * normalizedOrZero(localMovementDirection));
    const float dot = glm::dot(d, normalizedOrZero(worldVelocity));
    // Steering against the current motion gains more: a full reversal has dot = -1 and a factor of
    // 1.5 + 0.6 = 2.1.
    const float factor = dot < 0.0f ? 1.5f - dot * reverseMomentumMutiplier : 1.5f;

    const float dt = platform::Time::deltaTime();
    // Steering cannot push the speed past movespeed, but a speed already above it is not cut here;
    // VelocityLoss sheds that on the ground.
    const float limit = std::max(movespeed, glm::length(worldVelocity));
    const Vec3 next = worldVelocity + d * VelocityGainPerSecond() * factor * dt;
    const float length = glm::length(next);
    worldVelocity = length > limit ? next * (limit / length) : next;
}

void JumpCharacterScript::VelocityLoss() {
    if (!grounded) return;
    const float speed = glm::length(worldVelocity);
    if (localMovementDirection != Vec3(0.0f) && speed <= movespeed) return;
    const float step = VelocityLossPerSecond() * platform::Time::deltaTime();
    // The loss is 100 a second by default, so a 0.02 s frame takes 2: 15 becomes 13, while 1.5
    // goes straight to zero instead of reversing.
    worldVelocity = speed < step ? Vec3(0.0f) : worldVelocity - worldVelocity / speed * step;
}

void JumpCharacterScript::Gravity() {
    if (grounded || yvelocity <= -maxGravity) return;
    // By default speed drops by 50 a second: a take-off at 35 peaks after 0.7 s and reaches the
    // limit of -30 after 1.3 s.
    yvelocity = std::max(yvelocity - GravityPerSecond() * platform::Time::deltaTime(), -maxGravity);
}

void JumpCharacterScript::Jumping() {
    if (!grounded) return;
    score = UserData::addCount(score, 1);
    if (currentScoreText) currentScoreText->text = std::to_string(score);
    oldY = transform().position().y;
    yvelocity = jumpPower;
    if (platformControllerScript) platformControllerScript->spawnTrack();
    playJumpSound("Move");
    playJumpSound("point");
    // Must be cleared before ApplyVelocity, which sets yvelocity to -1 for a grounded character
    // and would undo the jump.
    grounded = false;
}

void JumpCharacterScript::ApplyVelocity() {
    if (grounded) yvelocity = -1.0f;
    const Vec3 motion = (worldVelocity + Vec3(0.0f, 1.0f, 0.0f) * yvelocity) * platform::Time::deltaTime();
    if (glm::length(motion) > kMinMove && characterController) characterController->move(motion);
    const bool touchedBelow = characterController && characterController->isGrounded();
    if (grounded && !touchedBelow) {
        grounded = false;
    } else if (!grounded && touchedBelow) {
        grounded = true;
    }
}
