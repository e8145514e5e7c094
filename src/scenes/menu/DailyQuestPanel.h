#pragma once
// The daily quest panel inside its popup holder: a shade over the screen, a card with a title,
// nine quest rows and a close button, and the DailyQuestPanelScript on the holder.

class DailyQuestPanelScript;

namespace platform {
class GameObject;
class Scene;
} // namespace platform

class DailyQuestPanel {
public:
    static constexpr int kRows = 9;

    /// Fills `holder` (hidden, stretched over the popup canvas) and wires its script.
    static DailyQuestPanelScript& build(platform::Scene& scene, platform::GameObject& holder);
};
