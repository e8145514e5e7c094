/*
 * Runs the watering and soaping gestures frame by frame, for as long as their static flags are
 * set. Each step casts one ray, from the pointer or, for a key, from a point circling the pet,
 * acts on what it hits and then tests for the release, which clears the flags and offers an
 * interstitial. keyGesture chooses both the aim and the release test, so it has to be right from
 * the moment a gesture starts. The toilet button disables the room's buttons, and the
 * ToiletFinished event enables them again.
 */
#include "rooms/WashPanelScript.h"

#include "ads/AdMgr.h"
#include "core/AudioManager.h"
#include "core/UserData.h"
#include "home/UIScript.h"
#include "pet/CharacterEvents.h"
#include "pet/CharacterScript.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/UiHelpers.h"

#include <cmath>
#include <string_view>

using platform::GameObject;
using platform::Input;

namespace {

constexpr float kWaterPerSecond = 0.01f;
constexpr float kSoapInterval = 0.1f;
constexpr float kSoapGrowStep = 0.1f;
// Tested before growing, so a bubble can pass it by less than one step: at 1.45 it still grows, to
// 1.55, and then stays.
constexpr float kSoapMaxScale = 1.5f;
constexpr const char* kWashHeadTag = "CharacterHead";
// The circle a key's aim draws round the pet: its radius as a share of the pet's height, and its pace.
constexpr float kKeyAimRadius = 0.15f;
constexpr float kKeyAimTurnsPerSecond = 0.5f;

bool nameHas(const GameObject* o, std::string_view part) {
    return o && o->name.find(part) != std::string::npos;
}

// A key has no finger: the aim circles the pet's body, between its feet and its head, so the jet
// or the soap goes all over it.
std::optional<platform::Vec2> keyAim(const platform::Camera& camera) {
    const CharacterScript* pet = CharacterScript::Instance.get();
    if (!pet) return std::nullopt;
    const GameObject* head = nullptr;
    // The head is found by its tag among the pet's colliders. Without one there is no top to
    // measure to, so no aim is given.
    for (const auto* volume : pet->gameObject().getComponentsInChildren<platform::Collider>())
        if (volume->gameObject().tag == kWashHeadTag) head = &volume->gameObject();
    const std::optional<platform::Vec2> top =
        head ? platform::UiHelpers::screenCentreOf(*head) : std::nullopt;
    if (!top) return std::nullopt;
    const platform::Vec3 feet = camera.worldToScreenPoint(pet->transform().position());
    const platform::Vec2 bottom(feet.x, feet.y);
    const float turn = platform::Time::time() * kKeyAimTurnsPerSecond * 2.0f * glm::pi<float>();
    const float radius = kKeyAimRadius * glm::length(*top - bottom);
    // With head and feet 400 pixels apart on screen the radius is 60, centred halfway between
    // them. At half a turn a second the aim comes full circle every two seconds.
    return (*top + bottom) * 0.5f + radius * platform::Vec2(std::cos(turn), std::sin(turn));
}

void offerWashInterstitial() {
    if (AdMgr::Instance) AdMgr::Instance->OnInterstitialView([] {});
}

void setInteractable(platform::Button* button, bool status) {
    if (button) button->interactable = status;
}

} // namespace

void WashPanelScript::Start() {
    // A room that finds another one registered skips these subscriptions, so the shared events
    // reach one room; its own toilet button is still wired below.
    if (!Instance) {
        Instance = this;
        CharacterEvents::subscribe(this, CharacterEvents::Kind::ToiletFinished,
                                   [](WashPanelScript& room) { room.displayButtons(true); });
        if (UIScript::Instance)
            UIScript::Instance->onRoomReset.addListener(platform::ifAlive(this, &WashPanelScript::clearSoap));
    }
    if (ToiletButton) ToiletButton->onClick.addListener(platform::ifAlive(this, &WashPanelScript::onToilet));
}

void WashPanelScript::Update() {
    if (isWatering) watering();
    if (isSoaping) spawnSoap();
}

std::optional<platform::RaycastHit> WashPanelScript::pointerRay() const {
    const platform::Camera* camera = platform::Camera::main();
    if (!camera) return std::nullopt;
    platform::Vec2 at = Input::mousePosition();
    if (keyGesture) {
        const std::optional<platform::Vec2> aim = keyAim(*camera);
        // An empty aim counts as a miss: the steps leave the pet alone but still test for the
        // key's release.
        if (!aim) return std::nullopt;
        at = *aim;
    }
    return platform::Physics::raycast(camera->screenPointToRay(at), platform::Physics::kInfinity, layer);
}

