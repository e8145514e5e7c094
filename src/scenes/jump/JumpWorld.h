#pragma once
// The jump game's world: the sky, the camera rig that rises with the pet, the start ground, the
// hills and clouds behind the column, and the platform template.

namespace platform {
class GameObject;
class Scene;
class Transform;
} // namespace platform

class JumpWorld {
public:
    /// The camera's distance in front of the column: x from -11 to 11 fits a portrait screen.
    static constexpr float kCameraDistance = 34.0f;
    /// How far above the rig the camera looks from. The rig settles at the top of the pet's
    /// bounce, so the view shows the next platforms above and, below, the whole fall that ends
    /// the run (a bounce is about 12, the end 5 under the take-off).
    static constexpr float kCameraLift = 2.0f;
    /// A platform's size; its box reaches from its height to 1 above it.
    static constexpr float kPlatformWidth = 4.0f;
    static constexpr float kPlatformThickness = 1.0f;
    static constexpr float kPlatformDepth = 2.0f;

    /// The sky and the lights.
    static void sky(platform::Scene& scene);
    /// The rig (named "cameraPosition") with the main camera as its child.
    static platform::Transform& cameraRig(platform::Scene& scene);
    /// The wide grass block the pet starts on (top at y = 0); it sinks away after the first take-off.
    static void startGround(platform::Scene& scene);
    /// Hills and clouds behind the column.
    static void backdrop(platform::Scene& scene);
    /// The platform template.
    static platform::GameObject& platformTemplate(platform::Scene& scene);
};
