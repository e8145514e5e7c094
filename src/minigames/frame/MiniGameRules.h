#pragma once
// What the five mini-games do differently inside the shared run frame: names, events, the end
// of a run, the coin sound, the restart's interstitial requests, and what the chooser's tile and
// the tutorial card say. One row per game, as data.

#include "core/UserData.h"

#include <array>
#include <string_view>

/// A role the player picks before the play (hide-and-seek's hide and seek).
struct MiniGameRole {
    /// Above the live score: what it counts in this role.
    std::string_view caption;
    /// Shown from the pick until the play begins.
    std::string_view hint;
};

struct MiniGameRules {
    /// The game's name on the chooser's tile.
    std::string_view title;
    /// The game's picture on the chooser's tile and on its tutorial card.
    std::string_view picture;
    /// The scene the game lives in; the restart loads it again.
    std::string_view scene;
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
    /// The roles to pick from, in the order of the role buttons (empty for a game without).
    std::array<MiniGameRole, 2> roles{};
};

namespace MiniGames {

inline constexpr MiniGameRules kFlappy{.title = "Flappy",
                                       .picture = "Images/UI/game_flappy.png",
                                       .scene = "Flappy",
                                       .bestScore = &UserData::highestScoreFlappy,
                                       .countEvent = "Flappy_Count",
                                       .playTimePrefix = "Flappy_PlayTime ",
                                       .endSound = "Lose",
                                       .endedFlagAtOnce = true,
                                       .endWait = 1.0f,
                                       .coinVolume = 0.1f,
                                       .restartInterstitials = 2,
                                       .tutorialHint = "Tap to fly"};
inline constexpr MiniGameRules kJump{.title = "Jump",
                                     .picture = "Images/UI/game_jump.png",
                                     .scene = "Jump",
                                     .bestScore = &UserData::highestScoreJump,
                                     .countEvent = "Jump_Count",
                                     .playTimePrefix = "Jump_PlayTime",
                                     .endSound = "Lose",
                                     .endedFlagAtOnce = true,
                                     .endWait = 0.0f,
                                     .coinVolume = 0.1f,
                                     .restartInterstitials = 1,
                                     .tutorialHint = "Hold left or right to steer"};
inline constexpr MiniGameRules kRunner{.title = "Runner",
                                       .picture = "Images/UI/game_run.png",
                                       .scene = "Run",
                                       .bestScore = &UserData::highestScoreRun,
                                       .countEvent = "Run_Count",
                                       .playTimePrefix = "Run_PlayTime",
                                       .endSound = "",
                                       .endedFlagAtOnce = false,
                                       .endWait = 1.0f,
                                       .coinVolume = 0.1f,
                                       .restartInterstitials = 1,
                                       .tutorialHint = "Drag to dodge"};
inline constexpr MiniGameRules kTrain{.title = "Train",
                                      .picture = "Images/UI/game_train.png",
                                      .scene = "Train",
                                      .bestScore = &UserData::highestScoreTrain,
                                      .countEvent = "Train_Count",
                                      .playTimePrefix = "Train_PlayTime",
                                      .endSound = "ough",
                                      .endedFlagAtOnce = true,
                                      .endWait = 1.0f,
                                      .coinVolume = 0.5f,
                                      .restartInterstitials = 1,
                                      .tutorialHint = "Tap to flip the train"};
// Hide-and-seek decides its own end, and the player picks a role before the countdown.
inline constexpr MiniGameRules kHideAndSeek{
    .title = "Hide & Seek",
    .picture = "Images/UI/game_hide.png",
    .scene = "HideAndSeek",
    .bestScore = &UserData::highestScoreHide,
    .countEvent = "HideAndSeek_Count",
    .playTimePrefix = "HideAndSeek_PlayTime",
    .endSound = "",
    .endedFlagAtOnce = true,
    .endWait = 0.0f,
    .coinVolume = 0.5f,
    .restartInterstitials = 1,
    .tutorialHint = "Tap, then pick: hide or seek",
    .roles = {
        {{.caption = "bots the seeker caught (of 6)",
          .hint = "Keep out of the seeker's sight and grab coins"},
         {.caption = "bots you caught (of 6)", .hint = "Follow the footprints to catch the hidden bots"}}}};

} // namespace MiniGames
