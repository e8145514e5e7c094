#pragma once
// A mini-game pet that moves: the GamePet model with a floor shadow and an animator that plays
// the games' clips.

#include <string>

namespace platform {
class Animator;
class GameObject;
class Scene;
} // namespace platform

class GamePetMotion {
public:
    /// A standing, breathing pose.
    static constexpr const char* kIdle = "Idle";
    /// A galloping loop.
    static constexpr const char* kRun = "Run";
    /// Arms up and legs tucked, bobbing.
    static constexpr const char* kJump = "Jump";

    /// The model as a child of `parent` (named `name`), playing `firstState`; returns its animator.
    static platform::Animator& build(platform::Scene& scene, platform::GameObject& parent,
                                     const std::string& firstState, const std::string& name = "PetModel");
};
