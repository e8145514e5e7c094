#pragma once
// The mini-game chooser of the home scene: the play button on the living room's HUD panel and
// the chooser panel with one tile per game (picture and name) and a close button.

class GamePanelScript;

namespace platform {
class GameObject;
class Scene;
} // namespace platform

class GameChooser {
public:
    /// The chooser canvas with its GamePanelScript; the play button goes onto `playPanel`.
    static GamePanelScript& build(platform::Scene& scene, platform::GameObject& playPanel);
};
