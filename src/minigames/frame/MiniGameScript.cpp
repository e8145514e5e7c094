/*
 * Carries one run from start-up to payout: OnEnable binds the buttons and clears the flags,
 * takeFirstTap opens the run, endRun closes it and leads to the end panel, and claim or restart
 * pays and loads the next scene. The started and ended flags live outside the component and may be
 * null. Payments are recorded in a shared purse, so the base reward is paid once and the bonus
 * brings the total to twice that, in whichever order they come.
 */
#include "minigames/frame/MiniGameScript.h"

#include "ads/AdMgr.h"
#include "core/AudioManager.h"
#include "core/GameControllerScript.h"
#include "platform/clock/Clock.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/input/Input.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

using platform::Ref;

namespace {

void playSound(std::string_view name, float volume) {
    if (!name.empty() && AudioManager::Instance)
        AudioManager::Instance->Play(std::string(name), false, volume);
}

void fireEvent(const std::string& name) {
    if (AdMgr::Instance) AdMgr::Instance->FireEvent(name);
}

void requestInterstitial() {
    if (AdMgr::Instance) AdMgr::Instance->OnInterstitialView([] {});
}

void setText(platform::Text* label, std::string text) {
    if (label) label->text = std::move(text);
}

} // namespace

MiniGameScript::MiniGameScript(const MiniGameRules& rules, bool* startedFlag, bool* endedFlag)
    : rules_(&rules), started_(startedFlag), ended_(endedFlag) {}

// Copies the scene references, the rules and the flag pointers, but leaves the score, the start
// time, the once-only flags and the purse at their defaults. Sharing the purse would let one
// object's payout suppress the other's.
MiniGameScript::MiniGameScript(const MiniGameScript& other)
    : Component(other), EndPanel(other.EndPanel), TutorialPanel(other.TutorialPanel),
      currentScoreText(other.currentScoreText), endScoreText(other.endScoreText),
      endRecordText(other.endRecordText), endCoinsText(other.endCoinsText), claimButton(other.claimButton),
      restartButton(other.restartButton), bonusButton(other.bonusButton), scoreToMoney(other.scoreToMoney),
      rules_(other.rules_), started_(other.started_), ended_(other.ended_) {}

void MiniGameScript::OnEnable() {
    // Later enables do nothing; running the start-up again would add the listeners twice and wipe
    // the score.
    if (begun_) return;
    begun_ = true;
    beginRun();
    onRunStart();
}

void MiniGameScript::beginRun() {
    lastPlayTime = platform::Clock::localNow();
    if (claimButton) claimButton->onClick.addListener(platform::ifAlive(this, &MiniGameScript::onClaim));
    if (restartButton)
        restartButton->onClick.addListener(platform::ifAlive(this, &MiniGameScript::onRestart));
    if (bonusButton) {
        bonusButton->interactable = true;
        bonusButton->onClick.addListener(platform::ifAlive(this, &MiniGameScript::onBonus));
    }
    score = 0;
    if (started_) *started_ = false;
    if (ended_) *ended_ = false;
    platform::setActive(EndPanel, false);
}

bool MiniGameScript::tapped() {
    using platform::Input;
    return Input::getMouseButtonDown() || Input::getKeyDown("space") || Input::getKeyDown("up");
}

bool MiniGameScript::takeFirstTap() {
    if (!tapped()) return false;
    platform::setActive(TutorialPanel, false);
    // tapped_ covers games that pass no started flag, for which runStarted() is always false.
    // Later taps still hide the panel but return false.
    if (tapped_ || runStarted()) return false;
    tapped_ = true;
    if (started_) *started_ = true;
    return true;
}

void MiniGameScript::endRun(bool playEndSound) {
    // A run ends once, however many obstacles it touches on the way down.
    if (ending_) return;
    ending_ = true;
    if (playEndSound) playSound(rules_->endSound, 1.0f);
    // With endedFlagAtOnce the flag rises before the wait, otherwise after it; with endWait at
    // zero or below, the panel follows in this same call.
    if (rules_->endedFlagAtOnce && ended_) *ended_ = true;
    if (rules_->endWait > 0.0f) {
        startRoutine(waitForEnd());
        return;
    }
    if (ended_) *ended_ = true;
    showEndPanel();
}

platform::Routine MiniGameScript::waitForEnd() {
    co_await platform::WaitForSeconds(rules_->endWait);
    if (ended_) *ended_ = true;
    showEndPanel();
}

