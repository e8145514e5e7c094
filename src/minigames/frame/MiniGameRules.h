#pragma once
// What the five mini-games do differently inside the shared run frame: names, events, the end
// of a run, the coin sound and the restart's interstitial requests. One row per game, as data.

#include "core/UserData.h"

#include <array>
#include <string_view>

struct MiniGameRules {
    /// Short name of the game ("Flappy"), as the chooser's button names it.
    std::string_view game;
    /// The class of the game's player component.
    std::string_view playerComponent;
    /// The scene the game lives in; the restart loads it again.
    std::string_view scene;
    /// Names of the class-wide started and ended flags of the player component.
    std::string_view startedFlag;
    std::string_view endedFlag;
    /// True when the run's score is a class-wide field rather than one per object.
    bool scoreClassWide = false;
    /// The best score of this game in the record.
    int UserData::*bestScore = nullptr;
    /// Sent once per run start (by the chooser, or by the restart).
    std::string_view countEvent;
    /// Start of the play-time event name ("Flappy_PlayTime " keeps its trailing blank).
    std::string_view playTimePrefix;
    /// Played when the run ends (empty: none). Flappy plays it on a tube contact only.
    std::string_view endSound;
    /// True: the ended flag is set when the run ends; false: once the wait is over.
    bool endedFlagAtOnce = true;
    /// Seconds between the end of the run and the end panel.
    float endWait = 0.0f;
    /// Volume of "Coin" in the claim and restart handlers.
    float coinVolume = 0.1f;
    /// Interstitial requests a restart makes (flappy asks once more before anything else).
    int restartInterstitials = 1;
    /// The one-line hint of the tutorial panel.
    std::string_view tutorialHint;
};

namespace MiniGames {

inline constexpr MiniGameRules kFlappy{.game = "Flappy",
                                       .playerComponent = "FlappyCharacter",
                                       .scene = "Flappy",
                                       .startedFlag = "isStartGame",
                                       .endedFlag = "isDead",
                                       .scoreClassWide = false,
                                       .bestScore = &UserData::highestScoreFlappy,
                                       .countEvent = "Flappy_Count",
                                       .playTimePrefix = "Flappy_PlayTime ",
                                       .endSound = "Lose",
                                       .endedFlagAtOnce = true,
                                       .endWait = 1.0f,
                                       .coinVolume = 0.1f,
                                       .restartInterstitials = 2,
                                       .tutorialHint = "Tap to fly"};
inline constexpr MiniGameRules kJump{.game = "Jump",
                                     .playerComponent = "JumpCharacterScript",
                                     .scene = "Jump",
                                     .startedFlag = "isStartGame",
                                     .endedFlag = "isDead",
                                     .scoreClassWide = false,
                                     .bestScore = &UserData::highestScoreJump,
                                     .countEvent = "Jump_Count",
                                     .playTimePrefix = "Jump_PlayTime",
                                     .endSound = "Lose",
                                     .endedFlagAtOnce = true,
                                     .endWait = 0.0f,
                                     .coinVolume = 0.1f,
                                     .restartInterstitials = 1,
                                     .tutorialHint = "Hold left or right to steer"};
inline constexpr MiniGameRules kRunner{.game = "Run",
                                       .playerComponent = "RunnerScript",
                                       .scene = "Run",
                                       .startedFlag = "gameStart",
                                       .endedFlag = "isDead",
                                       .scoreClassWide = true,
                                       .bestScore = &UserData::highestScoreRun,
                                       .countEvent = "Run_Count",
                                       .playTimePrefix = "Run_PlayTime",
                                       .endSound = "",
                                       .endedFlagAtOnce = false,
                                       .endWait = 1.0f,
                                       .coinVolume = 0.1f,
                                       .restartInterstitials = 1,
                                       .tutorialHint = "Drag to dodge"};
inline constexpr MiniGameRules kTrain{.game = "Train",
                                      .playerComponent = "TrainScript",
                                      .scene = "Train",
                                      .startedFlag = "isStartGame",
                                      .endedFlag = "isDead",
                                      .scoreClassWide = false,
                                      .bestScore = &UserData::highestScoreTrain,
                                      .countEvent = "Train_Count",
                                      .playTimePrefix = "Train_PlayTime",
                                      .endSound = "ough",
                                      .endedFlagAtOnce = true,
                                      .endWait = 1.0f,
                                      .coinVolume = 0.5f,
                                      .restartInterstitials = 1,
                                      .tutorialHint = "Tap to flip the train"};
// Hide-and-seek keeps one status field for started and ended, and decides its own end.
inline constexpr MiniGameRules kHideAndSeek{.game = "HideAndSeek",
                                            .playerComponent = "HideAndSeekController",
                                            .scene = "HideAndSeek",
                                            .startedFlag = "currentStatus",
                                            .endedFlag = "currentStatus",
                                            .scoreClassWide = true,
                                            .bestScore = &UserData::highestScoreHide,
                                            .countEvent = "HideAndSeek_Count",
                                            .playTimePrefix = "HideAndSeek_PlayTime",
                                            .endSound = "",
                                            .endedFlagAtOnce = true,
                                            .endWait = 0.0f,
                                            .coinVolume = 0.5f,
                                            .restartInterstitials = 1,
                                            .tutorialHint = "Drag the stick to move"};

/// Every game, in the chooser's order.
inline constexpr std::array<const MiniGameRules*, 5> kAll{&kFlappy, &kJump, &kRunner, &kTrain, &kHideAndSeek};

/// The row of a scene name; nullptr for a scene that is no mini-game.
[[nodiscard]] const MiniGameRules* byScene(std::string_view scene);

} // namespace MiniGames
