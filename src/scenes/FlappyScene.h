#pragma once
// The flappy game: the pet on a side view, the tubes that scroll in from the right, clouds,
// hills and ground, the camera that follows the pet's height, and the game's HUD.

namespace platform {
class Scene;
}

class FlappyScene {
public:
    /// Where the pet hangs and where the camera looks from.
    static constexpr float kPetX = -2.0f;
    static constexpr float kCameraDistance = 16.0f;

    static void build(platform::Scene& scene);
};
