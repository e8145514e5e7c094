#pragma once
// The widgets every mini-game scene shows over its world: the live score, the tutorial panel
// with a one-line hint, and the end panel with its three labels and three buttons, each named
// after the player component's field it fills.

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
    struct Options {
        /// The tutorial panel's hint ("Tap to fly").
        std::string hint;
        /// The name of the end panel's score label (hide-and-seek calls it "endGameText").
        std::string endScoreName = "endScoreText";
        /// The end panel's title.
        std::string title = "Game Over";
        /// The picture beside the hint; empty: the game's own chooser picture.
        std::string picture;
    };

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

    /// A canvas "GameHud" with the three parts; the end panel starts hidden.
    static Widgets build(platform::Scene& scene, const Options& options);
    /// The same, wired to a player component's fields.
    static Widgets build(platform::Scene& scene, MiniGameScript& player, const Options& options);
    /// Sets a player component's panel, label and button fields to the widgets.
    static void wire(const Widgets& widgets, MiniGameScript& player);
};
