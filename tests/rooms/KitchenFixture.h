#pragma once
// The real home scene opened in the kitchen, with helpers to feed the pet by dragging.

#include "support/HomeScene.h"

#include "ads/AdMgr.h"
#include "core/AudioManager.h"
#include "core/GameControllerScript.h"
#include "pet/CharacterScript.h"
#include "platform/audio/AudioSource.h"
#include "platform/render/Sprite.h"
#include "platform/services/AnalyticsClient.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "rooms/EatingPanelScript.h"

#include <algorithm>
#include <string>
#include <vector>

namespace kitchentest {

class KitchenTest : public ::testing::Test {
protected:
    testsupport::GameWorld world;
    testsupport::HomeScene home{world};

    void TearDown() override {
        UserData::Instance.reset();
        GameControllerScript::Instance.reset();
        CharacterScript::isEating = CharacterScript::isTransforming = false;
    }

    /// Starts from a record shaped by `tweak` and walks into the kitchen.
    void openKitchen(const std::function<void(UserData&)>& tweak = {}) {
        if (tweak) home.saveRecord(tweak);
        home.start();
        platform::AnalyticsClient::waitForStartupCheck();
        home.click("FoodBar");
        world.engine().step(); // the room's panel starts on its first frame
        ASSERT_TRUE(EatingPanelScript::Instance) << "the kitchen never started";
        platform::AnalyticsClient::takeRecentEvents();
    }

    EatingPanelScript& room() { return *EatingPanelScript::Instance; }

    /// Drags the food picture onto the pet's head and lets go there.
    void feed() { home.drag("foodItemImage", "HeadVolume"); }

    static int amountOf(const std::string& food) {
        for (const FoodData& f : UserData::Instance->listFoods)
            if (f.name == food) return f.amount;
        return -1;
    }
    static void setAmount(UserData& d, const std::string& food, int amount) {
        for (FoodData& f : d.listFoods)
            if (f.name == food) f.amount = amount;
    }

    /// The name of the food picture shown, "" for none.
    std::string shownFood() {
        const auto& sprite = room().foodItemImage->sprite;
        return sprite ? sprite->name() : "";
    }
    bool showsShopPrompt() {
        const platform::Image* frame =
            room().foodItemImage->gameObject().parent()->getComponent<platform::Image>();
        return frame->sprite == room().shopSprite && room().foodItemImage->color.a == 0.0f &&
               room().foodItemAmountText->text.empty();
    }

    static bool playing(const std::string& sound) {
        for (const AudioManager::Sound& s : AudioManager::Instance->sounds)
            if (s.name == sound) return s.source && s.source->isPlaying();
        return false;
    }
    static bool sent(const std::vector<std::string>& events, const std::string& name) {
        return std::find(events.begin(), events.end(), name) != events.end();
    }
};

} // namespace kitchentest
