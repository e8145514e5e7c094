// The pet's demon and angel forms: looks, form changes, the burst and the revival.

#include "pet/CharacterScript.h"

#include "ads/AdMgr.h"
#include "core/AudioManager.h"
#include "core/UserData.h"
#include "pet/BreakBodyPartsScript.h"
#include "pet/CharacterEvents.h"
#include "platform/animation/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderSettings.h"
#include "platform/ui/Button.h"

#include <array>
#include <memory>

using platform::Color;
using platform::GameObject;

namespace {

// One row of the form table: the demon looks (materials, sky, red light) or the normal ones,
// and which form parts show.
struct FormLook {
    bool demon;
    std::array<bool, 6> parts; // Horn0, Horn1, DemonWings, DemonAura, AngelAura, AngelWings
};

// Stages -1 (angel) to 4.
constexpr FormLook kForms[] = {
    {false, {false, false, false, false, true, true}},  {false, {false, false, false, false, false, false}},
    {true, {false, false, false, false, false, false}}, {true, {true, false, false, false, false, false}},
    {true, {true, false, true, false, false, false}},   {true, {true, true, true, true, false, false}},
};
// Both bounds must match kForms: the row index is stage minus kLowestStage, so -1 reads row 0 and
// 4 reads row 5, the last. A new stage needs a row and a new bound together.
constexpr int kLowestStage = -1;
constexpr int kHighestStage = 4;

void stopFormSound(const std::string& name) {
    if (AudioManager::Instance) AudioManager::Instance->Stop(name);
}

void playThemeSound(const std::string& name) {
    if (AudioManager::Instance) AudioManager::Instance->Play(name, true, 0.1f);
}

} // namespace

// Falls back to this object, so callers always get a valid pet and need no null check.
CharacterScript& CharacterScript::activePet() {
    // The active pet's body carries the form; before the HUD names one, this pet is it.
    CharacterScript* pet = Instance.get();
    return pet ? *pet : *this;
}

GameObject* CharacterScript::bodyModel() { return activePet().gameObject().child(0); }

// Applies one row of kForms and ends any running transformation. Stage 3, for example, reads row
// 4: demon materials, sky and red light, with Horn0 and DemonWings shown and the other parts
// hidden.
void CharacterScript::SetDemonStage(int demonStage) {
    setActive(bodyModel(), true); // an earlier burst hid it
    // A stage outside the table leaves the looks as they are, but the steps after this block still
    // run, so the pet is shown, the events go out and the idle state plays.
    if (demonStage >= kLowestStage && demonStage <= kHighestStage) {
        const FormLook& look = kForms[demonStage - kLowestStage];
        // Set separately because setMaterial passes over the piece named "Head".
        if (Head) Head->setMaterial(look.demon ? demonHeadMaterial : normalHeadMaterial);
        setMaterial(look.demon ? demonMaterial : normalMaterial);
        const auto& sky = look.demon ? demonSkybox : normalSkybox;
        const auto& p = look.parts;
        if (demonStage > 0) {
            showTransformParts(p[0], p[1], p[2], p[3], p[4], p[5]);
            platform::RenderSettings::setSkybox(sky);
        } else {
            platform::RenderSettings::setSkybox(sky);
            showTransformParts(p[0], p[1], p[2], p[3], p[4], p[5]);
        }
        if (Light) Light->color = look.demon ? Color(1.0f, 0.0f, 0.0f, 1.0f) : Color(1.0f, 1.0f, 1.0f, 1.0f);
    }
    CharacterEvents::announce(CharacterEvents::Kind::FormShown);
    // A sleeping pet keeps the HUD locked, also when its first frame comes after the bedroom's.
    const bool sleeping = UserData::Instance && UserData::Instance->isSleeping;
    CharacterEvents::announce(sleeping ? CharacterEvents::Kind::Busy : CharacterEvents::Kind::Free);
    // Clears the flag raised by transformDemon and transformAngel; neither of them lowers it
    // itself.
    isTransforming = false;
    playState("1_ldle_Animation");
}

// Repaints the direct children of the active pet's body; deeper descendants are not visited. With
// five children, only 2, 3 and 4 are candidates, and a body with fewer than three is left alone.
void CharacterScript::setMaterial(const std::shared_ptr<platform::Material>& material) {
    GameObject* body = bodyModel();
    if (!body) return;
    // Pieces 0 and 1 are not body surfaces; the eyes and the head keep their own looks.
    for (std::size_t i = 2; i < body->childCount(); ++i) {
        GameObject* piece = body->child(i);
        if (piece->name == "Eye" || piece->name == "Head") continue;
        if (auto* renderer = piece->getComponent<platform::MeshRenderer>()) renderer->setMaterial(material);
    }
}

void CharacterScript::showTransformParts(bool horn0, bool horn1, bool demonWings, bool demonAura,
                                         bool angelAura, bool angelWings) {
    CharacterScript& pet = activePet();
    setActive(pet.Horn0, horn0);
    setActive(pet.Horn1, horn1);
    setActive(pet.DemonWings, demonWings);
    setActive(pet.DemonAura, demonAura);
    setActive(pet.AngelAura, angelAura);
    setActive(pet.AngelWings, angelWings);
}

// Only starts the change: it locks the HUD and plays the animation, while the looks stay as they
// were until SetDemonStage runs.
void CharacterScript::transformDemon() {
    isTransforming = true;
    CharacterEvents::announce(CharacterEvents::Kind::Busy);
    displaySleepEyes(true);
    playState("Eat_To_Transform_Animation");
}

void CharacterScript::transformAngel() {
    isTransforming = true;
    CharacterEvents::announce(CharacterEvents::Kind::Busy);
    displaySleepEyes(true);
    playState("Eat_To_Transform_Angel_Animation");
    if (AdMgr::Instance) AdMgr::Instance->FireEvent("Transform_Good");
}

// Hides the body rather than destroying it, so SetDemonStage can bring the same one back on
// revival.
void CharacterScript::Explode() {
    if (AudioManager::Instance) AudioManager::Instance->Play("Death", false, 1.0f);
    setActive(bodyModel(), false);
    if (BreakBodyPartsScript::Instance)
        BreakBodyPartsScript::Instance->explodeBodyParts(activePet().transform().position(), 20);
    setActive(RevivePanel, true);
}

// Reapplies the saved stage whatever it is; without user data it uses 0, the normal look with no
// form parts.
void CharacterScript::Angel() { SetDemonStage(UserData::Instance ? UserData::Instance->demonStage : 0); }

void CharacterScript::onRevive() {
    if (!AdMgr::Instance) return;
    // The reward may come after this pet is gone, hence the ifAlive guard. The second callback
    // does nothing, so on that path the panel stays open and the body hidden.
    AdMgr::Instance->OnRewardView(
        platform::ifAlive(this,
                          [](CharacterScript& pet) {
                              // The stage is read when the callback runs, not when the ad was
                              // requested, so a change in between counts.
                              pet.SetDemonStage(UserData::Instance ? UserData::Instance->demonStage : 0);
                              setActive(pet.RevivePanel, false);
                          }),
        [] {});
}

// Leaves at most one of the two themes on: stage 2 plays the demon theme and stops the angel one,
// -1 does the reverse, and 0 stops both. Stages are not limited to the table's range here.
void CharacterScript::playTheme(int demonStage) {
    if (demonStage >= 1) {
        playThemeSound("themeDemon");
        stopFormSound("themeAngel");
    } else if (demonStage == 0) {
        stopFormSound("themeAngel");
        stopFormSound("themeDemon");
    } else {
        playThemeSound("themeAngel");
        stopFormSound("themeDemon");
    }
}
