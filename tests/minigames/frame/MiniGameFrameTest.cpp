/*
 * Checks what the mini-games share around their play: the first tap, the end panel, the stored
 * best score, the claim, restart and bonus payouts, and the events they report. FrameTest saves a
 * known record, load brings up one game's scene, and playTo takes it to the end panel, after which
 * a test presses buttons and reads back coins, sounds, events and the scene name. Flappy runs in
 * its real scene, while the other games' rules drive PlainGame in a bare one. Static flags and
 * sounds outlast a scene, so the tests that loop over games have to allow for what the last round
 * left.
 */
#include "support/HomeScene.h"
#include "support/MiniGameBoot.h"
#include "support/RecordMark.h"

#include "core/AudioManager.h"
#include "minigames/flappy/FlappyCharacter.h"
#include "minigames/frame/MiniGameScript.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "scenes/FlappyScene.h"
#include "scenes/minigame/GameHud.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace {

using platform::Scene;
using testsupport::MiniGameBoot;

// A player with nothing but the frame: the run starts on the first tap.
class PlainGame : public MiniGameScript {
public:
    // The frame is handed the addresses of these two flags and writes through them. Being static,
    // they are shared by every PlainGame and survive a scene change, so a claim or restart has to
    // clear them.
    static inline bool started = false;
    static inline bool ended = false;
    explicit PlainGame(const MiniGameRules& rules) : MiniGameScript(rules, &started, &ended) {}
    // Looks for the tap in each frame and does nothing else, so score and end come only from the
    // test.
    void Update() override { takeFirstTap(); }
};

// What a player and the analytics see of a game, written out here rather than read from its
// rules, so that a slip in the rules table shows.
struct Expected {
    std::string scene;
    // A pointer to member lets one test body read and reset the best score of whichever game the
    // row is about.
    int UserData::*best = nullptr;
    std::string countEvent;
    // The play time is appended directly, so the space that ends Flappy's prefix is part of the
    // event name; the other games have none.
    std::string playTimePrefix;
    float coinVolume = 0.0f;
    // How many interstitial requests a restart must report: two for Flappy, one for the others. A
    // claim must report none.
    int restartInterstitials = 0;
};

// One game as the frame sees it: its rules, what they must come to, the scene its player runs
// in, and the class-wide values its claim and restart must set back.
struct GameRow {
    const MiniGameRules* rules;
    Expected expected;
    std::function<void(Scene&)> build;
    std::string playerObject;
    // Puts wrong values into the static state just before the button is pressed, so that a reset
    // that does not happen shows up in the check that follows.
    std::function<void()> spoilClassWide;
    std::function<void()> expectClassWideReset;
};

// A game whose own class is not part of this test: the frame alone, in a bare scene.
GameRow plainRow(const MiniGameRules& rules, Expected expected = {}) {
    // The build lambda keeps a reference to the rules and is handed to the scene manager, so the
    // rules must outlive the row. The callers pass the MiniGames constants, which do. Tests that
    // never look at expected leave it out.
    return {&rules,
            std::move(expected),
            [&rules](Scene& s) {
                // The player has to exist before the HUD, which is built around it.
                auto& player = s.createObject("Player").addComponent<PlainGame>(rules);
                GameHud::build(s, player);
            },
            "Player",
            [] { PlainGame::started = PlainGame::ended = true; },
            [] {
                EXPECT_FALSE(PlainGame::started);
                EXPECT_FALSE(PlainGame::ended);
            }};
}

// The one row with a game's own class, so it can check more than the two flags: the fall speed is
// set to -3.5 and must be back at -3 after the claim or restart.
GameRow flappyRow() {
    return {&MiniGames::kFlappy,
            {"Flappy", &UserData::highestScoreFlappy, "Flappy_Count", "Flappy_PlayTime ", 0.1f, 2},
            &FlappyScene::build,
            "FlappyCharacter",
            [] {
                FlappyCharacter::isStartGame = FlappyCharacter::isDead = true;
                FlappyCharacter::fallSpeed = -3.5f;
            },
            [] {
                EXPECT_FALSE(FlappyCharacter::isStartGame);
                EXPECT_FALSE(FlappyCharacter::isDead);
                EXPECT_EQ(FlappyCharacter::fallSpeed, -3.0f);
            }};
}

