/*
 * Stops its object's Rigidbody on every update while the match status is end; without a Rigidbody
 * it does nothing.
 */
#include "scenes/hideandseek/MatchEndBrake.h"

#include "minigames/hideandseek/HideAndSeekController.h"
#include "platform/physics/Rigidbody.h"

void MatchEndBrake::Update() {
    if (HideAndSeekController::currentStatus != GameStatus::end) return;
    if (auto* body = getComponent<platform::Rigidbody>()) body->setVelocity(platform::Vec3(0.0f));
}
