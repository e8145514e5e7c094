#pragma once
// The heads-up display of the home scene: the five need bars, room navigation, the pet skin
// set-up and switch, the guide panel, the daily quest badge and the rate-us prompt.

#include "core/Need.h"
#include "platform/clock/ZonedTime.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"

#include <functional>
#include <limits>

namespace platform {
class Button;
class Image;
class RectTransform;
class Text;
} // namespace platform
class RoomsScript;

class UIScript : public platform::Component {
public:
    // --- scene data -------------------------------------------------------------------
    /// Child i is pet skin i; the skin's first child carries its animator.
    platform::GameObject* Characters = nullptr;
    platform::Button* NextRoomButton = nullptr;
    platform::Button* PreviousRoomButton = nullptr;
    platform::Button* ChangeCharacterButton = nullptr;
    platform::Button* GuideButton = nullptr;
    /// Its child 1 is the badge of a reward waiting to be claimed.
    platform::Button* DailyQuestButton = nullptr;
    /// The skin selector strip; child i is the picture of skin i.
    platform::RectTransform* characterSlider = nullptr;
    platform::RectTransform* GuideTextPanel = nullptr;
    /// The picture on the change-skin button.
    platform::RectTransform* characterFaceImage = nullptr;
    /// Child i is the HUD panel of room i.
    platform::GameObject* Panels = nullptr;
    /// Child i is the bar of need i, with a button leading to room i.
    platform::GameObject* Progresses = nullptr;
    platform::GameObject* rateUs = nullptr;
    platform::GameObject* DailyPanel = nullptr;
    platform::Image* gameProgress = nullptr;
    platform::Image* eatingProgress = nullptr;
    platform::Image* washProgress = nullptr;
    platform::Image* sleepProgress = nullptr;
    platform::Image* exrciseProgress = nullptr;
    platform::Text* ChangeCharacterText = nullptr;

    // --- set by code ----------------------------------------------------------------
    platform::ZonedTime startCount;
    bool showCharacterSlider = false;
    bool showGuideTextPanel = false;
    int maxChangeCharacterCount = 3;
    float lastShowCharacterSliderTime = -std::numeric_limits<float>::infinity();
    float lastShowGuideTextPanel = -std::numeric_limits<float>::infinity();

    /// Runs last in every RoomReset; the wash room clears its bubbles here.
    platform::Event onRoomReset;

    /// The registered HUD.
    static inline platform::Ref<UIScript> Instance;

    void Awake() override;
    void Start() override;
    void Update() override;

    /// Makes the navigation, skin, guide and need-bar buttons interactable or not.
    void SetButtonsStatus(bool status);
    /// Sets the five bars straight to the five needs.
    void SetFillAmount();
    /// Puts the pet back into its neutral state.
    void RoomReset();
    /// Shows the active skin and makes it the pet.
    void characterSetUp();
    /// Switches to the other skin and saves the choice.
    void changeCharacter();
    void showCharactersSlider();
    void setCharacterFaceImagePosition();
    /// Shows the rate-us prompt once the home scene has run for three minutes, until answered.
    void openRateUs();
    /// Shows the badge while a completed quest waits for its reward.
    void checkDailyStatus();

    /// The bar of `need`: one of the five bar fields.
    [[nodiscard]] platform::Image*& needBar(Need need);
    /// The name of that field, which the bar's scene object carries.
    [[nodiscard]] static const char* needBarName(Need need);

private:
    void onNeedBar(int index);
    void onNextRoom();
    void onPreviousRoom();
    void onChangeCharacter();
    void onUnlockStep();
    void onGuide();
    // Swaps the room panels around `change`, then re-applies the decay and resets the pet; the
    // arrows also offer the rate-us prompt and an app-open ad.
    void changeRoom(const std::function<void(RoomsScript&)>& change, bool fromArrows);
    void displayCharacterSlider();
    void displayGuideTextPanel();
    void showPanel(int room, bool shown);
    void updateCounterText();
};
