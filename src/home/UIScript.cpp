/*
 * Runs the home scene's display from the saved record. Awake registers the HUD and its pet events,
 * Start fills the screen and binds the buttons, and Update moves the bars and the two sliding
 * panels frame by frame. Need bars and arrows both go through changeRoom, which swaps the panels
 * around the room change and then refreshes the bars and the pet. The skin button counts unlock
 * steps first and switches skins once the count is full. Handlers only set a flag and a time for
 * the sliding panels; the display methods do the moving.
 */
#include "home/UIScript.h"

#include "ads/AdMgr.h"
#include "core/AudioManager.h"
#include "core/GameControllerScript.h"
#include "core/UserData.h"
#include "home/RoomsScript.h"
#include "pet/CharacterAnimatorScript.h"
#include "pet/CharacterEvents.h"
#include "pet/CharacterScript.h"
#include "platform/animation/Animator.h"
#include "platform/clock/Clock.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/storage/SyncCheckpoint.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

#include <algorithm>
#include <iterator>

using platform::GameObject;
using platform::ifAlive;

namespace {

// Each bar field with the name its scene object carries, in need order.
struct NeedBarField {
    // A pointer to member, so one constant table serves any UIScript object through this->*.
    platform::Image* UIScript::*field;
    const char* name;
};

constexpr NeedBarField kNeedBars[] = {{&UIScript::gameProgress, "gameProgress"},
                                      {&UIScript::eatingProgress, "eatingProgress"},
                                      {&UIScript::washProgress, "washProgress"},
                                      {&UIScript::sleepProgress, "sleepProgress"},
                                      {&UIScript::exrciseProgress, "exrciseProgress"}};
// needBar and needBarName index the table by need. The check covers the number of rows only; their
// order has to be kept by hand.
static_assert(std::size(kNeedBars) == kAllNeeds.size(), "one bar per need, in need order");

// Null when the parent, the skin or its script is absent, so callers test the result.
CharacterScript* skinScript(GameObject* characters, int index) {
    GameObject* skin = characters ? characters->child(static_cast<std::size_t>(index)) : nullptr;
    return skin ? skin->getComponent<CharacterScript>() : nullptr;
}

void tint(platform::RectTransform* slider, int index, platform::Color color) {
    if (!slider) return;
    if (GameObject* picture = slider->gameObject().child(static_cast<std::size_t>(index)))
        if (auto* image = picture->getComponent<platform::Image>()) image->color = color;
}

constexpr platform::Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};
constexpr platform::Color kShaded{0.0f, 0.0f, 0.0f, 0.8f};

} // namespace

void UIScript::Awake() {
    // A second HUD stops here and does not subscribe, so Busy and Free reach only the registered
    // one.
    if (Instance) return;
    Instance = this;
    // In Awake: a pet's first frame may already announce its form.
    CharacterEvents::subscribe(this, CharacterEvents::Kind::Busy,
                               [](UIScript& ui) { ui.SetButtonsStatus(false); });
    CharacterEvents::subscribe(this, CharacterEvents::Kind::Free,
                               [](UIScript& ui) { ui.SetButtonsStatus(true); });
}

void UIScript::Start() {
    // The controller of the loading scene loads the record; without it there is nothing to show.
    if (!UserData::Instance) return;
    // Copies: the saves below replace the record.
    const UserData data = *UserData::Instance;
    // openRateUs counts its three minutes from this time, so it must be set before the call
    // further down.
    startCount = platform::Clock::localNow();
    if (data.isSleeping) {
        showPanel(0, false);
        // RoomsScript::Awake has already chosen the sleep room, so its index gives the panel to
        // show.
        showPanel(RoomsScript::roomIndex, true);
    } else {
        showPanel(0, true);
    }
    if (Progresses) {
        for (std::size_t i = 0; i < Progresses->childCount(); ++i) {
            const int index = static_cast<int>(i);
            // The index is captured by value because the loop variable is gone by the time of a
            // click.
            if (auto* bar = Progresses->child(i)->getComponent<platform::Button>())
                bar->onClick.addListener(ifAlive(this, [index](UIScript& ui) { ui.onNeedBar(index); }));
        }
    }
    if (NextRoomButton) NextRoomButton->onClick.addListener(ifAlive(this, &UIScript::onNextRoom));
    if (PreviousRoomButton) PreviousRoomButton->onClick.addListener(ifAlive(this, &UIScript::onPreviousRoom));
    if (Characters) setActive(Characters->child(static_cast<std::size_t>(data.characterIndex)), true);
    // The counter is visible while steps remain: at 2 of 3 it shows, at 3 of 3 it is hidden.
    if (ChangeCharacterText)
        ChangeCharacterText->gameObject().setActive(data.changeCharacterCount < maxChangeCharacterCount);
    if (ChangeCharacterButton)
        ChangeCharacterButton->onClick.addListener(ifAlive(this, &UIScript::onChangeCharacter));
    setCharacterFaceImagePosition();
    characterSetUp();
    updateCounterText();
    showGuideTextPanel = false;
    if (GuideButton) GuideButton->onClick.addListener(ifAlive(this, &UIScript::onGuide));
    if (DailyQuestButton)
        DailyQuestButton->onClick.addListener(
            ifAlive(this, [](UIScript& ui) { setActive(ui.DailyPanel, true); }));
    // Jumps to the recorded values, so the bars do not climb from their scene values on entry.
    SetFillAmount();
    // The badge too, so the first drawn frame already shows a reward waiting.
    checkDailyStatus();
    openRateUs();
    if (AdMgr::Instance) AdMgr::Instance->ShowAdIfReady([] {});
}

