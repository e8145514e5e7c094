#pragma once
// The scene "Jump": the pet bounces up a column of platforms.

namespace platform {
class Scene;
}

class JumpScene {
public:
    /// The pet's size against the home dog's rig.
    static constexpr float kPetScale = 0.65f;
    static void build(platform::Scene& scene);
};
