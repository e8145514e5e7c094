/*
 * Adds a pickup to the match's class-wide score and deactivates the object instead of destroying
 * it, so the same coin can be used again.
 */
#include "minigames/hideandseek/CoinScript.h"

#include "core/AudioManager.h"
#include "core/UserData.h"
#include "minigames/hideandseek/HideAndSeekController.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/physics/Collider.h"

void CoinScript::Update() {
    transform().rotate(platform::Vec3(0.0f, kSpin * platform::Time::deltaTime(), 0.0f));
}

void CoinScript::OnTriggerEnter(platform::Collider& other) {
    // The active check keeps a coin already taken from scoring on a further contact.
    if (other.gameObject().name != kTaker || !gameObject().activeSelf()) return;
    HideAndSeekController::score = UserData::addCount(HideAndSeekController::score, kValue);
    gameObject().setActive(false);
    if (AudioManager* audio = AudioManager::Instance.get()) audio->Play("point", false, 1.0f);
}
