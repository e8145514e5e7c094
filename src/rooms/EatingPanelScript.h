#pragma once
// The kitchen: one food of the stock at a time with its picture and amount, arrows to step
// through the foods, picking one up and dragging it onto the pet's head to feed it, the shop
// that sells every food for coins, free coins after a rewarded ad, and the two drinks that
// move the pet toward a demon or an angel form.

#include "core/FoodData.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

class CharacterScript;

namespace platform {
class Button;
class Image;
class Slider;
class Sprite;
class Text;
class Transform;
} // namespace platform

class EatingPanelScript : public platform::Component {
public:
    // --- scene data -------------------------------------------------------------------
    /// What the drag ray tests: the pet's head volume and the surface behind the room.
    int layer = 0;
    platform::GameObject* ShopPanel = nullptr;
    /// The notice shown when a food costs more than the balance.
    platform::GameObject* NoEnoughCoinsPanel = nullptr;
    /// Parent of the shop rows.
    platform::Transform* ShopContent = nullptr;
    /// Kept for the scene; nothing uses it.
    platform::GameObject* FoodItem = nullptr;
    /// Template of one shop row: a button with the picture at child 0's child 0, the price at
    /// child 2, and the labels "Name" and "Owned" (the units in stock).
    platform::GameObject* ShopItem = nullptr;
    platform::Button* ShopButton = nullptr;
    /// Closes the shop.
    platform::Button* Back = nullptr;
    platform::Button* PreviousFoodButton = nullptr;
    platform::Button* NextFoodButton = nullptr;
    /// Free coins after a rewarded ad.
    platform::Button* BonusCoinButton = nullptr;
    platform::Button* CloseNotEnoughCoinsButton = nullptr;
    /// Picture of the current food; its parent carries the frame image.
    platform::Image* foodItemImage = nullptr;
    /// Shows the pet's weight for a moment after each drop.
    platform::Slider* weightSlider = nullptr;
    /// The frame's look with nothing to feed (a shop prompt) and with a food.
    std::shared_ptr<platform::Sprite> shopSprite;
    std::shared_ptr<platform::Sprite> emptySprite;
    platform::Text* foodItemAmountText = nullptr;
    platform::Text* CoinText = nullptr;
    /// The dragged food: a sprite shown at the finger.
    platform::Transform* FoodItemTransform = nullptr;

    // --- set by code ----------------------------------------------------------------
    /// Picture of the held food; none while nothing is held.
    std::shared_ptr<platform::Sprite> holdingFoodSprite;
    /// The held food (the stock entry picked up); none while nothing is held.
    std::optional<FoodData> holdingFood;
    /// Position of the current food among the available foods.
    int foodItemIndex = 0;

    /// The feeding room.
    static inline platform::Ref<EatingPanelScript> Instance;

    /// Seconds the weight slider stays up after a drop.
    static constexpr float kSliderSeconds = 2.0f;
    /// The most foods that still fatten the pet.
    static constexpr int kMaxWeight = 50;
    /// Free coins paid by the rewarded button.
    static constexpr int kBonusCoins = 250;

    void Start() override;
    void Update() override;
    void OnDisable() override;

    /// The stock entries with something left, in shop order.
    [[nodiscard]] static std::vector<FoodData> foods();
    /// The picture of a food, by its name.
    [[nodiscard]] static std::shared_ptr<platform::Sprite> pictureOf(const std::string& foodName);

    /// Shows the current food, or the shop prompt when there is none to show.
    void setCurrentFoodUI();
    /// Picks up one unit of the current food, or opens the shop when nothing is left.
    void setCurrentFood();
    /// Follows the finger with the held food and feeds it when let go over the head.
    void moveFoodItem();
    /// Lets go of the held food over the head at once (a key's feeding; the drag is the pointer's).
    void feedToHead();
    void eatFood();
    void drinkMilk();
    void nextFood();
    void previousFood();

    // --- shop ----------------------------------------------------------------------------
    void shopSetup();
    /// Fills the shop with one row per food of the stock.
    void initShopContent();
    void closeShop();
    /// Buys one unit of food i, or shows the notice when the coins do not reach.
    void buyFood(int index);
    /// Asks for a rewarded ad that pays the free coins.
    void bonusCoins();
    /// Makes the shop button usable again (after a form change).
    void enableShop();
    /// Shows the weight slider, waits, hides it.
    platform::Routine hideEatingSlider();

    // --- drinks --------------------------------------------------------------------------
    /// The poison rule.
    void setDemonStage();
    /// The fairy rule.
    void drinkFairy();
    /// Raises the demon stage and starts the demon change.
    void tranformCharacter();

private:
    [[nodiscard]] bool holding() const;
    void showFood(const FoodData& food);
    void showShopPrompt();
    void feedHeldFood();
    /// The shop row of stock entry `index` on show, or nullptr.
    [[nodiscard]] platform::GameObject* shopRow(std::size_t index) const;
    void setCoinText();
    void setSliderValue();
    void playEating();
    void releaseFood();
    /// The end of a drag: feeds the held food when it was let go over the head, then lets go.
    void dropHeldFood(bool onHead);
    /// Ends a meal whose clip something else cut short (see mealPet).
    void endCutMeal(bool leaving);

    /// The food the picture shows; "" for the shop prompt.
    std::string foodOnShow;
    /// The pet this room set eating; only the end of its eating clip clears the flag, so the
    /// room ends the meal itself when the clip can no longer get there.
    platform::Ref<CharacterScript> mealPet;
};
