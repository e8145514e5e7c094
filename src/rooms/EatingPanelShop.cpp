// The kitchen's shop: one row per food with its picture and price, buying, the notice when
// the coins do not reach, and the free coins after a rewarded ad.

#include "rooms/EatingPanelScript.h"

#include "ads/AdMgr.h"
#include "core/AudioManager.h"
#include "core/UserData.h"
#include "pet/CharacterScript.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

using platform::GameObject;

void EatingPanelScript::setCoinText() {
    if (CoinText && UserData::Instance) CoinText->text = std::to_string(UserData::Instance->coin);
}

void EatingPanelScript::shopSetup() {
    setCoinText();
    initShopContent();
    if (ShopPanel) ShopPanel->setActive(true);
}

void EatingPanelScript::initShopContent() {
    if (!ShopContent || !ShopItem || !UserData::Instance) return;
    GameObject& content = ShopContent->gameObject();
    // Rows of an earlier opening that was never closed would double up.
    for (std::size_t i = 0; i < content.childCount(); ++i)
        platform::destroy(*content.child(i));
    platform::Ref<EatingPanelScript> self(this);
    const std::vector<FoodData>& list = UserData::Instance->listFoods;
    for (std::size_t i = 0; i < list.size(); ++i) {
        GameObject& row = platform::instantiate(*ShopItem, &content);
        row.name = ShopItem->name + std::to_string(i);
        if (GameObject* price = row.child(2))
            if (auto* text = price->getComponent<platform::Text>()) text->text = std::to_string(list[i].cost);
        if (GameObject* frame = row.child(0))
            if (GameObject* picture = frame->child(0))
                if (auto* image = picture->getComponent<platform::Image>())
                    image->sprite = pictureOf(list[i].name);
        if (auto* button = row.getComponent<platform::Button>()) {
            button->onClick.removeAllListeners();
            const int index = static_cast<int>(i);
            button->onClick.addListener([self, index] {
                if (self) self->buyFood(index);
            });
        }
    }
}

void EatingPanelScript::buyFood(int index) {
    if (!UserData::Instance || index < 0) return;
    const auto i = static_cast<std::size_t>(index);
    if (i >= UserData::Instance->listFoods.size()) return;
    if (UserData::Instance->coin < UserData::Instance->listFoods[i].cost) {
        if (NoEnoughCoinsPanel) NoEnoughCoinsPanel->setActive(true);
        return;
    }
    platform::Ref<EatingPanelScript> self(this);
    UserData::UpdateUserData([self, i] {
        UserData& data = *UserData::Instance;
        data.coin -= data.listFoods[i].cost;
        data.listFoods[i].amount = UserData::addCount(data.listFoods[i].amount, 1);
        if (self) self->setCoinText();
    });
    if (AudioManager::Instance) AudioManager::Instance->Play("Coin", false, 1.0f);
}

void EatingPanelScript::closeShop() {
    setCoinText();
    if (ShopPanel) ShopPanel->setActive(false);
    foodItemIndex = 0;
    setCurrentFoodUI();
    if (ShopContent) {
        GameObject& content = ShopContent->gameObject();
        for (std::size_t i = 0; i < content.childCount(); ++i)
            platform::destroy(*content.child(i));
    }
}

void EatingPanelScript::bonusCoins() {
    if (!AdMgr::Instance) return;
    platform::Ref<EatingPanelScript> self(this);
    AdMgr::Instance->OnRewardView(
        [self] {
            if (UserData::Instance)
                UserData::UpdateUserData([] {
                    UserData::Instance->coin = UserData::addCount(UserData::Instance->coin, kBonusCoins);
                });
            if (self) self->setCoinText();
        },
        [] {});
}

void EatingPanelScript::enableShop() {
    if (ShopButton) ShopButton->interactable = true;
}
