/*
 * Steers the pet by state read afresh each frame from HideAndSeekController. Update first hangs
 * the camera over the pet, then runs one of three behaviours: hiding, growing during the
 * countdown, or seeking. Hiding turns only the model, while seeking turns the whole object. Both
 * move the pet through its rigid body's velocity. Catching a bot means setting its isDead flag
 * from the view cone's latest list.
 */
#include "minigames/hideandseek/PlayerScript.h"

#include "minigames/hideandseek/BotScript.h"
#include "minigames/hideandseek/HideAndSeekController.h"
#include "minigames/hideandseek/LineOfSight.h"
#include "platform/animation/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/services/Joystick.h"

#include <algorithm>

using platform::GameObject;
using platform::Vec3;

namespace {

// A null model or one without an animator is passed over, so callers may hand in model() untested.
void playPlayerModel(GameObject* model, const char* state) {
    if (auto* animator = model ? model->getComponent<platform::Animator>() : nullptr) animator->play(state);
}

} // namespace

GameObject* PlayerScript::model() const { return gameObject().child(0); }

void PlayerScript::Start() { playPlayerModel(model(), "Idle"); }

void PlayerScript::setJoystickStatus(bool status) {
    if (!joystick) return;
    if (status)
        joystick->show();
    else
        joystick->hide();
}

void PlayerScript::setDemon() {
    GameObject* m = model();
    if (!m) return;
    // Children 0 and 1 keep their material, and a model with two children or fewer stays as it is.
    for (std::size_t i = 2; i < m->childCount(); ++i)
        if (auto* renderer = m->child(i)->getComponent<platform::MeshRenderer>())
            renderer->setMaterial(DemonMaterial);
}

void PlayerScript::Update() {
    const Vec3 p = transform().position();
    if (platform::Camera* camera = platform::Camera::main())
        camera->transform().setPosition(Vec3(p.x, kCameraHeight, p.z - kCameraBack));

    const GameStatus status = HideAndSeekController::currentStatus;
    // Without a joystick both axes read zero, so the pet gets zero velocity and idles.
    const float h = joystick ? joystick->horizontal() : 0.0f;
    const float v = joystick ? joystick->vertical() : 0.0f;
    if (!HideAndSeekController::isSeeking) {
        if (isMatchRunning(status)) hide(h, v);
    } else if (status == GameStatus::start) {
        seekCountdown();
    } else if (status == GameStatus::playing) {
        seek(h, v);
    }
}

void PlayerScript::animate(float h, float v, platform::Transform& turning) {
    if (h == 0.0f || v == 0.0f) {
        playPlayerModel(model(), "Idle");
        return;
    }
    playPlayerModel(model(), "Walk_Animation");
    turning.lookAt(Vec3(kLookReach * h, 0.0f, kLookReach * v));
}

void PlayerScript::setVelocity(float h, float v) {
    // The vector is a speed per second, so no frame time enters: at speed 5, h = 0.5 and v = 1
    // give (2.5, 0, 5). The zero y also cancels vertical motion on each call.
    if (auto* body = getComponent<platform::Rigidbody>()) body->setVelocity(Vec3(h * speed, 0.0f, v * speed));
}

void PlayerScript::hide(float h, float v) {
    if (GameObject* m = model()) animate(h, v, m->transform());
    setVelocity(h, v);
}

void PlayerScript::seekCountdown() {
    platform::setActive(lineOfSight, true);
    const float dt = platform::Time::deltaTime();
    platform::Transform& t = transform();
    // Each axis gains one unit a second, so growing from 1 to 3 takes two seconds. The test comes
    // before the step, so the final size can pass the limit by up to one frame's growth.
    if (t.localScale().y < kGrownScale) t.setLocalScale(t.localScale() + Vec3(dt));
    if (t.localPosition().y < kGrownHeight)
        t.setLocalPosition(t.localPosition() + Vec3(0.0f, 0.5f * dt, 0.0f));
}

void PlayerScript::seek(float h, float v) {
    animate(h, v, transform());
    if (lineOfSight)
        for (const auto& target : lineOfSight->visibleTargets)
            if (GameObject* o = target.get())
                if (auto* bot = o->getComponent<BotScript>()) bot->isDead = true;
    setVelocity(h, v);
    const Vec3 p = transform().position();
    // Only x and z are bounded: x = 10.4 becomes 10, and the height from the countdown is kept.
    const Vec3 inside(std::clamp(p.x, kMinX, kMaxX), p.y, std::clamp(p.z, kMinZ, kMaxZ));
    if (inside != p) transform().setPosition(inside);
}
