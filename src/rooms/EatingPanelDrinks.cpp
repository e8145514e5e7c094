// The two drinks of the kitchen: poison pushes the pet up through the demon stages, fairy
// pulls it back down and, from the normal form, into the angel form. They run inside the
// feeding save, before it records the time and takes the unit from the stock.

#include "rooms/EatingPanelScript.h"

#include "ads/AdMgr.h"
#include "core/AudioManager.h"
#include "core/UserData.h"
#include "pet/CharacterScript.h"
#include "platform/animation/Animator.h"
#include "platform/ui/Button.h"

#include <array>

namespace {

// Poison drinks that raise each demon stage 0..3 to the next one; stage 4 is the last.
constexpr std::array<int, 4> kPoisonThreshold{1, 3, 6, 9};
// Fairy drinks in the normal form that turn the pet into an angel.
constexpr int kFairyToAngel = 5;

void playDrinkSound(const char* name, bool loop = false, float volume = 1.0f) {
    if (AudioManager::Instance) AudioManager::Instance->Play(name, loop, volume);
}

void stop(const char* name) {
    if (AudioManager::Instance) AudioManager::Instance->Stop(name);
}

void playTheme(const char* name) { playDrinkSound(name, true, 0.1f); }

// A drink that changes no form: the pet just gulps it down.
void gulp() {
    playDrinkSound("drink");
    if (CharacterScript* pet = CharacterScript::Instance.get())
        if (pet->CharacterAnimator) pet->CharacterAnimator->play("4_Eat_Animation");
}

} // namespace

void EatingPanelScript::setDemonStage() {
    UserData& data = *UserData::Instance;
    if (data.demonStage >= 0 && data.demonStage < static_cast<int>(kPoisonThreshold.size())) {
        data.numOfPoisonDrank = UserData::addCount(data.numOfPoisonDrank, 1);
        const int threshold = kPoisonThreshold[static_cast<std::size_t>(data.demonStage)];
        // A count already past the threshold (an edited save) changes the form too, rather than
        // leaving poison without effect for good.
        if (data.numOfPoisonDrank < threshold)
            gulp();
        else
            tranformCharacter();
    }
    if (AdMgr::Instance) AdMgr::Instance->FireEvent("Transform_Evil");
}

void EatingPanelScript::tranformCharacter() {
    UserData& data = *UserData::Instance;
    data.demonStage += 1;
    if (ShopButton) ShopButton->interactable = false;
    if (CharacterScript* pet = CharacterScript::Instance.get()) pet->transformDemon();
    data.numOfPoisonDrank = 0;
    playTheme("themeDemon");
    stop("themeAngel");
}

void EatingPanelScript::drinkFairy() {
    UserData& data = *UserData::Instance;
    CharacterScript* pet = CharacterScript::Instance.get();
    if (data.demonStage > 0) {
        data.demonStage -= 1;
        if (pet) pet->transformAngel();
        data.numOfFairyDrank = 0;
        data.numOfPoisonDrank = 0;
        playDrinkSound("drink");
        if (data.demonStage == 0) {
            stop("themeAngel");
            stop("themeDemon");
        }
    } else if (data.demonStage == 0) {
        data.numOfFairyDrank = UserData::addCount(data.numOfFairyDrank, 1);
        if (data.numOfFairyDrank < kFairyToAngel) {
            stop("themeAngel");
            stop("themeDemon");
            gulp();
        } else {
            data.numOfFairyDrank = 0;
            data.demonStage = -1;
            if (pet) pet->transformAngel();
            playTheme("themeAngel");
            stop("themeDemon");
            playDrinkSound("male-extreme-scream");
        }
    }
    // In the angel form a fairy drink only counts as food.
}
