#pragma once
// The bathroom's content: its HUD panel (water, soap and toilet buttons) with the
// WashPanelScript, the water jet that follows the finger, the parent of the soap bubbles and
// the bubble template.

class WashPanelScript;

namespace platform {
class GameObject;
class Scene;
} // namespace platform

class WashPanel {
public:
    /// Where the jet waits (and starts) in front of the pet; watering keeps its z.
    static constexpr float kJetX = 0.0f, kJetY = 1.9f, kJetZ = -1.7f;
    /// The bubble template's starting scale; grown in steps of 0.1 up to 1.5.
    static constexpr float kSoapStartScale = 1.0f;

    /// Fills the room's HUD panel and adds the jet and the bubble parent to the scene.
    static WashPanelScript& build(platform::Scene& scene, platform::GameObject& panel);
};
