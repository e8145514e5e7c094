#pragma once
// The train game scene: the endless track seen from the side, the train with the pet, the
// camera rig that follows it and the frame's panels.

namespace platform {
class Scene;
}

class TrainScene {
public:
    /// Where the train and the camera rig wait for the first tap.
    static constexpr float kStartX = 4.0f;

    static void build(platform::Scene& scene);
};
