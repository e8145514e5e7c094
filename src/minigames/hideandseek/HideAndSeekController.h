#pragma once
// The hide-and-seek match: the role choice, the 3 s countdown, 30 s of play with the timer
// bar, and the end (six bots caught, time up, or the seeker finding a hiding pet). The end
// panel, the payout and its buttons are the shared mini-game frame's.

#include "minigames/frame/MiniGameScript.h"
#include "minigames/hideandseek/GameStatus.h"
#include "platform/core/Ref.h"

namespace platform {
class Image;
}

class PlayerScript;

class HideAndSeekController : public MiniGameScript {
public:
    /// Length of the countdown and of the match, in seconds.
    static constexpr float kWaitTime = 3.0f;
    static constexpr float kPlayTime = 30.0f;
    /// Bots in a match: catching them all ends it.
    static constexpr int kBotCount = 6;
    /// The timer bar's fall per second: full to empty in 30 s.
    static constexpr float kFillPerSecond = 0.033333335f;

    // --- class-wide: every component of the game reads them --------------------------
    /// Bots caught in this match.
    static inline int numOfDeadPlayers = 0;
    /// Points of this match (5 per coin).
    static inline int score = 0;
    /// The player chose Seek.
    static inline bool isSeeking = false;
    static inline GameStatus currentStatus = GameStatus::init;
    static inline platform::Ref<HideAndSeekController> Instance;

    // --- scene data (the frame's panels, labels and buttons are in MiniGameScript) ----
    PlayerScript* playerScript = nullptr;
    /// The match timer bar.
    platform::Image* PlayBackgroundImage = nullptr;
    platform::Button* HideButton = nullptr;
    platform::Button* SeekButton = nullptr;
    /// The end panel's score label.
    platform::Text* endGameText = nullptr;
    /// Countdown digits.
    platform::Text* waitTimeText = nullptr;
    /// Seconds left.
    platform::Text* playTimeText = nullptr;
    /// Above the live count: what it counts in the role picked (hidden until the pick).
    platform::Text* CaughtCaption = nullptr;
    /// The picked role's hint, shown through the countdown.
    platform::GameObject* RoleHintPanel = nullptr;
    platform::Text* roleHintText = nullptr;

    float currentWaitTime = kWaitTime;
    float currentPlayTime = kPlayTime;
    /// The end has been handled.
    bool endGameInit = false;

    HideAndSeekController();

    void Awake() override;
    void OnDestroy() override;
    void Update() override;

    [[nodiscard]] int runScore() const override { return score; }

    /// Shows or hides the timer bar and the two role buttons.
    void displayUI(bool status);
    /// Hides the two role buttons.
    void hideButtons();
    /// Ends the match, once.
    void endGame();
    /// The role buttons.
    void onHide();
    void onSeek();

protected:
    void onRunStart() override;

private:
    /// Shows what the picked role counts and how it is played.
    void showRole(const MiniGameRole& role);
    void countDown();
    void play();
};
