#pragma once
// The rate-us prompt: five stars that light up to the one chosen, a rate button that hands
// over to the store's review flow, and a close button. Either answer marks the game rated.

#include "platform/core/Component.h"

#include <memory>

namespace platform {
class Button;
class Sprite;
} // namespace platform
class AppRating;

class RateUsPanelScript : public platform::Component {
public:
    // --- scene data -------------------------------------------------------------------
    /// Its first five children are the star buttons; star i stands for a rating of i + 1.
    platform::GameObject* stars = nullptr;
    /// The chosen and the unchosen star pictures.
    std::shared_ptr<platform::Sprite> goldStar;
    std::shared_ptr<platform::Sprite> greystar;
    platform::Button* rateButton = nullptr;
    platform::Button* closeButton = nullptr;
    /// The prompt's review flow; on an object that stays active when the prompt hides.
    AppRating* appRating = nullptr;

    static constexpr int kStarCount = 5;

    void Start() override;

    /// Lights stars 0..index and greys the rest.
    void onStar(int index);
    void onRate();
    void onClose();
};
