/*
 * Runs the match as a state machine on the class-wide currentStatus: a tap in init reveals the
 * role buttons, a role press moves to start, countDown moves to playing, and endGame moves to end.
 * Other components read the status, the role and the caught count from the same static fields, so
 * onRunStart must reset them for each new match. Scoring and payout go through the frame, which
 * gets the points from runScore.
 */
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

using platform::setActive;

namespace {

// The role buttons' order in the game's row.
constexpr std::size_t kHideRole = 0;
constexpr std::size_t kSeekRole = 1;

// Halves go to the even neighbour: 2.5 s left shows "2", and so does 1.5 s.
std::string nearest(float seconds) {
    return std::to_string(static_cast<int>(platform::roundToEven(seconds)));
}

} // namespace

// No flags are passed because currentStatus holds the state; runStarted() and runEnded() therefore
// stay false here.
HideAndSeekController::HideAndSeekController() : MiniGameScript(MiniGames::kHideAndSeek, nullptr, nullptr) {}

void HideAndSeekController::Awake() {
    if (!Instance) Instance = this;
}

void HideAndSeekController::OnDestroy() {
    // Only the registered controller clears the reference, so destroying a duplicate leaves the
    // first one in place.
    if (Instance.get() == this) Instance.reset();
}

void HideAndSeekController::onRunStart() {
    // The frame stamped the start and bound the end-panel buttons.
    numOfDeadPlayers = 0;
    // This is the static score, which hides the frame's member of the same name; the frame's own
    // reset does not touch it.
    score = 0;
    isSeeking = false;
    currentStatus = GameStatus::init;
    // Redirects the frame's label, so showEndPanel() writes the score into this game's text.
    if (endGameText) endScoreText = endGameText;
    displayUI(false);
    setActive(CaughtCaption, false);
    setActive(RoleHintPanel, false);
    if (HideButton) HideButton->onClick.addListener(platform::ifAlive(this, &HideAndSeekController::onHide));
    if (SeekButton) SeekButton->onClick.addListener(platform::ifAlive(this, &HideAndSeekController::onSeek));
}

void HideAndSeekController::displayUI(bool status) {
    setActive(PlayBackgroundImage, status);
    setActive(HideButton, status);
    setActive(SeekButton, status);
}

void HideAndSeekController::hideButtons() {
    setActive(HideButton, false);
    setActive(SeekButton, false);
}

void HideAndSeekController::showRole(const MiniGameRole& role) {
    if (CaughtCaption) CaughtCaption->text = std::string(role.caption);
    setActive(CaughtCaption, true);
    if (roleHintText) roleHintText->text = std::string(role.hint);
    setActive(RoleHintPanel, true);
}

void HideAndSeekController::onHide() {
    // Leaving init on the first press means a second press, on either role button, changes
    // nothing.
    if (currentStatus != GameStatus::init) return;
    currentStatus = GameStatus::start;
    hideButtons();
    if (playerScript) playerScript->setJoystickStatus(true);
    isSeeking = false;
    showRole(rules().roles[kHideRole]);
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
    showRole(rules().roles[kSeekRole]);
}

void HideAndSeekController::Update() {
    if (currentStatus == GameStatus::init && tapped()) {
        setActive(TutorialPanel, false);
        displayUI(true);
    }
    if (currentStatus == GameStatus::start) countDown();
    // Tested separately from the countdown, so the frame that finishes the countdown also plays
    // its first step.
    if (currentStatus == GameStatus::playing) play();
}

void HideAndSeekController::countDown() {
    setActive(waitTimeText, true);
    currentWaitTime -= platform::Time::deltaTime();
    if (waitTimeText) waitTimeText->text = nearest(currentWaitTime);
    if (currentWaitTime <= 0.0f) {
        setActive(waitTimeText, false);
        setActive(RoleHintPanel, false);
        setActive(PlayBackgroundImage, true);
        currentStatus = GameStatus::playing;
    }
}

void HideAndSeekController::play() {
    if (currentScoreText) currentScoreText->text = std::to_string(numOfDeadPlayers);
    // Checked before the time is reduced, so when the clock runs out the final label is drawn
    // first and the match ends on the next frame. A sixth capture ends it even with time left.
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
    // Set before the end sequence, so further calls cannot repeat it.
    endGameInit = true;
    // The panel, "Score: N", the coins and the record, as every game shows them.
    endRun(false);
    if (playerScript) playerScript->setJoystickStatus(false);
    currentStatus = GameStatus::end;
    // Detaches the main camera, so it no longer follows the object it was attached to.
    if (platform::Camera* camera = platform::Camera::main()) camera->transform().setParent(nullptr);
}
