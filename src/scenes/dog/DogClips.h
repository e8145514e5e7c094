#pragma once
// Every animation state the game plays on the pet, as clips shared by both skins. The timed
// clips fire the events the game waits for at their ends.

#include "platform/animation/AnimationClip.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace platform {
class Animator;
}

class DogClips {
public:
    using Clip = std::shared_ptr<const platform::AnimationClip>;
    using Named = std::pair<std::string, Clip>;

    /// The standing idle, also the animator's default state.
    static constexpr const char* kIdle = "1_ldle_Animation";

    /// Every state with its clip, made afresh.
    [[nodiscard]] static std::vector<Named> all();
    /// Adds the states to an animator and makes the idle its default.
    static void addTo(platform::Animator& animator, const std::vector<Named>& clips);
};
