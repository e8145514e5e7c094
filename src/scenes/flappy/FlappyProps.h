#pragma once
// The flappy scene's pieces: the tube template, the two cloud templates, and the backdrop of
// hills, sun and ground that stops the pet's fall after a run.

namespace platform {
class GameObject;
class Scene;
} // namespace platform

class FlappyProps {
public:
    /// Half the height of a tube's gap; the gap's centre is the tube's origin.
    static constexpr float kGapHalf = 2.0f;
    /// The top of the ground, below the height at which a run ends.
    static constexpr float kGroundTop = -11.5f;

    /// A tube: a pipe from above and one from below, both "Obstacle", and the "Score" gap between.
    static platform::GameObject& tube(platform::Scene& scene);
    /// A puffy cloud that drifts along its forward direction; `puffs` picks one of two shapes.
    static platform::GameObject& cloud(platform::Scene& scene, const char* name, int puffs);
    /// Hills, sun and the ground with its collision box.
    static void backdrop(platform::Scene& scene);
};
