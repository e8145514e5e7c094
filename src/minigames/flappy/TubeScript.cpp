/*
 * Adds its speed step to shared static values, so ten new tubes take the scroll from 5 to 5.1 and
 * the fall from -3 to -3.1.
 */
#include "minigames/flappy/TubeScript.h"

#include "minigames/flappy/FlappyCharacter.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"

void TubeScript::OnEnable() {
    // Enabling the same tube again must not count twice.
    if (counted_) return;
    counted_ = true;
    speed += kSpeedStep;
    FlappyCharacter::fallSpeed -= kSpeedStep;
}

void TubeScript::Update() {
    if (FlappyCharacter::isDead || !FlappyCharacter::isStartGame) return;
    transform().translate(platform::Vec3(-speed * platform::Time::deltaTime(), 0.0f, 0.0f));
    if (transform().position().x < kRemoveX) platform::destroy(gameObject());
}
