#pragma once
// The run frame every mini-game's player component shares: the wait for the first tap behind
// the tutorial panel, the class-wide started and ended flags, the end panel with score, coins
// and record, and the claim, restart and bonus buttons with their payments and events.
//
// How a game plugs in:
//   class FlappyCharacter : public MiniGameScript {
//   public:
//       static inline bool isStartGame = false, isDead = false;   // the game's class-wide flags
//       FlappyCharacter() : MiniGameScript(MiniGames::kFlappy, &isStartGame, &isDead) {}
//   protected:
//       void onRunStart() override;      // the game's own start-up (after the frame's)
//       void resetClassWide() override;  // what claim and restart reset (default: both flags)
//   };
// - The scene builder sets the panel, label and button fields (scenes/minigame/GameHud does it).
// - Every frame the game calls takeFirstTap() (true once, on the press that starts the run),
//   raises `score` (and currentScoreText) as it likes, and calls endRun() when the run is over.
// - A game whose score is class-wide overrides runScore(); one without the two flags passes
//   nullptr and sets its own state.

#include "minigames/frame/MiniGameRules.h"
#include "platform/clock/ZonedTime.h"
#include "platform/core/Component.h"

#include <memory>
#include <string>
#include <string_view>

namespace platform {
class Button;
class Text;
} // namespace platform

class MiniGameScript : public platform::Component {
public:
    // --- scene data -------------------------------------------------------------------
    platform::GameObject* EndPanel = nullptr;
    platform::GameObject* TutorialPanel = nullptr;
    platform::Text* currentScoreText = nullptr;
    platform::Text* endScoreText = nullptr;
    platform::Text* endRecordText = nullptr;
    platform::Text* endCoinsText = nullptr;
    platform::Button* claimButton = nullptr;
    platform::Button* restartButton = nullptr;
    platform::Button* bonusButton = nullptr;

    // --- set by code ----------------------------------------------------------------
    /// Points of the current run.
    int score = 0;
    /// Coins paid per point.
    int scoreToMoney = 2;
    /// When the component started: the base of the play-time event.
    platform::ZonedTime lastPlayTime;

    MiniGameScript(const MiniGameRules& rules, bool* startedFlag, bool* endedFlag);
    MiniGameScript(const MiniGameScript& other);

    /// The frame's start-up, then the game's own (onRunStart), the first time it is enabled.
    void OnEnable() final;

    [[nodiscard]] const MiniGameRules& rules() const { return *rules_; }
    /// The score the end panel and the payment use.
    [[nodiscard]] virtual int runScore() const { return score; }
    /// Coins the run pays without the bonus.
    [[nodiscard]] int coinReward() const { return UserData::addCount(0, runScore(), scoreToMoney); }
    /// The started flag is set (false for a game without one).
    [[nodiscard]] bool runStarted() const { return started_ && *started_; }
    /// The ended flag is set (false for a game without one).
    [[nodiscard]] bool runEnded() const { return ended_ && *ended_; }

    /// The player tapped this frame: the pointer went down, or Space or the up arrow did.
    [[nodiscard]] static bool tapped();
    /// On the frame of the first press: hides the tutorial panel, sets the started flag, true.
    bool takeFirstTap();
    /// The run is over: the end sound (when asked), the ended flag, the wait, the end panel.
    void endRun(bool playEndSound = true);
    /// The end sequence: the panel, "Score: N", the coins, the record (saved when beaten).
    void showEndPanel();
    /// Sends the play-time event of the run.
    void logPlayTime();
    /// The play-time event name: prefix, the span's minutes, "minutes_", its seconds, "seconds".
    [[nodiscard]] static std::string playTimeName(std::string_view prefix, platform::TimeSpan span);

    // --- the end-panel handlers (bound to the buttons at start) ----------------------
    void onClaim();
    void onRestart();
    void onBonus();
    /// The bonus ad paid out: twice the reward in all, once.
    void onBonusReward();

    /// A claim or restart has asked for the next scene; the buttons do nothing more.
    [[nodiscard]] bool leaving() const { return leaving_; }

protected:
    /// The game's own start-up.
    virtual void onRunStart() {}
    /// The class-wide values the claim and restart handlers set back; by default both flags.
    virtual void resetClassWide();
    /// Waits rules().endWait seconds, then the end sequence.
    platform::Routine waitForEnd();

private:
    // What the run has paid; shared with a bonus reward that may arrive after the scene is gone.
    struct Purse {
        int reward = 0;
        bool basePaid = false;
        bool bonusPaid = false;
    };

    void beginRun();
    void leave(std::string_view scene, bool restart);
    static void pay(int coins);

    const MiniGameRules* rules_;
    bool* started_;
    bool* ended_;
    bool begun_ = false;
    bool tapped_ = false;
    bool leaving_ = false;
    bool ending_ = false;
    std::shared_ptr<Purse> purse_ = std::make_shared<Purse>();
};
