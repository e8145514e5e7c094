#pragma once
// The home screen's widgets: the HUD canvas with its UIScript (need bars, room arrows, skin
// button and selector strip, guide button and panel, daily quest button with its badge, one
// empty panel per room for the care rooms to fill) and the popup canvas above it (the revive
// prompt, the daily quest panel and the rate-us prompt).

class UIScript;

namespace platform {
class Button;
class GameObject;
class Scene;
} // namespace platform

class HomeHud {
public:
    static constexpr const char* kPanelNames[5] = {"GamePanel", "EatingPanel", "WashPanel", "SleepPanel",
                                                   "ExercisePanel"};
    static constexpr const char* kBarNames[5] = {"PlayBar", "FoodBar", "WashBar", "SleepBar", "FitnessBar"};

    struct Popups {
        platform::GameObject* revivePanel = nullptr;
        platform::Button* reviveButton = nullptr;
        platform::GameObject* dailyPanel = nullptr;
        platform::GameObject* rateUs = nullptr;
    };

    /// The popup canvas; every popup starts hidden.
    static Popups buildPopups(platform::Scene& scene);
    /// The HUD canvas and its UIScript, wired to the skins and the popups.
    static UIScript& build(platform::Scene& scene, platform::GameObject& characters, const Popups& popups);
};
