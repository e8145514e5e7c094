/*
 * Steers the running pet sideways and turns trigger contacts into points or a crash. Steering and
 * contacts count only between the first tap and isDead. Coins go to collect, while an obstacle
 * leads through StartEndGame, which hands the pet to physics, to endRun. The score and both flags
 * are class-wide, so they outlive the object and need explicit resetting.
 */
#include "minigames/runner/RunnerScript.h"

#include "core/AudioManager.h"
#include "core/UserData.h"
#include "minigames/frame/ContactTags.h"
#include "minigames/runner/RunFloorScript.h"
#include "platform/animation/Animator.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/input/Input.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/ui/Text.h"

#include <algorithm>
#include <string>

using platform::Input;
using platform::Vec3;

namespace {
constexpr const char* kCrashState = "Idle";
} // namespace

RunnerScript::RunnerScript() : MiniGameScript(MiniGames::kRunner, &gameStart, &isDead) {}

void RunnerScript::onRunStart() {
    score = 0;
    // New floor segments raise this class-wide speed, so without the reset a run would begin at
    // the pace the last one reached.
    RunFloorScript::speed = RunFloorScript::kStartSpeed;
}

void RunnerScript::resetClassWide() {
    score = 0;
    gameStart = false;
    isDead = false;
}

void RunnerScript::Update() {
    if (!gameStart) takeFirstTap();
    // The arrows steer as a finger dragged sideways at a steady pace would.
    const float keys = Input::getAxis("Horizontal");
    if (gameStart && (Input::getMouseButton() || keys != 0.0f) && !isDead) {
        const float drag = Input::getMouseButton() ? Input::getAxis("Mouse X") : keys * kKeyDragPerFrame;
        const float dx = drag * steerSpeed * platform::Time::deltaTime();
        const Vec3 p = transform().position() + Vec3(dx, 0.0f, 0.0f);
        // A held key in a 0.02 s frame moves the pet 0.6 * 15 * 0.02 = 0.18, so from x = 3.9 it
        // stops at 4 rather than 4.08.
        transform().setPosition(Vec3(std::clamp(p.x, -xLimit, xLimit), p.y, p.z));
    }
}

void RunnerScript::OnTriggerEnter(platform::Collider& other) {
    if (!gameStart || isDead) return;
    platform::GameObject& o = other.gameObject();
    if (o.tag == ContactTags::kScore) {
        collect(o);
    } else if (o.tag == ContactTags::kObstacle) {
        StartEndGame();
    }
}

void RunnerScript::collect(platform::GameObject& coin) {
    score = UserData::addCount(score, 1);
    if (AudioManager* audio = AudioManager::Instance.get()) audio->Play("point", false, 1.0f);
    // Switched off rather than destroyed, so the coin object still exists but meets the pet no
    // more.
    coin.setActive(false);
    if (currentScoreText) currentScoreText->text = std::to_string(score);
}

void RunnerScript::StartEndGame() {
    if (auto* capsule = getComponent<platform::CapsuleCollider>()) capsule->setTrigger(false);
    if (auto* body = getComponent<platform::Rigidbody>()) {
        // The body must stop being kinematic before the push, because forces do not move a
        // kinematic body. With a mass of 1 and a 0.02 s step, 135 gives 2.7 units a second.
        body->setKinematic(false);
        body->setUseGravity(true);
        body->addForce(crashForce, platform::ForceMode::Force);
    }
    if (platform::Transform* model = transform().getChild(0))
        if (auto* animator = model->gameObject().getComponent<platform::Animator>())
            animator->play(kCrashState);
    endGame();
}

void RunnerScript::endGame() { endRun(); }
