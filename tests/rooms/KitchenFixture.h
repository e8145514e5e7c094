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
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/WidgetWalker.h"
#include "rooms/EatingPanelScript.h"

#include <algorithm>
#include <string>
#include <vector>

namespace kitchentest {

// A widget as the renderer draws it: the alpha of its picture and its rect in canvas units.
struct Drawn {
    float alpha = 0.0f;
    platform::Rect rect;
};

inline Drawn drawn(const std::string& path) {
    const platform::GameObject& target = testsupport::HomeScene::object(path);
    const platform::Canvas* canvas = nullptr;
    for (const platform::GameObject* o = &target; o && !canvas; o = o->parent())
        canvas = o->getComponent<platform::Canvas>();
    Drawn result;
    if (!canvas) {
        ADD_FAILURE() << path << " is on no canvas";
        return result;
    }
    platform::WidgetWalker::walk(*canvas, [&](const platform::WidgetVisit& visit) {
        if (&visit.object != &target) return;
        float alpha = visit.alpha;
        if (const auto* image = target.getComponent<platform::Image>())
            alpha *= image->color.a * platform::Button::tintOf(*image).a;
        result = {alpha, visit.canvasRect};
    });
    return result;
}

inline bool inside(const platform::Rect& inner, const platform::Rect& outer) {
    return inner.min.x >= outer.min.x && inner.min.y >= outer.min.y && inner.max().x <= outer.max().x &&
           inner.max().y <= outer.max().y;
}

inline bool apart(const platform::Rect& a, const platform::Rect& b) {
    return a.max().x <= b.min.x || b.max().x <= a.min.x || a.max().y <= b.min.y || b.max().y <= a.min.y;
}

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
    /// The text of a label found by name or path.
    static std::string textOf(const std::string& path) {
        const platform::GameObject* o = platform::SceneManager::find(path);
        const auto* text = o ? o->getComponent<platform::Text>() : nullptr;
        return text ? text->text : "(no label " + path + ")";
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
