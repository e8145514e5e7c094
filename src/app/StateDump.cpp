/*
 * Turns the live scene, the player's record and a few global flags into single lines of JSON, and
 * finds where an object sits on the screen. The two object queries send what they find through the
 * same bounds test, so they agree on what counts as on screen. In the dump, a missing singleton
 * shows as null, false or an empty list rather than as an error.
 */
#include "app/StateDump.h"

#include "core/AudioManager.h"
#include "core/UserData.h"
#include "core/UserDataJson.h"
#include "home/RoomsScript.h"
#include "pet/CharacterAnimatorScript.h"
#include "pet/CharacterScript.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/services/AnalyticsClient.h"
#include "platform/services/AppInfo.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiHelpers.h"
#include "rooms/SpeakerScript.h"

#include <nlohmann/json.hpp>

using nlohmann::ordered_json;

std::string StateDump::dump() {
    ordered_json j;
    j["frame"] = platform::Time::frameCount();
    j["time"] = platform::Time::timeAsDouble();
    platform::Scene* scene = platform::SceneManager::activeScene();
    j["scene"] = scene ? ordered_json(scene->name()) : ordered_json(nullptr);
    // The record is serialised to text and parsed back so that it nests as an object; assigning
    // the text itself would give one quoted string.
    j["user"] = UserData::Instance ? ordered_json::parse(UserDataJson::serialise(*UserData::Instance))
                                   : ordered_json(nullptr);
    j["roomIndex"] = RoomsScript::roomIndex;
    // A braced list whose items are all pairs starting with a string becomes a JSON object, so
    // each pair here is a key and its value.
    j["flags"] = {{"isSleeping", UserData::Instance && UserData::Instance->isSleeping},
                  {"isMoving", CharacterAnimatorScript::isMoving},
                  {"isToilet", CharacterScript::isToilet},
                  {"isTransforming", CharacterScript::isTransforming},
                  {"isEating", CharacterScript::isEating},
                  {"isLooking", CharacterScript::isLooking}};
    // Starting from an explicit array makes silence print as [] and not as null.
    ordered_json playing = ordered_json::array();
    if (AudioManager::Instance) {
        for (const AudioManager::Sound& s : AudioManager::Instance->sounds)
            if (s.source && s.source->isPlaying()) playing.push_back(s.name);
    }
    j["playing"] = playing;
    j["events"] = platform::AnalyticsClient::takeRecentEvents();
    j["opened"] = platform::AppInfo::takeRecentlyOpened();
    const CharacterScript* pet = CharacterScript::Instance.get();
    j["petState"] = pet && pet->CharacterAnimator ? ordered_json(pet->CharacterAnimator->currentStateName())
                                                  : ordered_json(nullptr);
    static constexpr const char* kTalkStates[] = {"Idle", "Listening", "Talking"};
    // The state's number indexes kTalkStates, so the names must follow the enumerators' order and
    // cover them all; a further state would read past the array.
    j["talkBack"] = SpeakerScript::Instance
                        ? ordered_json(kTalkStates[static_cast<int>(SpeakerScript::Instance->playerState())])
                        : ordered_json(nullptr);
    return j.dump();
}

std::optional<std::string> StateDump::inspect(const std::string& nameOrPath) {
    platform::GameObject* o = platform::SceneManager::find(nameOrPath, false);
    if (!o) return std::nullopt;
    ordered_json j;
    j["name"] = o->name;
    j["active"] = o->activeInHierarchy();
    auto* button = o->getComponent<platform::Button>();
    j["interactable"] = button ? ordered_json(button->interactable) : ordered_json(nullptr);
    auto* text = o->getComponent<platform::Text>();
    // The object's own text wins; a text found among its children is only the fallback.
    if (!text) text = o->getComponentInChildren<platform::Text>(true);
    j["text"] = text ? ordered_json(text->text) : ordered_json(nullptr);
    auto* image = o->getComponent<platform::Image>();
    j["fill"] = image ? ordered_json(image->fillAmount()) : ordered_json(nullptr);
    platform::Vec3 p = o->transform().position();
    // Plain numbers in braces make a JSON array, here [x, y, z].
    j["position"] = {p.x, p.y, p.z};
    std::optional<platform::Vec2> screen = onScreen(*o);
    if (screen) {
        // Only the printed point is converted to reference pixels; screenCentreOf returns the
        // screen point as it is.
        const platform::Vec2 r = platform::UiHelpers::screenToReference(*screen);
        j["screen"] = {r.x, r.y};
    } else {
        j["screen"] = nullptr;
    }
    return j.dump();
}

std::optional<platform::Vec2> StateDump::screenCentreOf(const std::string& nameOrPath) {
    platform::GameObject* o = platform::SceneManager::find(nameOrPath, true);
    if (!o) return std::nullopt;
    return onScreen(*o);
}

std::optional<platform::Vec2> StateDump::onScreen(const platform::GameObject& object) {
    std::optional<platform::Vec2> p = platform::UiHelpers::screenCentreOf(object);
    if (!p) return std::nullopt;
    const auto w = static_cast<float>(platform::Screen::width());
    const auto h = static_cast<float>(platform::Screen::height());
    // The edges count as on screen: at a width of 800, x = 800 passes and x = 800.5 gives nullopt.
    if (p->x < 0.0f || p->y < 0.0f || p->x > w || p->y > h) return std::nullopt;
    return p;
}
