#pragma once
// The talk-back on the home HUD: the microphone toggle and the pet's voice.

class SpeakerScript;

namespace platform {
class GameObject;
class Scene;
} // namespace platform

class TalkBack {
public:
    /// Adds the toggle and the talk-back to the HUD canvas.
    static SpeakerScript& build(platform::Scene& scene, platform::GameObject& hud);
};
