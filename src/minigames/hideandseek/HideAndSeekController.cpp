#include "minigames/hideandseek/HideAndSeekController.h"

#include "minigames/hideandseek/PlayerScript.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/math/Math.h"
#include "platform/render/Camera.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

#include <string>

using platform::Ref;

namespace {

void show(platform::Component* widget, bool shown) {
    if (widget) widget->gameObject().setActive(shown);
}

std::string nearest(float seconds) {
    return std::to_string(static_cast<int>(platform::roundToEven(seconds)));
}

} // namespace

HideAndSeekController::HideAndSeekController() : MiniGameScript(MiniGames::kHideAndSeek, nullptr, nullptr) {}

void HideAndSeekController::Awake() {
    if (!Instance) Instance = this;
}

void HideAndSeekController::OnDestroy() {
    if (Instance.get() == this) Instance.reset();
}

void HideAndSeekController::onRunStart() {
    // The frame stamped the start and bound the end-panel buttons.
    numOfDeadPlayers = 0;
    score = 0;
    isSeeking = false;
    currentStatus = GameStatus::init;
    if (endGameText) endScoreText = endGameText;
    displayUI(false);
    Ref<HideAndSeekController> self(this);
    if (HideButton)
        HideButton->onClick.addListener([self] {
            if (self) self->onHide();
        });
    if (SeekButton)
        SeekButton->onClick.addListener([self] {
            if (self) self->onSeek();
        });
}

void HideAndSeekController::displayUI(bool status) {
    show(PlayBackgroundImage, status);
    show(HideButton, status);
    show(SeekButton, status);
}

void HideAndSeekController::hideButtons() {
    show(HideButton, false);
    show(SeekButton, false);
}

void HideAndSeekController::onHide() {
    if (currentStatus != GameStatus::init) return;
    currentStatus = GameStatus::start;
    hideButtons();
    if (playerScript) playerScript->setJoystickStatus(true);
    isSeeking = false;
}

void HideAndSeekController::onSeek() {
    if (currentStatus != GameStatus::init) return;
    currentStatus = GameStatus::start;
    hideButtons();
    if (playerScript) {
        playerScript->setDemon();
        playerScript->setJoystickStatus(true);
    }
    isSeeking = true;
}

void HideAndSeekController::Update() {
    if (currentStatus == GameStatus::init && tapped()) {
        if (TutorialPanel) TutorialPanel->setActive(false);
        displayUI(true);
    }
    if (currentStatus == GameStatus::start) countDown();
    if (currentStatus == GameStatus::playing) play();
}

void HideAndSeekController::countDown() {
    show(waitTimeText, true);
    currentWaitTime -= platform::Time::deltaTime();
    if (waitTimeText) waitTimeText->text = nearest(currentWaitTime);
    if (currentWaitTime <= 0.0f) {
        show(waitTimeText, false);
        show(PlayBackgroundImage, true);
        currentStatus = GameStatus::playing;
    }
}

void HideAndSeekController::play() {
    if (currentScoreText) currentScoreText->text = std::to_string(numOfDeadPlayers);
    if (currentPlayTime <= 0.0f || numOfDeadPlayers >= kBotCount) {
        endGame();
        return;
    }
    const float dt = platform::Time::deltaTime();
    currentPlayTime -= dt;
    if (PlayBackgroundImage)
        PlayBackgroundImage->setFillAmount(PlayBackgroundImage->fillAmount() - kFillPerSecond * dt);
    if (playTimeText) playTimeText->text = nearest(currentPlayTime);
}

void HideAndSeekController::endGame() {
    if (endGameInit) return;
    endGameInit = true;
    // The panel, "Score: N", the coins and the record, as every game shows them.
    endRun(false);
    if (playerScript) playerScript->setJoystickStatus(false);
    currentStatus = GameStatus::end;
    if (platform::Camera* camera = platform::Camera::main()) camera->transform().setParent(nullptr);
}
