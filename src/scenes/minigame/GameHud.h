#pragma once
// The widgets every mini-game scene shows over its world: the live score, the tutorial panel
// with the game's picture and hint from its rules row, and the end panel with its three labels
// and three buttons, each named after the player component's field it fills.

#include <string>

class MiniGameScript;

namespace platform {
class Button;
class Canvas;
class GameObject;
class Scene;
class Text;
} // namespace platform

class GameHud {
public:
    struct Widgets {
        platform::Canvas* canvas = nullptr;
        platform::GameObject* EndPanel = nullptr;
        platform::GameObject* TutorialPanel = nullptr;
        platform::Text* currentScoreText = nullptr;
        platform::Text* endScoreText = nullptr;
        platform::Text* endRecordText = nullptr;
        platform::Text* endCoinsText = nullptr;
        platform::Button* claimButton = nullptr;
        platform::Button* restartButton = nullptr;
        platform::Button* bonusButton = nullptr;
    };

    /// A canvas "GameHud" with the three parts, wired to the player component's fields; the end
    /// panel starts hidden. Hide-and-seek names its score label "endGameText".
    static Widgets build(platform::Scene& scene, MiniGameScript& player,
                         const std::string& endScoreName = "endScoreText");
};
