/*
 * Moves the flappy pet, scores its contacts and ends its run. During a run a press starts a rise,
 * and Update lifts the pet until the flap height is passed, then lets it sink at fallSpeed. A tube
 * contact or a drop below the floor leads to endOfRun, which hands the pet over to physics.
 */
#include "minigames/flappy/FlappyCharacter.h"

#include "core/AudioManager.h"
#include "core/UserData.h"
#include "minigames/flappy/TubeScript.h"
#include "minigames/frame/ContactTags.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/ui/Text.h"

namespace {

void playFlappySound(const char* sound) {
    if (AudioManager::Instance) AudioManager::Instance->Play(sound, false, 1.0f);
}

} // namespace

void FlappyCharacter::onRunStart() {
    isJump = false;
    oldY = 0.0f;
    // The speed is shared by all tubes and would otherwise carry over from the last run.
    TubeScript::speed = TubeScript::kStartSpeed;
}

void FlappyCharacter::resetClassWide() {
    // Static values outlive the object, so a new run must reset them.
    isDead = false;
    isStartGame = false;
    fallSpeed = -3.0f;
}

void FlappyCharacter::Update() {
    const bool pressed = tapped();
    takeFirstTap();
    const float dt = platform::Time::deltaTime();
    platform::Transform& pet = transform();

    // Only the height follows, also after the end.
    if (Camera) {
        platform::Transform& cam = Camera->transform();
        const platform::Vec3 at = cam.position();
        if (at.y != pet.position().y) {
            const platform::Vec3 goal(at.x, pet.position().y, at.z);
            cam.setPosition(platform::moveTowards(at, goal, campSpeed * dt));
        }
    }

    if (!isDead && isStartGame) {
        // The press that starts the run is its first flap.
        if (pressed) {
            playFlappySound("fly");
            isJump = true;
            oldY = pet.position().y;
        }
        if (isJump) {
            pet.translate(platform::Vec3(0.0f, kRiseSpeed * dt, 0.0f));
            // A flap from height 2 rises until just above 3, about 0.2 seconds. A press during the
            // rise measures from the new height.
            if (pet.position().y > oldY + kFlapHeight) isJump = false;
        } else {
            pet.translate(platform::Vec3(0.0f, fallSpeed * dt, 0.0f));
        }
    }

    // Without the isDead test, the falling body would end the run again every frame.
    if (pet.position().y < kFloor && !isDead) endOfRun(false);
}

void FlappyCharacter::OnTriggerEnter(platform::Collider& other) {
    if (isDead) return;
    const std::string& tag = other.gameObject().tag;
    if (tag == ContactTags::kScore) {
        score = UserData::addCount(score, 1);
        if (currentScoreText) currentScoreText->text = std::to_string(score);
        playFlappySound("point");
    } else if (tag == ContactTags::kObstacle) {
        endOfRun(true);
    }
}

void FlappyCharacter::endOfRun(bool hitTube) {
    campSpeed = 5.0f;
    // From now on the pet is a falling body that bumps into the tubes and lands on the ground.
    if (auto* box = getComponent<platform::Collider>()) box->setTrigger(false);
    if (auto* body = getComponent<platform::Rigidbody>()) body->setKinematic(false);
    isDead = true;
    endRun(hitTube);
}
