/*
 * Starts a watering gesture on a press: it turns the jet and its sound on and sets the static
 * flags that make WashPanelScript::Update carry the gesture on and end it.
 */
#include "rooms/WaterButtonScript.h"

#include "ads/AdMgr.h"
#include "core/AudioManager.h"
#include "platform/core/GameObject.h"
#include "platform/physics/ParticleSystem.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventSystem.h"
#include "rooms/WashPanelScript.h"

void WaterButtonScript::OnPointerDown() {
    // A greyed-out button (the pet is on the toilet) does nothing.
    if (const auto* button = getComponent<platform::Button>(); button && !button->interactable) return;
    if (Water) {
        Water->setActive(true);
        if (auto* jet = Water->getComponentInChildren<platform::ParticleSystem>()) jet->play();
    }
    WashPanelScript::isWatering = true;
    const platform::EventSystem* events = platform::EventSystem::find();
    // Recorded at the press, because it decides whether WashPanelScript follows the pointer or
    // circles the pet.
    WashPanelScript::keyGesture = events && events->pressedByKey();
    if (AudioManager::Instance) AudioManager::Instance->Play("shower", false, 1.0f);
    if (AdMgr::Instance) AdMgr::Instance->FireEvent("Shower_Count");
}
