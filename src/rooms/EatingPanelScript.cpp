/*
 * Runs the kitchen: the arrows step through the foods in stock, a pick-up copies one into
 * holdingFood, and each Update drags it along a camera ray until the button is released. A release
 * over the pet's head feeds it inside UserData::UpdateUserData, which changes the form or the
 * weight and takes one unit from the stock. foodItemIndex counts within a list rebuilt on each
 * call, so foodOnShow keeps the name of the pictured food to check a pick-up against. isEating and
 * mealPet are set together when a meal starts, and endCutMeal clears them if its clip is
 * interrupted.
 */
#include "rooms/EatingPanelScript.h"

#include "ads/AdMgr.h"
#include "core/AudioManager.h"
#include "core/UserData.h"
#include "pet/CharacterEvents.h"
#include "pet/CharacterScript.h"
#include "platform/animation/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/input/Input.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/storage/SpriteLoader.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

#include <algorithm>

using platform::Color;
using platform::GameObject;
using platform::ifAlive;

namespace {

constexpr const char* kHeadTag = "CharacterHead";
constexpr const char* kEatState = "4_Eat_Animation";
constexpr float kFeedGain = 0.2f;

// Points into listFoods itself, so a change made through it lands in the stock; the pointer must
// not be kept across changes to the list. Unlike foods(), it also finds entries whose amount is 0.
FoodData* stockEntry(const std::string& name) {
    if (!UserData::Instance) return nullptr;
    auto& list = UserData::Instance->listFoods;
    auto it = std::find_if(list.begin(), list.end(), [&](const FoodData& f) { return f.name == name; });
    return it == list.end() ? nullptr : &*it;
}

} // namespace

// --- lifecycle -----------------------------------------------------------------------------

void EatingPanelScript::Start() {
    if (!Instance) {
        Instance = this;
        CharacterEvents::subscribe(this, CharacterEvents::Kind::FormShown, &EatingPanelScript::enableShop);
    }
    setCoinText();
    const std::pair<platform::Button*, void (EatingPanelScript::*)()> handlers[] = {
        {ShopButton, &EatingPanelScript::shopSetup},
        {Back, &EatingPanelScript::closeShop},
        {BonusCoinButton, &EatingPanelScript::bonusCoins},
        {NextFoodButton, &EatingPanelScript::nextFood},
        {PreviousFoodButton, &EatingPanelScript::previousFood}};
    for (const auto& [button, handler] : handlers)
        if (button) button->onClick.addListener(ifAlive(this, handler));
    if (CloseNotEnoughCoinsButton)
        CloseNotEnoughCoinsButton->onClick.addListener(
            ifAlive(this, [](EatingPanelScript& room) { setActive(room.NoEnoughCoinsPanel, false); }));
    if (weightSlider) weightSlider->gameObject().setActive(false);
    setSliderValue();
    setCurrentFoodUI();
}

// The meal check comes before the drag, so a meal begun by a drop in this frame is first checked
// here on the next Update.
void EatingPanelScript::Update() {
    endCutMeal(false);
    if (holding()) moveFoodItem();
}

void EatingPanelScript::OnDisable() {
    // Leaving the room ends the slider's wait, so it would stay up on the way back.
    if (weightSlider) weightSlider->gameObject().setActive(false);
    // The room change puts the pet back to idle over the eating clip.
    endCutMeal(true);
}

// Clears isEating when the eating clip can no longer do so itself. Leaving counts as a cut
// whatever is playing. Otherwise a running form change is waited out, and then a replaced pet, a
// missing animator or any state but kEatState ends the meal.
void EatingPanelScript::endCutMeal(bool leaving) {
    if (!CharacterScript::isEating) mealPet.reset(); // the clip ended the meal, or it never began
    if (!mealPet) return;
    const CharacterScript* pet = mealPet.get();
    // A form change plays over the meal too; the meal ends once the form is shown.
    const bool cut = leaving || (!CharacterScript::isTransforming &&
                                 (pet != CharacterScript::Instance.get() || !pet->CharacterAnimator ||
                                  pet->CharacterAnimator->currentStateName() != kEatState));
    if (!cut) return;
    CharacterScript::isEating = false;
    mealPet.reset();
}

// --- the current food ----------------------------------------------------------------------

std::vector<FoodData> EatingPanelScript::foods() {
    // Stock order is kept and used-up foods are left out, so an index here is not one into
    // listFoods: with amounts 2, 0 and 5, index 1 is the third entry.
    std::vector<FoodData> available;
    if (!UserData::Instance) return available;
    for (const FoodData& f : UserData::Instance->listFoods)
        if (f.amount > 0) available.push_back(f);
    return available;
}