void UIScript::Update() {
    checkDailyStatus();
    if (UserData::Instance) {
        const float dt = platform::Time::deltaTime();
        for (Need need : kAllNeeds) {
            platform::Image* bar = needBar(need);
            // A bar climbs by 1.0 per second, so 0.4 to 0.7 takes about 0.3 seconds, and the last
            // step may pass the need slightly. It does not sink here; a fallen need shows at the
            // next SetFillAmount.
            if (bar && bar->fillAmount() < UserData::Instance->need(need))
                bar->setFillAmount(bar->fillAmount() + dt);
        }
    }
    displayCharacterSlider();
    displayGuideTextPanel();
}

void UIScript::checkDailyStatus() {
    if (!DailyQuestButton || !UserData::Instance) return;
    bool waiting = false;
    for (const DailyQuestData& q : UserData::Instance->listDailyQuest)
        waiting = waiting || (q.isCompleted && !q.rewardReceived);
    setActive(DailyQuestButton->gameObject().child(1), waiting);
}

void UIScript::SetButtonsStatus(bool status) {
    // DailyQuestButton is not in this list, so a busy pet does not block the daily panel.
    for (platform::Button* b : {NextRoomButton, PreviousRoomButton, ChangeCharacterButton, GuideButton})
        if (b) b->interactable = status;
    if (!Progresses) return;
    for (std::size_t i = 0; i < Progresses->childCount(); ++i)
        if (auto* b = Progresses->child(i)->getComponent<platform::Button>()) b->interactable = status;
}

void UIScript::SetFillAmount() {
    if (!UserData::Instance) return;
    for (Need need : kAllNeeds)
        if (platform::Image* bar = needBar(need)) bar->setFillAmount(UserData::Instance->need(need));
}

// Returns a reference to the field itself, so a caller can also assign the bar through it.
platform::Image*& UIScript::needBar(Need need) { return this->*kNeedBars[indexOf(need)].field; }

const char* UIScript::needBarName(Need need) { return kNeedBars[indexOf(need)].name; }

void UIScript::RoomReset() {
    CharacterAnimatorScript::isMoving = false;
    // Without a current pet the pose steps are skipped, but the dance sound, the guide flag and
    // the listeners are still handled.
    if (CharacterScript* pet = CharacterScript::Instance.get()) {
        pet->resetEyes();
        pet->checkWashProgress();
        if (pet->CharacterAnimator) pet->CharacterAnimator->play("1_ldle_Animation");
        pet->setLiftStatus(false);
    }
    if (AudioManager::Instance) AudioManager::Instance->Stop("Dance");
    showGuideTextPanel = false;
    // Comes last so that listeners find the pet already reset.
    onRoomReset.invoke();
}

void UIScript::showPanel(int room, bool shown) {
    if (Panels) setActive(Panels->child(static_cast<std::size_t>(room)), shown);
}

void UIScript::changeRoom(const std::function<void(RoomsScript&)>& change, bool fromArrows) {
    if (!RoomsScript::Instance) return;
    // The change moves roomIndex, so the old panel is hidden before it and the new one shown after
    // it. With five rooms, the next arrow in room 4 hides panel 4, sets the index to 0 and shows
    // panel 0.
    showPanel(RoomsScript::roomIndex, false);
    change(*RoomsScript::Instance);
    showPanel(RoomsScript::roomIndex, true);
    // The time check comes before SetFillAmount so that the bars show the needs after the decay.
    if (GameControllerScript::Instance) GameControllerScript::Instance->checkTime();
    platform::SyncCheckpoint::requestNow();
    SetFillAmount();
    RoomReset();
    // Need bars stop here; only the arrows go on to the prompt and the ad.
    if (!fromArrows) return;
    openRateUs();
    if (AdMgr::Instance) AdMgr::Instance->ShowAdIfReady([] {});
}

