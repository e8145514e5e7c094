#pragma once
// The hide-and-seek floor: a walled yard with a few inner walls that block the view cones,
// and the camera and lights above it.

namespace platform {
class Scene;
}

class HideArena {
public:
    /// The outer walls stand just outside the bots' area (x -12..12, z -20..8).
    static constexpr float kHalfWidth = 12.6f;
    static constexpr float kNearZ = 8.6f;
    static constexpr float kFarZ = -20.6f;
    static constexpr float kWallHeight = 2.2f;

    /// The camera (tipped down at the pet), the lights, the floor and the walls.
    static void build(platform::Scene& scene);
};
