/*
 * A press goes to setCurrentFood on the registered kitchen panel, which either picks up the food
 * or opens the shop.
 */
#include "rooms/FoodItemScript.h"

#include "pet/CharacterScript.h"
#include "rooms/EatingPanelScript.h"

void FoodItemScript::OnPointerDown() {
    if (CharacterScript::isTransforming) return;
    if (EatingPanelScript* room = EatingPanelScript::Instance.get()) room->setCurrentFood();
}
