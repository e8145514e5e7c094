/*
 * Follows the pet's height to switch the platform's collider between trigger and solid, and
 * destroys the platform once a started run has left it far below.
 */
#include "minigames/jump/PlatformScript.h"

#include "minigames/jump/JumpCharacterScript.h"
#include "platform/core/GameObject.h"
#include "platform/physics/BoxCollider.h"

void PlatformScript::Update() {
    JumpCharacterScript* pet = JumpCharacterScript::Instance.get();
    if (!pet) return;
    const float petY = pet->transform().position().y;
    const float y = transform().position().y;
    if (auto* box = getComponent<platform::BoxCollider>()) {
        // With the platform at y = 5, the collider turns solid once the pet reaches 6.
        const bool trigger = petY < y + kSolidAbove;
        if (box->isTrigger() != trigger) box->setTrigger(trigger);
    }
    if (!JumpCharacterScript::isDead && JumpCharacterScript::isStartGame && y < petY - kRemoveBelow)
        platform::destroy(gameObject());
}