void MiniGameScript::showEndPanel() {
    platform::setActive(EndPanel, true);
    const int points = runScore();
    setText(endScoreText, "Score: " + std::to_string(points));
    setText(endCoinsText, std::to_string(coinReward()));
    if (!UserData::Instance) return;
    int UserData::*best = rules_->bestScore;
    const int stored = UserData::Instance.get()->*best;
    // A tie is not a new record: with 12 stored, 12 points only show the stored value, while 13
    // replace it.
    if (points > stored) {
        platform::Text* label = endRecordText;
        UserData::UpdateUserData([best, points, label] {
            UserData::Instance.get()->*best = points;
            setText(label, "Record: " + std::to_string(points));
        });
    } else {
        setText(endRecordText, "Record: " + std::to_string(stored));
    }
}

void MiniGameScript::pay(int coins) {
    if (GameControllerScript::Instance) GameControllerScript::Instance->changeGameProgress(coins);
}

void MiniGameScript::onClaim() {
    if (leaving_) return;
    leave("Menu", false);
}

void MiniGameScript::onRestart() {
    if (leaving_) return;
    // Counts from 1 because one more request follows leave(): a setting of 3 asks twice here and
    // once after.
    for (int i = 1; i < rules_->restartInterstitials; ++i)
        requestInterstitial();
    leave(rules_->scene, true);
    requestInterstitial();
}

void MiniGameScript::leave(std::string_view scene, bool restart) {
    // Set first: a second press in the same frame must neither pay again nor ask for another scene.
    leaving_ = true;
    // Must come before resetClassWide(), since coinReward() reads runScore(), which a game may
    // base on class-wide values that the reset clears. After a bonus nothing is due, as it already
    // included the base.
    if (!purse_->bonusPaid && !purse_->basePaid) {
        purse_->basePaid = true;
        pay(coinReward());
    }
    resetClassWide();
    playSound("Coin", rules_->coinVolume);
    if (restart) fireEvent(std::string(rules_->countEvent));
    logPlayTime();
    platform::SceneManager::loadScene(std::string(scene));
}

void MiniGameScript::resetClassWide() {
    if (started_) *started_ = false;
    if (ended_) *ended_ = false;
}

void MiniGameScript::onBonus() {
    if (leaving_ || purse_->bonusPaid || !AdMgr::Instance) return;
    Ref<MiniGameScript> self(this);
    // The callback holds its own share of the purse, so the payment record outlives this
    // component. The reward is stored now because the score can't be asked for once the component
    // is gone.
    std::shared_ptr<Purse> purse = purse_;
    purse->reward = coinReward();
    AdMgr::Instance->OnRewardView(
        [self, purse] {
            if (self) {
                self->onBonusReward();
                return;
            }
            // The scene changed while the ad played: the coins are still owed.
            if (purse->bonusPaid) return;
            purse->bonusPaid = true;
            pay(UserData::addCount(0, purse->reward, purse->basePaid ? 1 : 2));
        },
        [] {});
}

void MiniGameScript::onBonusReward() {
    if (purse_->bonusPaid) return;
    // Marked before paying, so a repeated callback pays nothing. With a reward of 14, an unclaimed
    // run gets 28 here; after a claim that paid 14 it gets 14 more.
    purse_->bonusPaid = true;
    const int reward = coinReward();
    // A claim that ran while the ad played has paid the base reward already.
    pay(UserData::addCount(0, reward, purse_->basePaid ? 1 : 2));
    if (bonusButton) bonusButton->interactable = false;
    setText(endCoinsText, std::to_string(UserData::addCount(0, reward, 2)));
    playSound("Coin", 0.1f);
    logPlayTime();
}

void MiniGameScript::logPlayTime() {
    fireEvent(playTimeName(rules_->playTimePrefix, platform::Clock::localNow() - lastPlayTime));
}

std::string MiniGameScript::playTimeName(std::string_view prefix, platform::TimeSpan span) {
    // Whole seconds, cut toward zero; hours and days are not part of the name.
    const std::int64_t seconds = span.microseconds() / 1'000'000;
    // A span of 3725 s is 62 minutes, reduced to 2, and 5 seconds, so the name ends in
    // "2minutes_5seconds".
    const std::int64_t minutePart = (seconds / 60) % 60;
    const std::int64_t secondPart = seconds % 60;
    return std::string(prefix) + std::to_string(minutePart) + "minutes_" + std::to_string(secondPart) +
           "seconds";
}
