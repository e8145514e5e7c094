#pragma once
// The runner's world: the sky, the camera behind the pet, the meadow around the track, and the
// templates of a floor segment, an obstacle and a coin.

namespace platform {
class GameObject;
class Scene;
} // namespace platform

class RunWorld {
public:
    /// The track's width: the pet keeps within ±4, obstacles and coins stand at x -4..3.
    static constexpr float kTrackWidth = 11.0f;
    /// Where the pet runs along z; the first obstacle of the first segment stands behind it.
    static constexpr float kPetZ = 8.0f;
    /// The camera draws this far. An obstacle may stand up to 220 into its segment, so when a
    /// segment goes at -145 its last obstacles can still be 75 ahead: they vanish out of sight.
    static constexpr float kViewDistance = 70.0f;

    struct Templates {
        platform::GameObject* floor = nullptr;
        platform::GameObject* obstacle = nullptr;
        platform::GameObject* coin = nullptr;
    };

    /// The sky, the lights and the camera; returns the camera's object.
    static platform::GameObject& skyAndCamera(platform::Scene& scene);
    /// The meadow under and beside the track, and the road's sand (no collider: the segments
    /// carry the pet).
    static void meadow(platform::Scene& scene);
    /// The three templates, the segment's fields set.
    static Templates templates(platform::Scene& scene);
    /// The first segment, a copy of the floor template at z = 0.
    static void firstSegment(platform::Scene& scene, const platform::GameObject& floorTemplate);
};