std::vector<GameRow> gameRows() {
    return {flappyRow(),
            plainRow(MiniGames::kJump,
                     {"Jump", &UserData::highestScoreJump, "Jump_Count", "Jump_PlayTime", 0.1f, 1}),
            plainRow(MiniGames::kRunner,
                     {"Run", &UserData::highestScoreRun, "Run_Count", "Run_PlayTime", 0.1f, 1}),
            plainRow(MiniGames::kTrain,
                     {"Train", &UserData::highestScoreTrain, "Train_Count", "Train_PlayTime", 0.5f, 1}),
            plainRow(MiniGames::kHideAndSeek, {"HideAndSeek", &UserData::highestScoreHide,
                                               "HideAndSeek_Count", "HideAndSeek_PlayTime", 0.5f, 1})};
}

class FrameTest : public ::testing::Test {
protected:
    testsupport::GameWorld world;
    testsupport::HomeScene home{world}; // for its clicks; made first so the stub adapter wins
    MiniGameBoot boot{world};
    MiniGameScript* player = nullptr;

    void SetUp() override {
        // Every best score starts at 3, so 4 or 5 points set a record, 3 only equals it and 0
        // falls short. The 100 coins make the totals below easy to follow: a reward of 10 leaves
        // 110. The record is saved before boot.start() so that the game comes up with it.
        MiniGameBoot::saveRecord([](UserData& d) {
            d.coin = 100;
            d.GameProgress = 0.2f;
            d.highestScoreFlappy = d.highestScoreJump = d.highestScoreRun = 3;
            d.highestScoreTrain = d.highestScoreHide = 3;
        });
        boot.start();
        platform::SceneManager::registerScene("Menu", [](Scene&) {});
    }

    void load(const GameRow& row) {
        platform::SceneManager::registerScene(std::string(row.rules->scene), row.build);
        ASSERT_TRUE(world.engine().loadSceneNow(std::string(row.rules->scene)));
        // Fetched by the base class, so the Flappy character and PlainGame are driven through the
        // same members.
        player = platform::SceneManager::find(row.playerObject)->getComponent<MiniGameScript>();
        // Reading the events also empties the list, so after this frame the read that follows
        // drops what loading reported, and a test counts only its own.
        world.engine().step();
        (void)MiniGameBoot::events();
    }

    // Taps to start, scores, ends the run and waits for the end panel.
    void playTo(int points) {
        home.click("GameHud/ScorePill");
        player->score = points;
        player->endRun(false);
        // Most of these games show the panel a second after the end, so three seconds leave room
        // to spare.
        ASSERT_TRUE(home.stepUntil([this] { return player->EndPanel->activeSelf(); }, 3.0f));
    }

    static int count(const std::vector<std::string>& events, const std::string& name) {
        return static_cast<int>(std::count(events.begin(), events.end(), name));
    }
};

TEST_F(FrameTest, EveryGameRunsTheSameFrameWithItsOwnNamesAndValues) {
    for (const GameRow& row : gameRows()) {
        const Expected& want = row.expected;
        SCOPED_TRACE(want.scene);
        // Both ways off the end panel are tried, each from a fresh load, since either one leaves
        // the scene.
        for (const bool restart : {false, true}) {
            load(row);
            EXPECT_TRUE(player->TutorialPanel->activeSelf());
            EXPECT_FALSE(player->EndPanel->activeSelf());
            // Four points beat the stored 3, so the record line shows the new score, and at two
            // coins a point the reward is 8.
            playTo(4);
            EXPECT_FALSE(player->TutorialPanel->activeSelf());
            EXPECT_EQ(player->endScoreText->text, "Score: 4");
            EXPECT_EQ(player->endCoinsText->text, "8");
            EXPECT_EQ(player->endRecordText->text, "Record: 4");
            EXPECT_EQ(MiniGameBoot::record().*want.best, 4);

            // Both values are read after the run has ended and before the click, so the changes
            // below belong to the button alone.
            const int coins = MiniGameBoot::record().coin;
            const float play = MiniGameBoot::record().gameProgress();
            boot.ads().calls.clear();
            // The play time follows this clock, which the test moves by hand: 65 seconds must come
            // out as 1minutes_5seconds.
            world.clock().advance(platform::TimeSpan::fromSeconds(65));
            row.spoilClassWide();
            home.click(restart ? "restartButton" : "claimButton");
            const std::vector<std::string> events = MiniGameBoot::events();

            EXPECT_EQ(MiniGameBoot::record().coin, coins + 8);
            EXPECT_NEAR(MiniGameBoot::record().gameProgress(), play + 0.8f, 1e-4f);
            row.expectClassWideReset();
            ASSERT_TRUE(MiniGameBoot::playing("Coin"));
            EXPECT_FLOAT_EQ(MiniGameBoot::sound("Coin")->volume(), want.coinVolume);
            EXPECT_EQ(count(events, want.playTimePrefix + "1minutes_5seconds"), 1);
            // Only a restart begins another run, so a claim must not raise the count.
            EXPECT_EQ(count(events, want.countEvent), restart ? 1 : 0);
            EXPECT_EQ(count(events, "Inter_ads_Request"), restart ? want.restartInterstitials : 0);
            EXPECT_EQ(MiniGameBoot::sceneName(), restart ? want.scene : "Menu");
            // Back to the starting best and play need for the next run.
            UserData::UpdateUserData([&want] {
                // The member pointer is applied to the plain pointer, hence the get().
                UserData::Instance.get()->*want.best = 3;
                UserData::Instance->gameProgress(0.2f);
            });
        }
    }
}