std::shared_ptr<platform::Sprite> EatingPanelScript::pictureOf(const std::string& foodName) {
    return platform::SpriteLoader::load("Images/Foods/" + foodName);
}

// A food named "Null" counts as an empty hand, just like an empty name.
bool EatingPanelScript::holding() const {
    return holdingFood && !holdingFood->name.empty() && holdingFood->name != "Null";
}

void EatingPanelScript::setCurrentFoodUI() {
    const std::vector<FoodData> available = foods();
    const bool indexInRange =
        foodItemIndex >= 0 && static_cast<std::size_t>(foodItemIndex) < available.size();
    if (holding()) {
        // The stock entry may have changed since the pick-up; it is found again by name.
        const FoodData* entry = stockEntry(holdingFood->name);
        // If the stock no longer lists the food, the amount copied at the pick-up decides.
        const int amount = entry ? entry->amount : holdingFood->amount;
        if (amount > 0) {
            if (!available.empty() && indexInRange)
                showFood(available[static_cast<std::size_t>(foodItemIndex)]);
        } else if (!available.empty()) {
            // foodItemIndex is not moved here. Feeding the last unit of the second of two foods
            // leaves it at 1 with one food in the list; the next arrow press brings it to 0.
            showFood(available.front());
        } else {
            showShopPrompt();
        }
        return;
    }
    // An empty stock has no valid index, so it ends at the shop prompt too.
    if (indexInRange)
        showFood(available[static_cast<std::size_t>(foodItemIndex)]);
    else
        showShopPrompt();
}

void EatingPanelScript::showFood(const FoodData& food) {
    // Remembers which food the player sees; setCurrentFood refuses to pick up a different one.
    foodOnShow = food.name;
    if (foodItemImage) {
        foodItemImage->color = Color(1.0f, 1.0f, 1.0f, 1.0f);
        foodItemImage->sprite = pictureOf(food.name);
        if (GameObject* frame = foodItemImage->gameObject().parent())
            if (auto* frameImage = frame->getComponent<platform::Image>()) frameImage->sprite = emptySprite;
    }
    if (foodItemAmountText) foodItemAmountText->text = "x" + std::to_string(food.amount);
}

void EatingPanelScript::showShopPrompt() {
    foodOnShow.clear();
    if (foodItemImage) {
        // Alpha 0 hides the food's picture without deactivating its object, while the parent's
        // image shows the shop.
        foodItemImage->color = Color(1.0f, 1.0f, 1.0f, 0.0f);
        if (GameObject* frame = foodItemImage->gameObject().parent())
            if (auto* frameImage = frame->getComponent<platform::Image>()) frameImage->sprite = shopSprite;
    }
    if (foodItemAmountText) foodItemAmountText->text = "";
}

void EatingPanelScript::nextFood() {
    ++foodItemIndex;
    // The cast to int matters: with an empty stock, size() - 1 would wrap to a huge unsigned
    // number instead of giving -1. With three foods, index 2 goes to 3 and then back to 0.
    if (foodItemIndex > static_cast<int>(foods().size()) - 1) foodItemIndex = 0;
    setCurrentFoodUI();
}

void EatingPanelScript::previousFood() {
    --foodItemIndex;
    // An empty stock leaves the index at -1, which the range checks turn away and nextFood brings
    // back to 0.
    if (foodItemIndex < 0) foodItemIndex = static_cast<int>(foods().size()) - 1;
    setCurrentFoodUI();
}

void EatingPanelScript::setCurrentFood() {
    const std::vector<FoodData> available = foods();
    if (available.empty()) {
        shopSetup();
        return;
    }
    // An index that a used-up food left out of step with the picture (out of range, or naming
    // another food than the one on show) picks up nothing until the arrows mend it.
    if (foodItemIndex < 0 || static_cast<std::size_t>(foodItemIndex) >= available.size()) return;
    const FoodData& food = available[static_cast<std::size_t>(foodItemIndex)];
    if (food.name != foodOnShow) return;
    // Has to be a copy, since the list it comes from is gone when this method returns.
    holdingFood = food;
    holdingFoodSprite = pictureOf(holdingFood->name);
}

// --- the drag and the feeding --------------------------------------------------------------

void EatingPanelScript::moveFoodItem() {
    // One ray serves both purposes: its hit point places the food, and the object it hits decides
    // whether a release feeds the pet.
    const platform::Camera* camera = platform::Camera::main();
    if (!camera) return;
    const std::optional<platform::RaycastHit> hit = platform::Physics::raycast(
        camera->screenPointToRay(platform::Input::mousePosition()), platform::Physics::kInfinity, layer);
    if (!hit) return; // the food stays where it was last shown
    if (FoodItemTransform) {
        if (auto* sprite = FoodItemTransform->gameObject().getComponent<platform::SpriteRenderer>())
            sprite->sprite = holdingFoodSprite;
        // Only x and y follow the hit; z is kept, so the food stays at its own depth.
        FoodItemTransform->setPosition(
            platform::Vec3(hit->point.x, hit->point.y, FoodItemTransform->position().z));
        FoodItemTransform->gameObject().setActive(true);
    }
    if (!platform::Input::getMouseButtonUp(0)) return;
    dropHeldFood(hit->gameObject && hit->gameObject->tag == kHeadTag);
}

