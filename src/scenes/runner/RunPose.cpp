/*
 * Polls the runner's class-wide flags each frame and switches the animator once; while isDead is
 * set the switch is held back.
 */
#include "scenes/runner/RunPose.h"

#include "minigames/runner/RunnerScript.h"
#include "platform/animation/Animator.h"
#include "scenes/minigame/GamePetMotion.h"

void RunPose::Update() {
    if (running_ || !RunnerScript::gameStart || RunnerScript::isDead) return;
    running_ = true;
    if (auto* animator = getComponent<platform::Animator>()) animator->play(GamePetMotion::kRun);
}
