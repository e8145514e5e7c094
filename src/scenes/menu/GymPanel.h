#pragma once
// The gym's HUD panel: a row of five moves, the last two behind lock marks until unlocked.

class ExerciseScript;

namespace platform {
class GameObject;
class Scene;
} // namespace platform

class GymPanel {
public:
    /// Fills the gym's panel holder.
    static ExerciseScript& build(platform::Scene& scene, platform::GameObject& panel);
};
