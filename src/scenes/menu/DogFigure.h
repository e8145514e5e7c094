#pragma once
// The pet as a figure for the mini-games: the same meshes and colours as the home skins, an
// animator with a few game clips, and no pet behaviour. The figure faces -z like the home dog.

#include <string>

namespace platform {
class Animator;
class GameObject;
class Scene;
} // namespace platform

class DogFigure {
public:
    /// A standing, breathing pose.
    static constexpr const char* kIdle = "Idle";
    /// A galloping loop.
    static constexpr const char* kRun = "Run";
    /// Arms up and legs tucked, bobbing.
    static constexpr const char* kJump = "Jump";

    /// The skin the player has chosen (0 pug, 1 shiba; 0 without a record).
    [[nodiscard]] static int currentSkin();

    /// The figure of skin `skin` as a child of `parent`, playing `firstState`; returns its animator.
    static platform::Animator& build(platform::Scene& scene, platform::GameObject& parent, int skin,
                                     const std::string& firstState, std::string name = "Model");
};