TEST_F(FrameTest, EachGameEndsWithItsSoundItsEndedFlagAndItsWait) {
    // One row per kind of ending. Zero frames means the panel is up as soon as endRun returns, and
    // 60 frames are one second. The runner is the odd one: it plays no sound and its ended flag is
    // still false right after endRun, but true once the panel shows.
    struct End {
        const MiniGameRules* rules;
        std::string sound; // empty: none
        bool endedAtOnce;
        int framesToPanel; // at 60 frames a second
    };
    const End ends[] = {{&MiniGames::kFlappy, "Lose", true, 60},
                        {&MiniGames::kJump, "Lose", true, 0},
                        {&MiniGames::kRunner, "", false, 60},
                        {&MiniGames::kTrain, "ough", true, 60}};
    for (const End& end : ends) {
        SCOPED_TRACE(std::string(end.rules->scene));
        load(plainRow(*end.rules));
        home.click("GameHud/ScorePill");
        player->endRun(true);
        // Both sounds are checked for every game, so a row with an empty name demands that neither
        // is playing.
        for (const char* sound : {"Lose", "ough"})
            EXPECT_EQ(MiniGameBoot::playing(sound), end.sound == sound) << sound;
        EXPECT_EQ(PlainGame::ended, end.endedAtOnce);
        EXPECT_EQ(player->EndPanel->activeSelf(), end.framesToPanel == 0);
        // The panel must stay hidden through frame 59 and appear in frame 60. The loop allows one
        // frame more, so a late panel fails instead of hanging the test. For a wait of zero the
        // panel is already up and the body does not run.
        for (int frame = 1; frame <= end.framesToPanel + 1 && !player->EndPanel->activeSelf(); ++frame) {
            world.engine().step();
            EXPECT_EQ(player->EndPanel->activeSelf(), frame >= end.framesToPanel) << "frame " << frame;
        }
        EXPECT_TRUE(player->EndPanel->activeSelf());
        EXPECT_TRUE(PlainGame::ended);
        // A sound goes on across the scene change. Left alone, the Lose of one row would still be
        // playing in the runner's row, which expects silence.
        for (const char* sound : {"Lose", "ough"})
            if (AudioManager::Instance) AudioManager::Instance->Stop(sound);
    }
}

TEST_F(FrameTest, ScoreZeroPaysNothingButStillSavesAndShowsTheStoredRecord) {
    load(plainRow(MiniGames::kFlappy));
    playTo(0);
    EXPECT_EQ(player->endRecordText->text, "Record: 3");
    EXPECT_EQ(player->endCoinsText->text, "0");
    // Marked only once the panel is up, so the save it detects is the claim's and not one made at
    // the end of the run.
    const testsupport::RecordMark before;
    home.click("claimButton");
    EXPECT_TRUE(before.replaced()) << "the controller saved";
    EXPECT_EQ(MiniGameBoot::record().coin, 100);
}

// Only a score above the stored best counts as a record, so 3 against 3 must leave the saved data
// alone.
TEST_F(FrameTest, AnEqualScoreIsNoRecordAndSavesNothing) {
    load(plainRow(MiniGames::kJump));
    home.click("GameHud/ScorePill");
    player->score = 3;
    const testsupport::RecordMark before;
    player->endRun(false); // the jump game shows its end panel at once
    EXPECT_TRUE(player->EndPanel->activeSelf());
    EXPECT_FALSE(before.replaced());
    EXPECT_EQ(player->endRecordText->text, "Record: 3");
}

