#pragma once
// The rate-us prompt inside its popup holder: a shade, a card with a question, five stars,
// a rate and a close button, and the RateUsPanelScript on the holder. Its review flow lives on
// an object of its own beside the holder, so that it goes on after the prompt hides.

class RateUsPanelScript;

namespace platform {
class GameObject;
class Scene;
} // namespace platform

class RateUsPanel {
public:
    /// Fills `holder` (hidden, stretched over the popup canvas); the review flow goes under `popups`.
    static RateUsPanelScript& build(platform::Scene& scene, platform::GameObject& popups,
                                    platform::GameObject& holder);
};
