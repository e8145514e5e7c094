/*
 * Runs one bubble from its appearance to its removal. Start and each water hit both clean the pet
 * through cleanOnce. The first hit also sets isDisappear, after which Update keeps shrinking the
 * bubble until it is small enough to destroy.
 */
#include "rooms/SoapScript.h"

#include "core/AudioManager.h"
#include "core/UserData.h"
#include "pet/CharacterScript.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"

namespace {

constexpr float kCleanPerBubble = 0.05f;
constexpr float kBobSpeed = 0.05f;
constexpr float kBobTop = 0.2f;
constexpr float kShrinkStep = 0.1f;
// A bubble at scale 0.45 goes through 0.35, 0.25 and 0.15, and is destroyed at 0.05, after four
// steps.
constexpr float kGoneScale = 0.1f;

// A bubble cleans only a pet that is not clean yet (a clean one keeps its wash time); the
// pet's dirt is refreshed either way.
void cleanOnce() {
    if (UserData::Instance && UserData::Instance->washProgress() < 1.0f) {
        UserData::UpdateUserData([] { UserData::Instance->raiseNeed(Need::Cleanliness, kCleanPerBubble); });
    }
    if (CharacterScript* pet = CharacterScript::Instance.get()) pet->checkWashProgress();
}

void shrink(platform::Transform& t) { t.setLocalScale(t.localScale() - platform::Vec3(kShrinkStep)); }

} // namespace

void SoapScript::Start() {
    if (AudioManager::Instance) AudioManager::Instance->Play("soap", false, 1.0f);
    cleanOnce();
}

void SoapScript::Update() {
    // Only the child bobs, so the bubble's own position stays put. Between 0 and 0.2 at 0.05 per
    // second, each way takes about four seconds.
    if (platform::Transform* visual = transform().getChild(0)) {
        platform::Vec3 p = visual->localPosition();
        if (isMoving) {
            p.y += kBobSpeed * platform::Time::deltaTime();
            if (p.y > kBobTop) isMoving = false;
        } else {
            p.y -= kBobSpeed * platform::Time::deltaTime();
            if (p.y < 0.0f) isMoving = true;
        }
        visual->setLocalPosition(p);
    }
    if (isDisappear) shrink(transform());
    if (transform().localScale().y < kGoneScale) platform::destroy(gameObject());
}

void SoapScript::OnParticleCollision(platform::GameObject& /*other*/) {
    // A hit takes one step on top of those in Update, so more drops make the bubble vanish sooner.
    shrink(transform());
    isDisappear = true;
    cleanOnce();
}