TEST_F(FrameTest, BonusThenClaimPaysExactlyTwiceTheReward) {
    load(plainRow(MiniGames::kTrain)); // its claim rings louder than the bonus
    // Five points are worth 10 coins. The bonus pays 20, which takes the stored 100 to 120, and
    // the claim then has nothing left to add.
    playTo(5);
    home.click("bonusButton");
    ASSERT_EQ(boot.ads().calls.back(), "OnShowReward");
    // The stub shows no ad of its own, so the test reports the finished ad by calling the callback
    // itself.
    boot.ads().onRewardSuccess();
    EXPECT_EQ(MiniGameBoot::record().coin, 120);
    EXPECT_EQ(player->endCoinsText->text, "20");
    EXPECT_FALSE(player->bonusButton->interactable);
    ASSERT_TRUE(MiniGameBoot::playing("Coin"));
    EXPECT_FLOAT_EQ(MiniGameBoot::sound("Coin")->volume(), 0.1f);
    // The clock has not been moved, so the play time is zero even though the frames up to the
    // panel have run.
    EXPECT_EQ(count(MiniGameBoot::events(), "Train_PlayTime0minutes_0seconds"), 1);
    boot.ads().onRewardSuccess(); // a second payout notice pays nothing
    home.click("claimButton");
    EXPECT_EQ(MiniGameBoot::record().coin, 120);
}

TEST_F(FrameTest, FailedOrUnfinishedBonusThenClaimPaysTheRewardOnce) {
    // Two ways to miss the bonus: no ad is ready, or one opens but success is never reported. In
    // both the button stays usable and the claim pays the plain 10 coins.
    for (const bool ready : {false, true}) {
        SCOPED_TRACE(ready ? "closed before the reward" : "no ad ready");
        load(plainRow(MiniGames::kFlappy));
        boot.ads().rewardReady = ready;
        // Read anew in each round, because the first one has already added its 10 coins.
        const int coins = MiniGameBoot::record().coin;
        playTo(5);
        home.click("bonusButton");
        EXPECT_TRUE(player->bonusButton->interactable);
        EXPECT_EQ(MiniGameBoot::record().coin, coins);
        if (!ready) home.click("closeRewardAsFailed");
        home.click("claimButton");
        EXPECT_EQ(MiniGameBoot::record().coin, coins + 10);
    }
}

TEST_F(FrameTest, ABonusThatArrivesAfterTheClaimStillMakesTwiceInAll) {
    load(plainRow(MiniGames::kFlappy));
    playTo(5);
    home.click("bonusButton");
    home.click("claimButton"); // the scene changes while the ad still plays
    ASSERT_EQ(MiniGameBoot::sceneName(), "Menu");
    EXPECT_EQ(MiniGameBoot::record().coin, 110);
    // The claim has paid its 10 coins and the game scene is gone, so the late payout must add the
    // other 10 without needing anything from that scene.
    boot.ads().onRewardSuccess();
    EXPECT_EQ(MiniGameBoot::record().coin, 120);
}

TEST_F(FrameTest, ClaimAndRestartInOneFramePayOnceAndLeaveOnce) {
    load(plainRow(MiniGames::kFlappy));
    playTo(5);
    // The handlers are invoked directly because a click through the fixture lets the scene change
    // go through first. Here both run before the next frame, and the first must win: 10 coins
    // once, the menu, and no new run counted.
    player->claimButton->onClick.invoke();
    player->restartButton->onClick.invoke();
    world.engine().step();
    EXPECT_EQ(MiniGameBoot::record().coin, 110);
    EXPECT_EQ(MiniGameBoot::sceneName(), "Menu");
    EXPECT_EQ(count(MiniGameBoot::events(), "Flappy_Count"), 0);
}

TEST(PlayTimeName, KeepsMinutesAndSecondsOnly) {
    // One hour, two minutes and three seconds: the hour is dropped, not turned into 62 minutes.
    // Below, 90.7 seconds give 1 minute and 30 seconds, because the fraction is cut off and not
    // rounded up to 31.
    const platform::TimeSpan span = platform::TimeSpan::fromSeconds(3600 + 2 * 60 + 3);
    EXPECT_EQ(MiniGameScript::playTimeName("Jump_PlayTime", span), "Jump_PlayTime2minutes_3seconds");
    EXPECT_EQ(MiniGameScript::playTimeName("Flappy_PlayTime ", platform::TimeSpan::fromSeconds(90.7)),
              "Flappy_PlayTime 1minutes_30seconds");
}

} // namespace
