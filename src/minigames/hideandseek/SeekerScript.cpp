/*
 * Runs the computer seeker as two phases chosen each frame from the controller's status, and
 * switches its own object off when the player is the seeker. Growing makes the box collider a
 * trigger and hunting makes it solid again, so each phase sets what it needs on entry. Hunting
 * turns at random intervals, acts on the view cone's latest list, then drives the rigid body along
 * the current heading.
 */
#include "minigames/hideandseek/SeekerScript.h"

#include "minigames/hideandseek/BotScript.h"
#include "minigames/hideandseek/HideAndSeekController.h"
#include "minigames/hideandseek/LineOfSight.h"
#include "minigames/hideandseek/PlayerScript.h"
#include "platform/animation/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/random/Random.h"

#include <algorithm>

using platform::GameObject;
using platform::Random;
using platform::Vec3;

namespace {

void playSeekerModel(GameObject* model, const char* state) {
    if (auto* animator = model ? model->getComponent<platform::Animator>() : nullptr) animator->play(state);
}

} // namespace

void SeekerScript::Start() {
    waitTime = Random::range(0.0f, 2.0f);
    // The angle is only stored here; the transform takes it, with a further turn added, at the
    // first change of direction in hunt().
    currentAngle = Random::range(1.0f, 360.0f);
    playSeekerModel(gameObject().child(0), "Idle");
}

void SeekerScript::Update() {
    if (HideAndSeekController::isSeeking) {
        gameObject().setActive(false);
        return;
    }
    const GameStatus status = HideAndSeekController::currentStatus;
    if (status == GameStatus::start) grow();
    if (status == GameStatus::playing) hunt();
}

void SeekerScript::grow() {
    if (auto* box = getComponent<platform::BoxCollider>()) box->setTrigger(true);
    platform::setActive(lineOfSight, true);
    platform::setActive(gameObject().child(0), true);
    const float dt = platform::Time::deltaTime();
    platform::Transform& t = transform();
    // Scale and height stop separately: height gains 0.5 a second, so rising from 0 to 1.5 takes
    // three seconds, while scale gains 1 a second.
    if (t.localScale().y < kGrownScale) t.setLocalScale(t.localScale() + Vec3(dt));
    if (t.localPosition().y < kGrownHeight)
        t.setLocalPosition(t.localPosition() + Vec3(0.0f, 0.5f * dt, 0.0f));
}

void SeekerScript::hunt() {
    if (auto* box = getComponent<platform::BoxCollider>()) box->setTrigger(false);
    playSeekerModel(gameObject().child(0), "Walk_Animation");

    const float now = platform::Time::time();
    // changeDirectionTime starts at minus infinity, so the first hunting frame turns at once.
    // Later, a turn at 10.0 with a wait of 1.3 allows the next one on the first frame after 11.3.
    if (now > changeDirectionTime + waitTime) {
        waitTime = Random::range(0.0f, 2.0f);
        // Turns add up in one direction and the angle is not wrapped: 350 plus 40 gives 390, the
        // same heading as 30.
        currentAngle += Random::range(1.0f, 90.0f);
        transform().setLocalEulerAngles(Vec3(0.0f, currentAngle, 0.0f));
        changeDirectionTime = now;
    }

    if (lineOfSight)
        for (const auto& target : lineOfSight->visibleTargets) {
            GameObject* o = target.get();
            if (!o) continue;
            if (auto* bot = o->getComponent<BotScript>()) bot->isDead = true;
            if (o->getComponent<PlayerScript>())
                if (HideAndSeekController* controller = HideAndSeekController::Instance.get())
                    controller->endGame();
        }

    // Speed grows only while hunting: from 1, ten seconds bring it to 3. The velocity is set after
    // any turn, so the new heading counts in the same frame.
    speed += platform::Time::deltaTime() * kAcceleration;
    if (auto* body = getComponent<platform::Rigidbody>()) body->setVelocity(transform().forward() * speed);
    const Vec3 p = transform().position();
    const Vec3 inside(std::clamp(p.x, kMinX, kMaxX), p.y, std::clamp(p.z, kMinZ, kMaxZ));
    if (inside != p) transform().setPosition(inside);
}
