#pragma once
// The home scene: the house of five rooms, the two pet skins, the burst source, the HUD and
// its popups, the home camera and the room light.

namespace platform {
class Scene;
}

class MenuScene {
public:
    /// The home camera's downward tilt in degrees and its vertical field of view.
    static constexpr float kCameraPitch = 4.0f;
    static constexpr float kFieldOfView = 62.0f;

    static void build(platform::Scene& scene);
};
