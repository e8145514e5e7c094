#pragma once
// The bedroom's HUD panel: the light switch, wired to the bedroom's lamps and night sky.

class SleepPanelScript;

namespace platform {
class GameObject;
class Scene;
} // namespace platform

class SleepPanel {
public:
    /// Fills the bedroom's panel holder; the bedroom must already be built.
    static SleepPanelScript& build(platform::Scene& scene, platform::GameObject& panel);
};
