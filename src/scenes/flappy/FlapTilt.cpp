/*
 * Steps a stored angle toward the pet's rise or sink tilt and writes it as local z rotation; the
 * default 40-degree swing takes 0.25 seconds.
 */
#include "scenes/flappy/FlapTilt.h"

#include "minigames/flappy/FlappyCharacter.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"

void FlapTilt::Update() {
    if (!pet || !FlappyCharacter::isStartGame || FlappyCharacter::isDead) return;
    const float goal = pet->isJump ? riseAngle : sinkAngle;
    angle_ = platform::moveTowards(angle_, goal, turnSpeed * platform::Time::deltaTime());
    transform().setLocalEulerAngles(platform::Vec3(0.0f, 0.0f, angle_));
}
