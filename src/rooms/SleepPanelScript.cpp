/*
 * Keeps the pet, the lights, the sleep sound and the home buttons in step with the saved
 * isSleeping flag. Start applies the flag as it was saved, and a press on the switch flips it,
 * saves it and then changes the scene to match. Update reads the same flag each frame and raises
 * rest while it is set. The helpers skip whatever is absent, so the room also works without a pet,
 * sound or home screen.
 */
#include "rooms/SleepPanelScript.h"

#include "ads/AdMgr.h"
#include "core/AudioManager.h"
#include "core/UserData.h"
#include "home/UIScript.h"
#include "pet/CharacterScript.h"
#include "platform/animation/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/random/Random.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

using platform::GameObject;
using platform::Vec3;

namespace {

// Missing user data counts as awake, which also lets Update read the instance right after this
// test.
bool sleeping() { return UserData::Instance && UserData::Instance->isSleeping; }

void setButtons(bool status) {
    if (UIScript::Instance) UIScript::Instance->SetButtonsStatus(status);
}

void playPetState(const char* state) {
    if (CharacterScript* pet = CharacterScript::Instance.get())
        if (pet->CharacterAnimator) pet->CharacterAnimator->play(state);
}

// Sleeping eyes closed (true) or the pet's own tracking eyes (false).
void petEyes(bool asleep) {
    if (CharacterScript* pet = CharacterScript::Instance.get()) {
        pet->displaySleepEyes(asleep);
        pet->showSleepEyes(asleep);
    }
}

// The pet stands up where it stands when awake: the middle of the room, facing the player.
void standPetUp() {
    if (CharacterScript* pet = CharacterScript::Instance.get()) {
        pet->transform().setPosition(Vec3(0.0f));
        pet->transform().setEulerAngles(Vec3(0.0f));
    }
}

void sleepSound(bool on) {
    if (!AudioManager::Instance) return;
    if (on) {
        AudioManager::Instance->Play("sleep", true, 1.0f);
    } else {
        AudioManager::Instance->Stop("sleep");
    }
}

} // namespace

void SleepPanelScript::Start() {
    if (SleepButton) SleepButton->onClick.addListener(platform::ifAlive(this, &SleepPanelScript::onSwitch));
    showCharacterSleeping();
}

void SleepPanelScript::Update() {
    // Once rest is full nothing more is saved, though the pet sleeps on until the switch is
    // pressed. The gain follows the frame time: a frame of 0.5 seconds asks for 0.05.
    if (!sleeping() || UserData::Instance->sleepProgress() >= 1.0f) return;
    const float gain = kRestPerSecond * platform::Time::deltaTime();
    UserData::UpdateUserData([gain] { UserData::Instance->raiseNeed(Need::Rest, gain); });
}

void SleepPanelScript::showCharacterSleeping() {
    if (sleeping()) {
        // The clip is drawn anew on each call, so the pet does not always sleep in the same pose.
        playPetState(platform::Random::range(0, 2) == 0 ? "6_Sleep_Animation_2" : "5_Sleep_Animation_1");
        petEyes(true);
        setButtons(false);
        showDarkRoom(true);
        sleepSound(true);
    } else {
        petEyes(false);
        standPetUp();
        setButtons(true);
        showDarkRoom(false);
        sleepSound(false);
    }
}

// The flag is saved before the scene changes, so anything that reads it afterwards sees the new
// state.
void SleepPanelScript::onSwitch() {
    if (!UserData::Instance) return;
    if (UserData::Instance->isSleeping) {
        UserData::UpdateUserData([] { UserData::Instance->isSleeping = false; });
        standPetUp();
        setButtons(true);
        petEyes(false);
        sleepSound(false);
        showDarkRoom(false);
        // Waking has to replace the sleep clip here; the awake branch of showCharacterSleeping
        // leaves the animator alone.
        playPetState("1_ldle_Animation");
    } else {
        UserData::UpdateUserData([] { UserData::Instance->isSleeping = true; });
        setButtons(false);
        petEyes(true);
        sleepSound(true);
        showDarkRoom(true);
    }
    // Runs for both directions, so falling asleep and waking once send two events. Nothing waits
    // for the interstitial, as its callback is empty.
    if (AdMgr::Instance) {
        AdMgr::Instance->FireEvent("Sleep_Count");
        AdMgr::Instance->OnInterstitialView([] {});
    }
}

void SleepPanelScript::showDarkRoom(bool dark) {
    setActive(Lights, !dark);
    setActive(RoomLights, !dark);
    setActive(NightSky, dark);
    if (SleepButton)
        if (platform::Image* image = SleepButton->image()) image->sprite = dark ? lightOn : lightOff;
}
