// The kitchen's shop: one row per food with its picture, name, price and the units owned,
// buying, the notice when the coins do not reach, and the free coins after a rewarded ad.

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

namespace {

// A missing label or a label without a Text is skipped, so a row template may leave out parts.
void setText(GameObject* label, const std::string& text) {
    if (label)
        if (auto* t = label->getComponent<platform::Text>()) t->text = text;
}

// The name as a player reads it on a row: the stock name with a capital.
std::string displayName(std::string name) {
    if (!name.empty() && name[0] >= 'a' && name[0] <= 'z') name[0] = static_cast<char>(name[0] - 'a' + 'A');
    return name;
}

std::string ownedText(int amount) { return "Owned: " + std::to_string(amount); }

} // namespace

void EatingPanelScript::setCoinText() {
    if (CoinText && UserData::Instance) CoinText->text = std::to_string(UserData::Instance->coin);
}

// The balance and the rows are filled in before the panel is activated, so it opens with the
// current stock.
void EatingPanelScript::shopSetup() {
    setCoinText();
    initShopContent();
    setActive(ShopPanel, true);
}

// Rebuilds the rows from the stock, one per entry and in stock order, including foods with nothing
// left. Without the parent, the template or the user data it leaves the shop as it was.
void EatingPanelScript::initShopContent() {
    if (!ShopContent || !ShopItem || !UserData::Instance) return;
    GameObject& content = ShopContent->gameObject();
    // Rows of an earlier opening that was never closed would double up.
    for (std::size_t i = 0; i < content.childCount(); ++i)
        platform::destroy(*content.child(i));
    const std::vector<FoodData>& list = UserData::Instance->listFoods;
    for (std::size_t i = 0; i < list.size(); ++i) {
        GameObject& row = platform::instantiate(*ShopItem, &content);
        // The stock index in the name is the key shopRow uses to find the row again. A template
        // named Row gives Row0, Row1 and so on.
        row.name = ShopItem->name + std::to_string(i);
        setText(row.child(2), std::to_string(list[i].cost));
        setText(row.find("Name"), displayName(list[i].name));
        setText(row.find("Owned"), ownedText(list[i].amount));
        if (GameObject* frame = row.child(0))
            if (GameObject* picture = frame->child(0))
                if (auto* image = picture->getComponent<platform::Image>())
                    image->sprite = pictureOf(list[i].name);
        if (auto* button = row.getComponent<platform::Button>()) {
            // Clearing first leaves the row with a single listener, so one press buys one unit.
            button->onClick.removeAllListeners();
            const int index = static_cast<int>(i);
            button->onClick.addListener(
                platform::ifAlive(this, [index](EatingPanelScript& room) { room.buyFood(index); }));
        }
    }
}

// An index outside the stock is ignored. A price equal to the balance passes: 30 coins buy a food
// that costs 30 and leave 0.
void EatingPanelScript::buyFood(int index) {
    if (!UserData::Instance || index < 0) return;
    const auto i = static_cast<std::size_t>(index);
    if (i >= UserData::Instance->listFoods.size()) return;
    if (UserData::Instance->coin < UserData::Instance->listFoods[i].cost) {
        setActive(NoEnoughCoinsPanel, true);
        return;
    }
    // The change holds a Ref instead of this, so coins and stock are updated even when the room
    // has gone. Just the two labels need the room.
    platform::Ref<EatingPanelScript> self(this);
    UserData::UpdateUserData([self, i] {
        UserData& data = *UserData::Instance;
        data.coin -= data.listFoods[i].cost;
        data.listFoods[i].amount = UserData::addCount(data.listFoods[i].amount, 1);
        if (!self) return;
        self->setCoinText();
        if (GameObject* row = self->shopRow(i))
            setText(row->find("Owned"), ownedText(data.listFoods[i].amount));
    });
    if (AudioManager::Instance) AudioManager::Instance->Play("Coin", false, 1.0f);
}

// Finds a row by the name initShopContent gave it, not by child position: while old rows wait to
// be removed, a new row 0 may sit behind them under the same name.
GameObject* EatingPanelScript::shopRow(std::size_t index) const {
    if (!ShopContent || !ShopItem) return nullptr;
    const std::string name = ShopItem->name + std::to_string(index);
    GameObject& content = ShopContent->gameObject();
    // Rows of an earlier opening may still wait for the end of the frame to go.
    for (std::size_t i = 0; i < content.childCount(); ++i)
        if (GameObject* row = content.child(i); row->name == name && !row->isDestroyPending()) return row;
    return nullptr;
}

void EatingPanelScript::closeShop() {
    setCoinText();
    setActive(ShopPanel, false);
    // The index counts only foods with something left, so a purchase can shift its meaning. With
    // foods 0 and 2 in stock, index 1 is food 2; after buying food 1 it would be food 1. It goes
    // back to the first before the picture is redrawn.
    foodItemIndex = 0;
    setCurrentFoodUI();
    if (ShopContent) {
        GameObject& content = ShopContent->gameObject();
        for (std::size_t i = 0; i < content.childCount(); ++i)
            platform::destroy(*content.child(i));
    }
}

// The coins are added inside the reward callback, not at the press. They are saved even when the
// room has gone meanwhile; the label is refreshed only if it is still there. The second callback
// is empty and changes nothing.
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
