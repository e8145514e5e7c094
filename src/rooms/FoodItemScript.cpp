#include "rooms/FoodItemScript.h"

#include "pet/CharacterScript.h"
#include "platform/ui/EventSystem.h"
#include "rooms/EatingPanelScript.h"

bool FoodItemScript::ignoresPresses() { return CharacterScript::isTransforming; }

void FoodItemScript::OnPointerDown() {
    if (ignoresPresses()) return;
    EatingPanelScript* room = EatingPanelScript::Instance.get();
    if (!room) return;
    room->setCurrentFood();
    // A key has no finger to drag with: it feeds what it picked up straight to the head.
    if (const platform::EventSystem* events = platform::EventSystem::find(); events && events->pressedByKey())
        room->feedToHead();
}