// Feeds without a drag, by the same path as a drop on the head. The check is needed because
// dropHeldFood reads holdingFood without testing it.
void EatingPanelScript::feedToHead() {
    if (holding()) dropHeldFood(true);
}

// Ends a drag, fed or not; a drop elsewhere takes nothing from the stock. The feeding, the refresh
// and the event all read holdingFood, so releaseFood must stay last.
void EatingPanelScript::dropHeldFood(bool onHead) {
    if (CharacterScript* pet = CharacterScript::Instance.get()) pet->displaySleepEyes(true);
    if (onHead && UserData::Instance) {
        UserData::UpdateUserData(ifAlive(this, &EatingPanelScript::feedHeldFood));
    }
    // While the food is still held, so that a used-up food gives way to the first one left.
    setCurrentFoodUI();
    // A drop while the slider is up keeps it up for the full time again.
    stopAllRoutines();
    startRoutine(hideEatingSlider());
    if (AdMgr::Instance) AdMgr::Instance->FireEvent("Eat_Count_" + holdingFood->name);
    releaseFood();
}

void EatingPanelScript::releaseFood() {
    holdingFoodSprite.reset();
    holdingFood.reset();
    setActive(FoodItemTransform, false);
}

void EatingPanelScript::feedHeldFood() {
    UserData& data = *UserData::Instance;
    const std::string& name = holdingFood->name;
    if (name == "poison") {
        // An angel (stage -1) first falls to the normal form, because setDemonStage counts no
        // drink below stage 0. The same drink then counts there, and as stage 0 needs just one,
        // the pet goes straight on to stage 1. Clearing the fairy count makes the way to the angel
        // form start over.
        if (data.demonStage <= 0) {
            data.demonStage = 0;
            data.numOfFairyDrank = 0;
        }
        setDemonStage();
    } else if (name == "fairy") {
        drinkFairy();
    } else if (name == "milk") {
        drinkMilk();
    } else {
        eatFood();
    }
    if (FoodData* entry = stockEntry(name)) entry->amount -= 1;
    // A full pet still eats: the feeding time moves, but neither satiety nor the quest does.
    const bool hungry = data.EatingProgress < 1.0f;
    // hungry is taken before raiseNeed can change the satiety, so the quest and the gain are
    // decided by the same value.
    if (hungry) data.completeQuest(Quest::FeedOnce);
    data.raiseNeed(Need::Satiety, hungry ? kFeedGain : 0.0f);
}

// Ordinary food adds one to the weight until kMaxWeight; at the limit the pet still eats, but the
// count and the slider stay put.
void EatingPanelScript::eatFood() {
    if (UserData::Instance && UserData::Instance->numOfFoodEaten < kMaxWeight) {
        UserData::Instance->numOfFoodEaten = UserData::addCount(UserData::Instance->numOfFoodEaten, 1);
        setSliderValue();
    }
    playEating();
}

// Milk works against eatFood, taking one off the weight but never going below 0.
void EatingPanelScript::drinkMilk() {
    if (UserData::Instance && UserData::Instance->numOfFoodEaten > 0) {
        UserData::Instance->numOfFoodEaten -= 1;
        setSliderValue();
    }
    playEating();
}

void EatingPanelScript::playEating() {
    if (AudioManager::Instance) AudioManager::Instance->Play("eat2", false, 1.0f);
    CharacterScript* pet = CharacterScript::Instance.get();
    if (pet) pet->setArmSize();
    CharacterScript::isEating = true;
    if (pet && pet->CharacterAnimator) pet->CharacterAnimator->play(kEatState);
    // Tells endCutMeal whose clip to watch; without it, an interrupted clip would leave isEating
    // set.
    mealPet = pet;
}

void EatingPanelScript::setSliderValue() {
    if (weightSlider && UserData::Instance)
        weightSlider->setValue(static_cast<float>(UserData::Instance->numOfFoodEaten));
}

platform::Routine EatingPanelScript::hideEatingSlider() {
    if (weightSlider) weightSlider->gameObject().setActive(true);
    co_await platform::WaitForSeconds(kSliderSeconds);
    // Tested again because the slider may have gone during the wait.
    if (weightSlider) weightSlider->gameObject().setActive(false);
}
