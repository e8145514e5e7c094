#include "rooms/SoapButtonScript.h"

#include "ads/AdMgr.h"
#include "platform/ui/Button.h"
#include "rooms/WashPanelScript.h"

void SoapButtonScript::OnPointerDown() {
    // A greyed-out button (the pet is on the toilet) does nothing.
    if (const auto* button = getComponent<platform::Button>(); button && !button->interactable) return;
    WashPanelScript::isSoaping = true;
    if (AdMgr::Instance) AdMgr::Instance->FireEvent("Soap_Count");
}
