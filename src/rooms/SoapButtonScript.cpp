/*
 * Turns an accepted press into a soaping gesture through two static flags of WashPanelScript.
 */
#include "rooms/SoapButtonScript.h"

#include "ads/AdMgr.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventSystem.h"
#include "rooms/WashPanelScript.h"

void SoapButtonScript::OnPointerDown() {
    // A greyed-out button (the pet is on the toilet) does nothing.
    if (const auto* button = getComponent<platform::Button>(); button && !button->interactable) return;
    WashPanelScript::isSoaping = true;
    const platform::EventSystem* events = platform::EventSystem::find();
    // Written at each accepted press, so a key's press does not mark a later finger gesture.
    WashPanelScript::keyGesture = events && events->pressedByKey();
    if (AdMgr::Instance) AdMgr::Instance->FireEvent("Soap_Count");
}
