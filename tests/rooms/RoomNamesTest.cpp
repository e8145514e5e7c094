// Scripts and tests reach the kitchen's and the bathroom's widgets by name: each field must
// point at an object named after it, and the first object of that name must be that one.

#include "BathroomFixture.h"
#include "rooms/KitchenFixture.h"

#include "platform/physics/ParticleSystem.h"
#include "platform/ui/Button.h"
#include "platform/ui/Slider.h"
#include "rooms/WaterButtonScript.h"
#include "rooms/WaterScript.h"

#include <utility>

namespace {

using platform::GameObject;

void expectNamedAfterFields(const std::vector<std::pair<const GameObject*, const char*>>& fields) {
    for (const auto& [object, name] : fields) {
        ASSERT_NE(object, nullptr) << name;
        EXPECT_EQ(object->name, name);
        EXPECT_EQ(platform::SceneManager::find(name), object) << name << " is the first object of its name";
    }
}

template <class T> const GameObject* of(const T* component) {
    return component ? &component->gameObject() : nullptr;
}

class KitchenNames : public kitchentest::KitchenTest {};

TEST_F(KitchenNames, FieldsPointAtObjectsNamedAfterThem) {
    openKitchen();
    const EatingPanelScript& k = room();
    expectNamedAfterFields({
        {k.ShopPanel, "ShopPanel"},
        {k.NoEnoughCoinsPanel, "NoEnoughCoinsPanel"},
        {of(k.ShopContent), "ShopContent"},
        {k.FoodItem, "FoodItem"},
        {of(k.ShopButton), "ShopButton"},
        {of(k.Back), "Back"},
        {of(k.PreviousFoodButton), "PreviousFoodButton"},
        {of(k.NextFoodButton), "NextFoodButton"},
        {of(k.BonusCoinButton), "BonusCoinButton"},
        {of(k.CloseNotEnoughCoinsButton), "CloseNotEnoughCoinsButton"},
        {of(k.foodItemImage), "foodItemImage"},
        {of(k.weightSlider), "weightSlider"},
        {of(k.foodItemAmountText), "foodItemAmountText"},
        {of(k.CoinText), "CoinText"},
        {of(k.FoodItemTransform), "FoodItemTransform"},
    });
    // The food item is the frame that carries the picture.
    EXPECT_EQ(k.foodItemImage->gameObject().parent(), k.FoodItem);
    ASSERT_NE(k.ShopItem, nullptr);
    EXPECT_EQ(k.ShopItem->name, "ShopItem");
}

class BathroomNames : public BathroomFixture {};

TEST_F(BathroomNames, FieldsPointAtObjectsNamedAfterThem) {
    openBathroom();
    const WashPanelScript& w = room();
    // The jet's marker registers when the jet first runs.
    pressOn("WatterButton");
    release();
    ASSERT_TRUE(WaterScript::Instance);
    const WaterScript& jet = *WaterScript::Instance;
    expectNamedAfterFields({
        {w.Soaps, "Soaps"},
        {w.Water, "Water"},
        {of(w.SoapButton), "SoapButton"},
        {of(w.WatterButton), "WatterButton"},
        {of(w.ToiletButton), "ToiletButton"},
        {of(jet.part), "part"},
    });
    EXPECT_EQ(&jet.gameObject(), w.Water);
    EXPECT_EQ(w.WatterButton->getComponent<WaterButtonScript>()->Water, w.Water);
    ASSERT_TRUE(w.SoapPrefab);
    EXPECT_EQ(w.SoapPrefab->name, "SoapPrefab");
}

} // namespace
