/*
 * Links named animation events to methods that close the pet's timed states. Each such method
 * clears a static flag that CharacterScript::Update reads, which lets the pet fall back to idle on
 * a later frame. It then restores the eyes and the idle clip, and may tell the subscribers of
 * CharacterEvents that the pet is free. The pet, the audio manager, the saved data and the adverts
 * are each tested for presence before use, so a handler does what it can when one is absent.
 */
#include "pet/CharacterAnimatorScript.h"

#include "ads/AdMgr.h"
#include "core/AudioManager.h"
#include "core/UserData.h"
#include "pet/CharacterEvents.h"
#include "pet/CharacterScript.h"
#include "platform/animation/Animator.h"
#include "platform/core/GameObject.h"

#include <algorithm>
#include <cctype>
#include <cstdio>

namespace {

void playOnce(const std::string& name) {
    if (AudioManager::Instance) AudioManager::Instance->Play(name, false, 1.0f);
}

void playIdle(CharacterScript& pet) {
    if (pet.CharacterAnimator) pet.CharacterAnimator->play("1_ldle_Animation");
}

void offerInterstitial() {
    if (AdMgr::Instance) AdMgr::Instance->OnInterstitialView([] {});
}

// Texts of different length compare unequal, since both ends are passed to std::equal. The casts
// matter because tolower is undefined for a negative char.
bool equalsIgnoringCase(std::string_view a, std::string_view b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
    });
}

} // namespace

void CharacterAnimatorScript::Awake() { registerHandlers(); }

void CharacterAnimatorScript::OnEnable() { registerHandlers(); }

void CharacterAnimatorScript::registerHandlers() {
    auto* animator = getComponent<platform::Animator>();
    if (!animator) return;
    // Bound to this component's life; registering again replaces the earlier handlers.
    animator->registerHandler("showAdAfterEat", *this, [this] { showAdAfterEat(); });
    animator->registerHandler("playSoundWhenTransforming", *this, [this] { playSoundWhenTransforming(); });
    animator->registerHandler("playSoundWhenWC", *this, [this] { playSoundWhenWC(); });
    // The one handler that takes the clip's text argument; the explicit TextHandler type marks it
    // as such.
    animator->registerHandler(
        "setIsMoving", *this,
        platform::Animator::TextHandler([this](const std::string& s) { setIsMoving(s); }));
    animator->registerHandler("finishToilet", *this, [this] { finishToilet(); });
    animator->registerHandler("playSoundWhenHitByLift", *this, [this] { playSoundWhenHitByLift(); });
    animator->registerHandler("TransformDemon", *this, [this] { TransformDemon(); });
    animator->registerHandler("TransformAngel", *this, [this] { TransformAngel(); });
}

// Trims by narrowing the view, so the caller's text is neither copied nor changed. " True " gives
// true, while "1" or blanks alone give nothing.
std::optional<bool> CharacterAnimatorScript::parseFlag(std::string_view text) {
    const auto blank = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
    while (!text.empty() && blank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && blank(text.back()))
        text.remove_suffix(1);
    if (equalsIgnoringCase(text, "true")) return true;
    if (equalsIgnoringCase(text, "false")) return false;
    return std::nullopt;
}

void CharacterAnimatorScript::showAdAfterEat() {
    // While this flag is set, Update neither returns the pet to its idle pose nor reads touches.
    CharacterScript::isEating = false;
    offerInterstitial();
}

void CharacterAnimatorScript::playSoundWhenTransforming() { playOnce("boneCrack"); }

void CharacterAnimatorScript::playSoundWhenWC() { playOnce("fart"); }

void CharacterAnimatorScript::playSoundWhenHitByLift() { playOnce("ough"); }

void CharacterAnimatorScript::setIsMoving(const std::string& status) {
    if (std::optional<bool> moving = parseFlag(status)) {
        isMoving = *moving;
    } else {
        // A clip with a mistyped argument must not stop the game; the flag stays as it was.
        std::fprintf(stderr, "setIsMoving: \"%s\" is neither true nor false\n", status.c_str());
        return;
    }
    // Tests the raw text, not the parsed flag: "False" clears isMoving above but leaves here, so
    // the props, the eyes and the dance sound stay as they are.
    if (status != "false") return;
    if (CharacterScript* pet = CharacterScript::Instance.get()) {
        pet->displaySleepEyes(true);
        pet->resetEyes();
        pet->setLiftStatus(false);
    }
    CharacterEvents::announce(CharacterEvents::Kind::Free);
    // Looked up again because the subscribers just run may have changed or ended the active pet.
    if (CharacterScript* pet = CharacterScript::Instance.get()) playIdle(*pet);
    if (AudioManager::Instance) AudioManager::Instance->Stop("Dance");
}

void CharacterAnimatorScript::finishToilet() {
    // Must be cleared, or the next Update would put the pet back on the seat and replay the toilet
    // clip.
    CharacterScript::isToilet = false;
    if (CharacterScript* pet = CharacterScript::Instance.get()) {
        pet->displaySleepEyes(false);
        pet->resetEyes();
        playIdle(*pet);
    }
    // All Free subscribers run before the first ToiletFinished one, so the latter find the pet
    // already released.
    CharacterEvents::announce(CharacterEvents::Kind::Free);
    CharacterEvents::announce(CharacterEvents::Kind::ToiletFinished);
    // Has to come before checkWashProgress below, which works out the dirt from the saved
    // cleanliness.
    if (UserData::Instance)
        UserData::UpdateUserData([] { UserData::Instance->raiseNeed(Need::Cleanliness, 0.5f); });
    // The rinse shows on the pet at once, not only at the next room.
    if (CharacterScript* pet = CharacterScript::Instance.get()) pet->checkWashProgress();
    offerInterstitial();
}

void CharacterAnimatorScript::TransformDemon() {
    if (CharacterScript* pet = CharacterScript::Instance.get()) pet->Explode();
}

void CharacterAnimatorScript::TransformAngel() {
    if (CharacterScript* pet = CharacterScript::Instance.get()) pet->Angel();
}
