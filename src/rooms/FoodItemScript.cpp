#include "rooms/FoodItemScript.h"

#include "pet/CharacterScript.h"
#include "rooms/EatingPanelScript.h"

bool FoodItemScript::ignoresPresses() { return CharacterScript::isTransforming; }

void FoodItemScript::OnPointerDown() {
    if (ignoresPresses()) return;
    if (EatingPanelScript* room = EatingPanelScript::Instance.get()) room->setCurrentFood();
}