void UIScript::onNeedBar(int index) {
    // Bar order and room order must agree: sleepProgress is bar 3 and opens room 3, which is
    // kSleepRoom.
    changeRoom([index](RoomsScript& rooms) { rooms.goToRoom(index); }, false);
}

void UIScript::onNextRoom() {
    changeRoom([](RoomsScript& rooms) { rooms.nextRoom(); }, true);
}

void UIScript::onPreviousRoom() {
    changeRoom([](RoomsScript& rooms) { rooms.previousRoom(); }, true);
}

void UIScript::openRateUs() {
    if (!UserData::Instance || UserData::Instance->appRated) return;
    // Tested only at Start and on arrow moves, so the prompt comes with the first arrow move after
    // the three minutes, not at the moment they end.
    if (platform::Clock::localNow() > startCount + platform::TimeSpan::fromMinutes(3))
        setActive(rateUs, true);
}

void UIScript::setCharacterFaceImagePosition() {
    if (!characterFaceImage || !UserData::Instance) return;
    // While steps remain, the picture is smaller and raised by 28 to go with the counter; once the
    // count is full it is 100 by 100 and centred.
    if (UserData::Instance->changeCharacterCount < maxChangeCharacterCount) {
        characterFaceImage->sizeDelta = platform::Vec2(60.0f, 60.0f);
        characterFaceImage->anchoredPosition = platform::Vec2(0.0f, 28.0f);
    } else {
        characterFaceImage->sizeDelta = platform::Vec2(100.0f, 100.0f);
        characterFaceImage->anchoredPosition = platform::Vec2(0.0f, 0.0f);
    }
}

void UIScript::updateCounterText() {
    if (ChangeCharacterText && UserData::Instance)
        ChangeCharacterText->text = std::to_string(UserData::Instance->changeCharacterCount) + "/" +
                                    std::to_string(maxChangeCharacterCount);
}

void UIScript::onChangeCharacter() {
    setCharacterFaceImagePosition();
    showGuideTextPanel = false;
    if (!UserData::Instance) return;
    // With a maximum of 3, counts 0 to 2 ask for a reward view and leave the switch to
    // onUnlockStep. From 3 on, each press switches the skin directly.
    if (UserData::Instance->changeCharacterCount < maxChangeCharacterCount) {
        if (AdMgr::Instance) AdMgr::Instance->OnRewardView(ifAlive(this, &UIScript::onUnlockStep), [] {});
        return;
    }
    if (ChangeCharacterText) ChangeCharacterText->gameObject().setActive(false);
    changeCharacter();
    showCharactersSlider();
    if (AdMgr::Instance) AdMgr::Instance->OnInterstitialView([] {});
}

// Adds one unlock step, saves it and shows the strip. The step that fills the count also makes the
// first switch.
void UIScript::onUnlockStep() {
    if (AdMgr::Instance) AdMgr::Instance->FireEvent("Reward_Skin_Show");
    // The counter text is updated inside the change, right after the new count is written.
    UserData::UpdateUserData([this] {
        UserData::Instance->changeCharacterCount =
            UserData::addCount(UserData::Instance->changeCharacterCount, 1);
        updateCounterText();
    });
    showCharactersSlider();
    // Equality lets the unlock run on the step from 2 to 3; after that onChangeCharacter no longer
    // asks for steps.
    if (UserData::Instance->changeCharacterCount == maxChangeCharacterCount) {
        setCharacterFaceImagePosition();
        if (AdMgr::Instance) AdMgr::Instance->FireEvent("Reward_Skin_Complete");
        if (ChangeCharacterText) ChangeCharacterText->gameObject().setActive(false);
        changeCharacter();
        // Called again because the switch changed which picture is bright; it also restarts the
        // strip's two seconds.
        showCharactersSlider();
        if (AdMgr::Instance) AdMgr::Instance->OnInterstitialView([] {});
    }
}

