#pragma once
// The two clips of the mini-game dogs: a breathing idle and a walk with swinging limbs. They
// key the pieces only, so the model can be turned by code while they play.

#include "platform/animation/AnimationClip.h"

#include <memory>

namespace platform {
class Animator;
}

class DogFigureClips {
public:
    static constexpr const char* kIdle = "Idle";
    static constexpr const char* kWalk = "Walk_Animation";

    /// Adds both states; the idle is the default.
    static void addTo(platform::Animator& animator);
};
