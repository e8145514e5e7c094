#pragma once
// What the train game shows behind the track: a sky, a sun, hills and clouds that ride with
// the camera rig far behind the track.

namespace platform {
class GameObject;
class Scene;
} // namespace platform

class TrainBackdrop {
public:
    /// The sky of the scene and the scenery under `rig`.
    static void build(platform::Scene& scene, platform::GameObject& rig);
};