// Needs a loaded record, which both callers make sure of. Everything done to the old skin must
// come before the index flips, because the index is the only note of which skin that is.
void UIScript::changeCharacter() {
    UserData& data = *UserData::Instance;
    if (CharacterScript* old = skinScript(Characters, data.characterIndex)) old->setEnabled(false);
    if (Characters) setActive(Characters->child(static_cast<std::size_t>(data.characterIndex)), false);
    tint(characterSlider, data.characterIndex, kShaded);
    // Toggles between exactly two skins: 0 becomes 1, and anything else becomes 0.
    data.characterIndex = data.characterIndex == 0 ? 1 : 0;
    if (AdMgr::Instance) AdMgr::Instance->FireEvent(data.characterIndex == 0 ? "Play_Pug" : "Play_Shiba");
    tint(characterSlider, data.characterIndex, kWhite);
    characterSetUp();
    // The index was written straight into the record, so this call is what saves it.
    UserData::UpdateUserData();
}

void UIScript::characterSetUp() {
    if (!UserData::Instance || !Characters) return;
    const int index = UserData::Instance->characterIndex;
    // The room holds a variant per skin, so it has to follow the new index too.
    if (RoomsScript::Instance) RoomsScript::Instance->showCharacterRoom();
    GameObject* skin = Characters->child(static_cast<std::size_t>(index));
    // With no skin or no script on it, the previous pet stays registered.
    if (!skin) return;
    skin->setActive(true);
    CharacterScript* pet = skin->getComponent<CharacterScript>();
    if (!pet) return;
    pet->setEnabled(true);
    if (GameObject* model = skin->child(0))
        if (auto* animator = model->getComponent<platform::Animator>()) animator->play("1_ldle_Animation");
    // From here on RoomReset and other users of the instance act on this skin.
    CharacterScript::Instance = pet;
    pet->setArmSize();
    pet->SetDemonStage(UserData::Instance->demonStage);
    pet->displaySleepEyes(true);
    pet->checkWashProgress();
}

void UIScript::showCharactersSlider() {
    // Each call restarts the two seconds, so repeated presses keep the strip open.
    lastShowCharacterSliderTime = platform::Time::time();
    showCharacterSlider = true;
    if (!UserData::Instance) return;
    const int index = UserData::Instance->characterIndex;
    tint(characterSlider, index, kWhite);
    tint(characterSlider, index == 0 ? 1 : 0, kShaded);
}

// Grows or shrinks the strip by 450 units per second, so reaching 300 takes about 0.67 seconds.
// The two pictures switch on at heights 150 and 250 and go off in reverse order.
void UIScript::displayCharacterSlider() {
    if (!characterSlider) return;
    const float dt = platform::Time::deltaTime();
    float& h = characterSlider->sizeDelta.y;
    GameObject& strip = characterSlider->gameObject();
    if (showCharacterSlider) {
        if (h < 300.0f) h += 450.0f * dt;
        if (h > 150.0f) setActive(strip.child(0), true);
        if (h > 250.0f) setActive(strip.child(1), true);
        // The two seconds run from the request and include the opening, which leaves about 1.3
        // seconds at full height.
        if (platform::Time::time() > lastShowCharacterSliderTime + 2.0f) showCharacterSlider = false;
    } else if (h > 0.0f) {
        // Clamped so that the last step ends at exactly zero instead of a negative height.
        h = std::max(0.0f, h - 450.0f * dt);
        if (h < 150.0f) setActive(strip.child(0), false);
        if (h < 250.0f) setActive(strip.child(1), false);
    }
}

// A toggle: a press while the panel is open only closes it, with no ad request.
void UIScript::onGuide() {
    if (showGuideTextPanel) {
        showGuideTextPanel = false;
        return;
    }
    // Wrapped in ifAlive because the ad may call it after this HUD is gone.
    auto open = ifAlive(this, [](UIScript& ui) {
        ui.showGuideTextPanel = true;
        ui.lastShowGuideTextPanel = platform::Time::time();
    });
    if (AdMgr::Instance) AdMgr::Instance->OnInterstitialView(open);
    // Opens the panel without waiting for the ad; if the ad calls the function later, the 15
    // seconds start again.
    open();
}

void UIScript::displayGuideTextPanel() {
    if (!GuideTextPanel) return;
    // Width and height move separately at 1000 units per second: 420 high is reached after about
    // 0.42 seconds, 600 wide after 0.6.
    const float step = 1000.0f * platform::Time::deltaTime();
    platform::Vec2& size = GuideTextPanel->sizeDelta;
    if (showGuideTextPanel) {
        if (size.y < 420.0f) size.y += step;
        if (size.x < 600.0f) size.x += step;
        if (platform::Time::time() > lastShowGuideTextPanel + 15.0f) showGuideTextPanel = false;
    } else {
        // Never below zero: a negative size would draw the panel inside out.
        if (size.y > 0.0f) size.y = std::max(0.0f, size.y - step);
        if (size.x > 0.0f) size.x = std::max(0.0f, size.x - step);
    }
}
