#pragma once
// The scene "Run": the pet runs down an endless track, dodging crates and picking up coins.

namespace platform {
class Scene;
}

class RunScene {
public:
    /// The pet's size against the home dog's rig.
    static constexpr float kPetScale = 0.5f;
    /// The pet's mass: the crash push throws it about 4 up and some 20 down the track.
    static constexpr float kPetMass = 0.25f;
    static void build(platform::Scene& scene);
};
