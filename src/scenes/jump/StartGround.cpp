/*
 * Waits until the pet has scored and is in the air, then switches off its collider and lowers
 * itself every frame until it has sunk far enough to deactivate.
 */
#include "scenes/jump/StartGround.h"

#include "minigames/jump/JumpCharacterScript.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/physics/BoxCollider.h"

void StartGround::Update() {
    if (!left_) {
        const JumpCharacterScript* pet = JumpCharacterScript::Instance.get();
        if (!pet || pet->score < 1 || pet->grounded) return;
        left_ = true;
        if (auto* box = getComponent<platform::BoxCollider>()) box->setEnabled(false);
    }
    const float step = sinkSpeed * platform::Time::deltaTime();
    transform().translate(platform::Vec3(0.0f, -step, 0.0f));
    sunk_ += step;
    // With the defaults, 60 units at 12 per second take 5 seconds.
    if (sunk_ >= sinkDepth) gameObject().setActive(false);
}