bool WashPanelScript::gestureHeld() {
    if (!keyGesture) return Input::getMouseButton(0);
    const platform::EventSystem* events = platform::EventSystem::find();
    return events && events->focus().keyPressHeld();
}

bool WashPanelScript::gestureEnded() {
    if (!keyGesture) return Input::getMouseButtonUp(0);
    const platform::EventSystem* events = platform::EventSystem::find();
    // For a key this holds in every frame the key is up, not just the one it goes up in. With no
    // event system the gesture ends at once instead of running on.
    return !events || !events->focus().keyPressHeld();
}

void WashPanelScript::watering() {
    const std::optional<platform::RaycastHit> hit = pointerRay();
    if (hit && gestureHeld()) {
        if (Water) {
            platform::Transform& jet = Water->transform();
            // Only x and y follow the hit; the jet keeps its own depth.
            jet.setPosition(platform::Vec3(hit->point.x, hit->point.y, jet.position().z));
        }
        // Scaled by the frame time, so ten seconds on the pet ask for a rise of 0.1 at any frame
        // rate.
        if (UserData::Instance) {
            const float dt = platform::Time::deltaTime();
            UserData::UpdateUserData(
                [dt] { UserData::Instance->raiseNeed(Need::Cleanliness, kWaterPerSecond * dt); });
        }
        // The spots go as the jet cleans, not only at the next room.
        if (CharacterScript* pet = CharacterScript::Instance.get()) pet->checkWashProgress();
    }
    // keyGesture may be reset only after this test has read it; cleared earlier, a key's release
    // would be looked for on the mouse button.
    if (!gestureEnded()) return;
    setActive(Water, false);
    isWatering = false;
    keyGesture = false;
    if (AudioManager::Instance) AudioManager::Instance->Stop("shower");
    offerWashInterstitial();
}

void WashPanelScript::spawnSoap() {
    const std::optional<platform::RaycastHit> hit = pointerRay();
    // A release over nothing leaves the gesture on: the next touch on the pet goes on soaping.
    if (!hit && !keyGesture) return;
    if (hit && gestureHeld()) {
        const float now = platform::Time::time();
        // After a bubble at 2.0 s the next one needs a time above 2.1 s, which keeps a drag from
        // spawning one in every frame.
        if (nameHas(hit->gameObject, "CharacterPart") && now > lastSoapSpawnTime + kSoapInterval &&
            SoapPrefab && Soaps) {
            GameObject& bubble = platform::instantiate(*SoapPrefab, Soaps);
            bubble.transform().setPosition(hit->point);
            lastSoapSpawnTime = now;
        }
        if (nameHas(hit->gameObject, "Soap")) {
            platform::Transform& t = hit->gameObject->transform();
            if (t.localScale().y < kSoapMaxScale)
                t.setLocalScale(t.localScale() + platform::Vec3(kSoapGrowStep));
        }
    }
    // A key gesture gets here even on a miss, so letting go while the aim is off the pet still
    // ends it.
    if (!gestureEnded()) return;
    isSoaping = false;
    keyGesture = false;
    offerWashInterstitial();
}

void WashPanelScript::clearSoap() {
    if (!Soaps) return;
    // The rising index needs destroy to leave the child list as it is until the loop is done; if
    // children left at once, it would step over their neighbours.
    for (std::size_t i = 0; i < Soaps->childCount(); ++i)
        platform::destroy(*Soaps->child(i));
}

void WashPanelScript::displayButtons(bool status) {
    setInteractable(SoapButton, status);
    setInteractable(WatterButton, status);
    setInteractable(ToiletButton, status);
}

void WashPanelScript::onToilet() {
    clearSoap();
    if (CharacterScript* pet = CharacterScript::Instance.get()) pet->displaySleepEyes(true);
    if (UIScript::Instance) UIScript::Instance->SetButtonsStatus(false);
    CharacterScript::isToilet = true;
    displayButtons(false);
    if (UserData::Instance)
        UserData::UpdateUserData([] { UserData::Instance->completeQuest(Quest::WcOnce); });
    if (AdMgr::Instance) AdMgr::Instance->FireEvent("WC_Count");
}
