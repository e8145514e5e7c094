/*
 * Turns presses on the gym's buttons into fitness and pet movement. Start wires the three fixed
 * buttons once, while the two lockable ones are wired again at each enabling, according to their
 * unlock flags in UserData. A press on a locked one goes through unlock, which asks for a rewarded
 * ad, saves the flag and hands the button to SetDanceButton. Dances and the lift take the same
 * path: save the gain, clear the animator's shared isMoving flag, then tell the pet to move.
 */
#include "rooms/ExerciseScript.h"

#include "ads/AdMgr.h"
#include "core/UserData.h"
#include "pet/CharacterAnimatorScript.h"
#include "pet/CharacterScript.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

using platform::Button;
using platform::ifAlive;

namespace {

// One of the two dances that an ad unlocks.
struct LockedDance {
    Button* ExerciseScript::*button;
    bool UserData::*unlocked;
    const char* dance;
    const char* eventName;
};

// Member pointers let one loop and one unlock method serve both dances. The row number is what the
// locked button's listener passes to unlock.
constexpr LockedDance kLockedDances[2] = {
    {&ExerciseScript::Dance1Button, &UserData::isDance1Unlock, "Dance_Animation_1", "Dance4_Count"},
    {&ExerciseScript::Dance2Button, &UserData::isDance2Unlock, "Dance_Animation_2", "Dance5_Count"},
};

void setLockMark(Button* button, bool shown) {
    if (platform::GameObject* mark = button->gameObject().child(1)) mark->setActive(shown);
}

void setAlpha(Button* button, float alpha) {
    if (platform::Image* image = button->image()) image->color = platform::Color(1.0f, 1.0f, 1.0f, alpha);
}

// Saves a fitness gain (clamped) with its stamp and the daily quest, while fitness is below full.
void gainFitness(float gain) {
    // The quest sits behind the same test as the gain, so a move at full fitness completes nothing
    // and saves nothing. At 0.95 a dance still counts, although just 0.05 of its 0.15 fits.
    if (!UserData::Instance || UserData::Instance->exerciseProgress() >= 1.0f) return;
    UserData::UpdateUserData([gain] {
        UserData& data = *UserData::Instance;
        data.completeQuest(Quest::ExerciseOnce);
        data.raiseNeed(Need::Fitness, gain);
    });
}

} // namespace

void ExerciseScript::Start() {
    // The first gym to start stays registered; a later one does not replace it while it lives.
    if (!Instance) Instance = this;
    if (DanceButton)
        DanceButton->onClick.addListener(
            ifAlive(this, [](ExerciseScript& gym) { gym.playDance("Dance_Animation"); }));
    if (LiftButton) LiftButton->onClick.addListener(ifAlive(this, &ExerciseScript::onLift));
    if (Dance0Button)
        Dance0Button->onClick.addListener(
            ifAlive(this, [](ExerciseScript& gym) { gym.playDance("Dance_Animation_0"); }));
}

void ExerciseScript::OnEnable() { setUpLockedButtons(); }

// The gain does not depend on the pet: without one, fitness is still saved and no dance is played.
void ExerciseScript::playDance(const std::string& danceName) {
    gainFitness(kDanceGain);
    CharacterAnimatorScript::isMoving = false;
    if (CharacterScript* pet = CharacterScript::Instance.get()) pet->Dance(danceName);
}

void ExerciseScript::onLift() {
    gainFitness(kLiftGain);
    CharacterAnimatorScript::isMoving = false;
    if (CharacterScript* pet = CharacterScript::Instance.get()) pet->moveMiddle();
}

void ExerciseScript::setUpLockedButtons() {
    for (int i = 0; i < 2; ++i) {
        const LockedDance& locked = kLockedDances[i];
        Button* button = this->*locked.button;
        if (!button) continue;
        // This runs at each enabling, so old listeners must go first. Otherwise a second visit
        // would leave two, and one press would act twice.
        button->onClick.removeAllListeners();
        if (UserData::Instance && (*UserData::Instance).*locked.unlocked) {
            SetDanceButton(button, locked.dance, locked.eventName);
            continue;
        }
        setAlpha(button, kLockedAlpha);
        setLockMark(button, true);
        button->onClick.addListener(ifAlive(this, [i](ExerciseScript& gym) { gym.unlock(i); }));
    }
}

void ExerciseScript::unlock(int which) {
    if (!AdMgr::Instance) return;
    platform::Ref<ExerciseScript> self(this);
    AdMgr::Instance->OnRewardView(
        [self, which] {
            // The reference stays valid however late the callback runs, because the table has
            // static storage.
            const LockedDance& locked = kLockedDances[which];
            // Saved even when the gym has gone meanwhile: the ad was watched.
            if (UserData::Instance)
                UserData::UpdateUserData([&locked] { (*UserData::Instance).*locked.unlocked = true; });
            // The button becomes a dance at once, without waiting for the next enabling.
            if (self) self->SetDanceButton(self.get()->*locked.button, locked.dance, locked.eventName);
        },
        [] {});
}

void ExerciseScript::SetDanceButton(Button* button, const std::string& dance, const std::string& eventName) {
    if (!button) return;
    setLockMark(button, false);
    setAlpha(button, 1.0f);
    // Drops the unlock listener too, or a press on the unlocked dance would ask for another ad.
    button->onClick.removeAllListeners();
    // Both strings are captured by value, since the parameters are references that may be gone
    // when the press comes.
    button->onClick.addListener(ifAlive(this, [dance, eventName](ExerciseScript& gym) {
        gym.playDance(dance);
        if (AdMgr::Instance) AdMgr::Instance->FireEvent(eventName);
    }));
}

// The lift is switched along with the two fixed dances; the two lockable buttons are left alone.
void ExerciseScript::showButtons(bool status) {
    for (Button* button : {DanceButton, LiftButton, Dance0Button})
        if (button) button->interactable = status;
}
