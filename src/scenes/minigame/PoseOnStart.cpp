/*
 * Polls a flag through a pointer each frame until it is set, then latches; a null pointer keeps it
 * waiting.
 */
#include "scenes/minigame/PoseOnStart.h"

#include "platform/animation/Animator.h"

void PoseOnStart::Update() {
    if (posed_ || !started || !*started) return;
    posed_ = true;
    if (auto* animator = getComponent<platform::Animator>()) animator->play(state);
}
