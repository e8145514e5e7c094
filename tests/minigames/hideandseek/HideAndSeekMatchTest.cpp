/*
 * Plays hide and seek matches frame by frame, from the first tap through role choice, countdown
 * and play to the end panel and its payout. The fixture's choose picks a role and playAs goes on
 * until play has begun; the tests then place pet, bots, seeker or coins by hand and step the
 * engine. Status, score, role and the number caught are static in HideAndSeekController, so they
 * are read there directly and must be reset by a reload. After moving something into a cone of
 * sight, a test searches again itself before it steps, so that the scripts act on the new places.
 */
#include "HideAndSeekFixture.h"

#include "core/UserData.h"
#include "minigames/hideandseek/CoinsController.h"
#include "minigames/hideandseek/LineOfSight.h"
#include "platform/animation/Animator.h"
#include "platform/core/Time.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/random/Random.h"
#include "platform/render/MeshRenderer.h"
#include "platform/services/Joystick.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "support/RecordMark.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

using platform::GameObject;
using platform::Vec3;

using HideAndSeekMatch = HideAndSeekFixture;

TEST_F(HideAndSeekMatch, TheSixBotsWearColoursThatTellThemApart) {
    // Six colours drawn blindly come out alike in most matches; these seeds would show it.
    for (std::uint32_t seed = 1; seed <= 12; ++seed) {
        SCOPED_TRACE(seed);
        // Seeded before the load, because the colours are drawn while the scene comes up. Each
        // seed therefore gives a match that can be repeated.
        platform::Random::seed(seed);
        ASSERT_TRUE(world.engine().loadSceneNow("HideAndSeek"));
        step();
        std::vector<platform::Color> worn;
        for (int i = 0; i < HideAndSeekController::kBotCount; ++i) {
            // Child 0 of a bot is its model. The first two children of the model are left out, and
            // those from index 2 on carry the bot's colour.
            const GameObject& model = *bot(i).gameObject().child(0);
            // Without a third child the loop below would check nothing and still pass.
            ASSERT_GT(model.childCount(), 2u);
            for (std::size_t part = 2; part < model.childCount(); ++part)
                EXPECT_EQ(model.child(part)->getComponent<platform::MeshRenderer>()->material()->color,
                          bot(i).colour())
                    << "every body part in the bot's one colour";
            worn.push_back(bot(i).colour());
        }
        // Starting b after a compares each pair once, 15 pairs for six bots. The distance is taken
        // over red, green and blue only, so the alpha is checked separately.
        for (std::size_t a = 0; a < worn.size(); ++a) {
            EXPECT_EQ(worn[a].a, 1.0f);
            for (std::size_t b = a + 1; b < worn.size(); ++b)
                EXPECT_GE(glm::length(Vec3(worn[a]) - Vec3(worn[b])), BotScript::kColourGap)
                    << "bots " << a << " and " << b;
        }
    }
}

// Compares addresses: the object found by its path must be the very one the script's field refers
// to. Pet and seeker both own a lineOfSight, so those paths need the parent's name. The last row
// also ties child 1 of a bot to its caught mark, which later tests reach by index.
TEST_F(HideAndSeekMatch, ScriptsReachTheWidgetsAndConesByTheirFieldNames) {
    const SeekerScript& seeker = *seekerObject().getComponent<SeekerScript>();
    const struct {
        const char* path;
        const GameObject* field;
    } cases[] = {
        {"joystick", &pet().joystick->gameObject()},
        {"Player/lineOfSight", &pet().lineOfSight->gameObject()},
        {"Seeker/lineOfSight", &seeker.lineOfSight->gameObject()},
        {"endGameText", &controller().endGameText->gameObject()},
        {"waitTimeText", &controller().waitTimeText->gameObject()},
        {"playTimeText", &controller().playTimeText->gameObject()},
        {"PlayBackgroundImage", &controller().PlayBackgroundImage->gameObject()},
        {"HideButton", &controller().HideButton->gameObject()},
        {"SeekButton", &controller().SeekButton->gameObject()},
        {"Bot0/CaughtMark", bot(0).gameObject().child(1)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(platform::SceneManager::find(c.path), c.field);
    }
}

TEST_F(HideAndSeekMatch, TheFirstTapShowsTheRolesAndAButtonStartsTheCountdown) {
    EXPECT_EQ(HideAndSeekController::currentStatus, GameStatus::init);
    EXPECT_FALSE(object("HideButton").activeSelf());
    EXPECT_FALSE(object("PlayBackgroundImage").activeSelf());
    EXPECT_FALSE(pet().joystick->isShown());
    // Covers both steps, the first tap and the role button, so by now the tutorial is gone and the
    // role buttons have come and gone.
    choose("HideButton");
    EXPECT_FALSE(object("TutorialPanel").activeSelf());
    EXPECT_EQ(HideAndSeekController::currentStatus, GameStatus::start);
    EXPECT_FALSE(object("HideButton").activeSelf());
    EXPECT_FALSE(object("SeekButton").activeSelf());
    EXPECT_TRUE(pet().joystick->isShown());
    EXPECT_FALSE(HideAndSeekController::isSeeking);
}

TEST_F(HideAndSeekMatch, TheCountdownShowsNearestWholeSecondsThenThePlayBegins) {
    choose("HideButton");
    auto& digits = *object("waitTimeText").getComponent<platform::Text>();
    // Begins with the digit already on show and then gains an entry whenever the text changes.
    // Rounding to the nearest second means 3 lasts until 2.5 seconds are left, 2 until 1.5, 1
    // until 0.5, and then 0 appears while the countdown is still running.
    std::vector<std::string> shown{digits.text};
    int frames = 0;
    // Three seconds are 180 frames, so the cap of 400 only serves to end the loop if play never
    // begins.
    while (HideAndSeekController::currentStatus == GameStatus::start && frames < 400) {
        if (digits.text != shown.back()) shown.push_back(digits.text);
        step();
        ++frames;
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"3", "2", "1", "0"}));
    EXPECT_NEAR(static_cast<float>(frames + 1) / 60.0f, 3.0f, 2.0f / 60.0f);
    EXPECT_EQ(HideAndSeekController::currentStatus, GameStatus::playing);
    EXPECT_LE(controller().currentWaitTime, 0.0f);
    EXPECT_FALSE(digits.gameObject().activeSelf());
    EXPECT_TRUE(object("PlayBackgroundImage").activeSelf());
}

TEST_F(HideAndSeekMatch, TheTimerRunsThirtySecondsAndEmptiesTheBar) {
    playAs("HideButton");
    // Keep the seeker from ending the match early.
    seekerObject().setActive(false);
    auto& bar = *object("PlayBackgroundImage").getComponent<platform::Image>();
    auto& seconds = *object("playTimeText").getComponent<platform::Text>();
    // 600 frames are 10 seconds, which leaves 20 of the 30 on the clock and two thirds of the bar.
    step(600);
    EXPECT_EQ(seconds.text, "20");
    EXPECT_NEAR(bar.fillAmount(), 2.0f / 3.0f, 0.01f);
    // 20 seconds are left, and the limit allows one more.
    ASSERT_TRUE(
        home.stepUntil([] { return HideAndSeekController::currentStatus == GameStatus::end; }, 21.0f));
    EXPECT_NEAR(bar.fillAmount(), 0.0f, 0.01f);
    EXPECT_TRUE(object("EndPanel").activeSelf());
}

// A bot adds itself to the count in the first frame, and the controller acts on that count in the
// next. That is why the match is still playing after one step although all six are already
// counted.
TEST_F(HideAndSeekMatch, SixCaughtEndTheMatchInTheNextFrameOnceOnly) {
    playAs("HideButton");
    HideAndSeekController::score = 15;
    for (int i = 0; i < 6; ++i)
        bot(i).isDead = true;
    step();
    EXPECT_EQ(HideAndSeekController::numOfDeadPlayers, 6);
    EXPECT_EQ(HideAndSeekController::currentStatus, GameStatus::playing);
    step();
    EXPECT_EQ(HideAndSeekController::currentStatus, GameStatus::end);
    EXPECT_TRUE(object("EndPanel").activeSelf());
    EXPECT_EQ(object("endGameText").getComponent<platform::Text>()->text, "Score: 15");
    EXPECT_EQ(object("endCoinsText").getComponent<platform::Text>()->text, "30");
    EXPECT_EQ(object("endRecordText").getComponent<platform::Text>()->text, "Record: 15");
    EXPECT_EQ(testsupport::MiniGameBoot::record().highestScoreHide, 15);
    EXPECT_FALSE(pet().joystick->isShown());
    // This text shows the number caught, not the score of 15.
    EXPECT_EQ(object("currentScoreText").getComponent<platform::Text>()->text, "6");

    // A second end (the seeker, say) changes nothing.
    HideAndSeekController::score = 40;
    controller().endGame();
    EXPECT_EQ(object("endGameText").getComponent<platform::Text>()->text, "Score: 15");
    EXPECT_EQ(testsupport::MiniGameBoot::record().highestScoreHide, 15);
}

TEST_F(HideAndSeekMatch, ACaughtBotCountsOnceAndStandsStillWithItsMark) {
    playAs("HideButton");
    BotScript& caught = bot(2);
    caught.isDead = true;
    // In 90 frames a bot that added itself again in every frame would drive the count far above 1.
    step(90);
    EXPECT_EQ(HideAndSeekController::numOfDeadPlayers, 1);
    // As a trigger the collider no longer blocks anyone, so the others can walk through the caught
    // bot.
    EXPECT_TRUE(caught.getComponent<platform::BoxCollider>()->isTrigger());
    EXPECT_EQ(caught.getComponent<platform::Rigidbody>()->velocity(), Vec3(0.0f));
    EXPECT_TRUE(caught.gameObject().child(1)->activeSelf());
    // Another bot serves as the control: its mark must stay hidden.
    EXPECT_FALSE(bot(3).gameObject().child(1)->activeSelf());
    EXPECT_EQ(caught.gameObject().child(0)->getComponent<platform::Animator>()->currentStateName(), "Idle");
}

TEST_F(HideAndSeekMatch, ATakenCoinPaysFiveAndComesBackWithinTwoSecondsElsewhere) {
    playAs("HideButton");
    GameObject& coin = object("Coins/Coin0");
    const Vec3 pet = object("Player").transform().position();
    // Puts the coin on the pet but keeps the coin's own height.
    coin.transform().setPosition(Vec3(pet.x, coin.transform().position().y, pet.z));
    step();
    EXPECT_EQ(HideAndSeekController::score, 5);
    ASSERT_FALSE(coin.activeSelf());
    EXPECT_TRUE(testsupport::MiniGameBoot::playing("point"));
    // The two seconds get 0.05 more, three frames of slack.
    ASSERT_TRUE(home.stepUntil([&coin] { return coin.activeSelf(); }, 2.05f));
    const Vec3 back = coin.transform().position();
    // Height is left out of the comparison, since a coin that came back on the same spot would
    // otherwise pass by a difference in y.
    EXPECT_NE(Vec3(back.x, 0.0f, back.z), Vec3(pet.x, 0.0f, pet.z));
    EXPECT_GE(back.x, -10.0f);
    EXPECT_LE(back.x, 10.0f);
    EXPECT_GE(back.z, -18.0f);
    EXPECT_LE(back.z, 8.0f);
}

// One print object moves along with the bot and leaves a copy of itself where it lay. Each move
// must therefore change the side and add exactly one copy.
TEST_F(HideAndSeekMatch, EverySecondABotLeavesAPrintAndStepsToTheOtherSide) {
    playAs("HideButton");
    // With the seeker switched off, it can neither catch this bot nor end the match during the
    // walk.
    seekerObject().setActive(false);
    GameObject& print = object("FootPrints/FootPrint0");
    const GameObject& walker = bot(0).gameObject();
    const auto copies = [] {
        // Counts the objects that carry the print's name and takes away one for the print that
        // moves.
        int n = 0;
        const GameObject& all = object("FootPrints");
        for (std::size_t i = 0; i < all.childCount(); ++i)
            n += all.child(i)->name == "FootPrint0" ? 1 : 0;
        return n - 1;
    };
    // The prints began with the countdown.
    const int before = copies();
    std::vector<float> sides;
    Vec3 last = print.transform().position();
    // Three prints need about three seconds. The limit of four keeps a bot that leaves none from
    // looping on, and the size check below then fails.
    for (int frame = 0; frame < 60 * 4 && sides.size() < 3; ++frame) {
        step();
        const Vec3 now = print.transform().position();
        // The print moves only when a new step is set down, so an unchanged position means there
        // is nothing to check in this frame.
        if (now == last) continue;
        last = now;
        EXPECT_FLOAT_EQ(now.y, 0.1f);
        EXPECT_NEAR(now.z, walker.transform().position().z, 1e-4f);
        EXPECT_NEAR(print.transform().eulerAngles().y, walker.transform().eulerAngles().y, 0.01f);
        sides.push_back(now.x - walker.transform().position().x);
        EXPECT_EQ(copies(), before + static_cast<int>(sides.size())) << "a print stays behind at every step";
    }
    ASSERT_EQ(sides.size(), 3u);
    // Prints were already made during the countdown, so the first side seen here may be either
    // one. Only the pattern is fixed, for example 0.1, -0.1, 0.1.
    EXPECT_NEAR(std::abs(sides[0]), 0.1f, 1e-4f);
    EXPECT_NEAR(sides[1], -sides[0], 1e-4f);
    EXPECT_NEAR(sides[2], sides[0], 1e-4f);
}

// Bots are held within -12 to 12 in x and -20 to 8 in z in both roles. The pet is held only when
// it seeks, which brings an x of 11 back to 10, while a hiding pet stays at 11.5.
TEST_F(HideAndSeekMatch, EachRoleKeepsItsOwnBounds) {
    struct Case {
        const char* role;
        Vec3 petTo;
        float petX; // where the pet is one frame later
    };
    const Case cases[] = {
        {"HideButton", {11.5f, 0.5f, -6.0f}, 11.5f}, // a hiding pet has no bounds but the walls
        {"SeekButton", {11.0f, 1.5f, -6.0f}, 10.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.role);
        // Loaded anew for each role, since the role is chosen once at the start of a match.
        ASSERT_TRUE(world.engine().loadSceneNow("HideAndSeek"));
        step();
        playAs(c.role);
        // Keeps the seeker from ending the match while the pet hides.
        seekerObject().setActive(false);
        GameObject& walker = bot(0).gameObject();
        walker.transform().setPosition(Vec3(30.0f, 0.5f, 40.0f));
        object("Player").transform().setPosition(c.petTo);
        step();
        // Pulled back to the corner of its bounds.
        EXPECT_NEAR(walker.transform().position().x, 12.0f, 0.05f);
        EXPECT_NEAR(walker.transform().position().z, 8.0f, 0.05f);
        EXPECT_NEAR(object("Player").transform().position().x, c.petX, 0.05f);
        // The opposite corner, so that the lower limits are tried as well as the upper ones.
        walker.transform().setPosition(Vec3(-30.0f, 0.5f, -40.0f));
        step();
        EXPECT_NEAR(walker.transform().position().x, -12.0f, 0.05f);
        EXPECT_NEAR(walker.transform().position().z, -20.0f, 0.05f);
    }
}

// The walk animation needs movement on both axes. Along a single one the body moves at its full 5
// units a second while the model stays in Idle.
TEST_F(HideAndSeekMatch, AJoystickAlongOneAxisPlaysIdleWhileThePetMoves) {
    playAs("HideButton");
    auto& animator = *object("Player").child(0)->getComponent<platform::Animator>();
    auto& body = *object("Player").getComponent<platform::Rigidbody>();
    platform::Input::injectKey("right", true);
    step(3);
    EXPECT_EQ(animator.currentStateName(), "Idle");
    EXPECT_EQ(body.velocity(), Vec3(5.0f, 0.0f, 0.0f));
    platform::Input::injectKey("up", true);
    step(3);
    EXPECT_EQ(animator.currentStateName(), "Walk_Animation");
    // On the diagonal a speed of 5 would give each axis about 3.54, so the bound of 3 leaves room
    // below that.
    EXPECT_GT(body.velocity().z, 3.0f);
    platform::Input::injectKey("right", false);
    step(3);
    EXPECT_EQ(animator.currentStateName(), "Idle");
    EXPECT_EQ(body.velocity(), Vec3(0.0f, 0.0f, 5.0f));
}

TEST_F(HideAndSeekMatch, ASeekingPetTurnsDemonGrowsAndTheComputerSeekerSitsOut) {
    choose("SeekButton");
    EXPECT_TRUE(HideAndSeekController::isSeeking);
    GameObject& model = *object("Player").child(0);
    // The demon material goes on the same model children, from index 2 on, that carry a bot's
    // colour. Comparing the shared material checks for that very object and not for one that looks
    // alike.
    for (std::size_t i = 2; i < model.childCount(); ++i)
        EXPECT_EQ(model.child(i)->getComponent<platform::MeshRenderer>()->sharedMaterial(),
                  pet().DemonMaterial);
    // The computer's seeker leaves the scene in the next frame, not within the click.
    step();
    EXPECT_FALSE(seekerObject().activeSelf());
    EXPECT_TRUE(pet().lineOfSight->gameObject().activeSelf());
    // The countdown takes three seconds, and the limit allows one more.
    ASSERT_TRUE(
        home.stepUntil([] { return HideAndSeekController::currentStatus == GameStatus::playing; }, 4.0f));
    EXPECT_NEAR(object("Player").transform().localScale().y, 3.0f, 0.02f);
    // Half the height of 3, so the grown pet still stands on the ground and does not sink into it.
    EXPECT_NEAR(object("Player").transform().position().y, 1.5f, 0.01f);
    // The bots hide; only their footprints show.
    step();
    EXPECT_FALSE(bot(0).gameObject().child(0)->activeSelf());
    EXPECT_TRUE(bot(0).getComponent<platform::BoxCollider>()->isTrigger());
}

TEST_F(HideAndSeekMatch, TheSeekingPetCatchesTheBotsItsConeSees) {
    playAs("SeekButton");
    GameObject& p = object("Player");
    GameObject& prey = bot(1).gameObject();
    // Face +z in an open stretch, the bot right ahead.
    p.transform().setPosition(Vec3(3.0f, 1.5f, -8.0f));
    p.transform().setEulerAngles(Vec3(0.0f));
    prey.transform().setPosition(Vec3(3.0f, 0.5f, -6.0f));
    // Searches again now, because the cone's list still dates from before the pet and the bot were
    // moved. The bot is two units straight ahead.
    pet().lineOfSight->FindVisibleTargets();
    ASSERT_TRUE(pet().lineOfSight->sees(prey));
    // The first frame marks the bot as caught, and the second lets it count itself.
    step(2);
    EXPECT_TRUE(bot(1).isDead);
    EXPECT_EQ(HideAndSeekController::numOfDeadPlayers, 1);
    EXPECT_TRUE(prey.child(0)->activeSelf()) << "a caught bot shows itself";
}

// The speed is 1 plus a fifth of the seconds played. One frame gives 1 + 1/300, and after 120 more
// the time is 121/60 seconds, which makes about 1.403.
TEST_F(HideAndSeekMatch, TheSeekerSpeedsUpByAFifthPerSecondOfPlay) {
    playAs("HideButton");
    const SeekerScript& seeker = *seekerObject().getComponent<SeekerScript>();
    EXPECT_NEAR(seeker.speed, 1.0f + (1.0f / 60.0f) / 5.0f, 1e-5f)
        << "it hunts from the frame the play begins";
    step(120);
    EXPECT_NEAR(seeker.speed, 1.0f + (121.0f / 60.0f) / 5.0f, 1e-4f);
    // The body must really move at this speed, so a field that grew without reaching the velocity
    // would fail here.
    EXPECT_NEAR(glm::length(seeker.getComponent<platform::Rigidbody>()->velocity()), seeker.speed, 1e-3f);
}

TEST_F(HideAndSeekMatch, TheSeekerThatSeesThePetAndABotInOneSearchCatchesTheBotAndEndsTheMatch) {
    playAs("HideButton");
    SeekerScript& seeker = *seekerObject().getComponent<SeekerScript>();
    GameObject& s = seekerObject();
    // Keep its heading for this frame.
    seeker.changeDirectionTime = platform::Time::time();
    seeker.waitTime = 10.0f;
    s.transform().setPosition(Vec3(3.0f, 1.5f, -10.0f));
    s.transform().setLocalEulerAngles(Vec3(0.0f));
    // Pet and bot stand 2.5 units ahead and one unit to either side of the seeker's line, about 22
    // degrees off it, so a single search finds both.
    object("Player").transform().setPosition(Vec3(2.0f, 0.5f, -7.5f));
    bot(4).gameObject().transform().setPosition(Vec3(4.0f, 0.5f, -7.5f));
    seeker.lineOfSight->FindVisibleTargets();
    ASSERT_TRUE(seeker.lineOfSight->sees(object("Player")));
    ASSERT_TRUE(seeker.lineOfSight->sees(bot(4).gameObject()));
    step();
    // Seeing the pet ends the match, but that must not cut the search short and let the bot go.
    EXPECT_TRUE(bot(4).isDead);
    EXPECT_EQ(HideAndSeekController::currentStatus, GameStatus::end);
    EXPECT_TRUE(object("EndPanel").activeSelf());
}

TEST_F(HideAndSeekMatch, RestartPaysAndReloadsTheGame) {
    playAs("HideButton");
    HideAndSeekController::score = 10;
    controller().endGame();
    // Read after the end and before the restart, so the 20 coins for 10 points are the restart's
    // own payment.
    const int coins = testsupport::MiniGameBoot::record().coin;
    (void)testsupport::MiniGameBoot::events();
    home.click("restartButton");
    EXPECT_EQ(testsupport::MiniGameBoot::record().coin, coins + 20);
    ASSERT_TRUE(testsupport::MiniGameBoot::playing("Coin"));
    EXPECT_FLOAT_EQ(testsupport::MiniGameBoot::sound("Coin")->volume(), 0.5f);
    const auto events = testsupport::MiniGameBoot::events();
    EXPECT_EQ(std::count(events.begin(), events.end(), "HideAndSeek_Count"), 1);
    EXPECT_EQ(testsupport::MiniGameBoot::sceneName(), "HideAndSeek");
    // The new match starts from scratch.
    EXPECT_EQ(HideAndSeekController::currentStatus, GameStatus::init);
    // Score and count are static and would carry over into the new match if the restart did not
    // clear them.
    EXPECT_EQ(HideAndSeekController::score, 0);
    EXPECT_EQ(HideAndSeekController::numOfDeadPlayers, 0);
}

} // namespace

namespace {

using platform::GameObject;
using platform::Vec3;
using HideAndSeekPayout = HideAndSeekFixture;

std::ptrdiff_t countOf(const std::vector<std::string>& events, const std::string& name) {
    return std::count(events.begin(), events.end(), name);
}

TEST_F(HideAndSeekPayout, TheBonusPaysTwiceWithAQuietCoinAndTheClaimAddsNothing) {
    playAs("HideButton");
    HideAndSeekController::score = 10;
    controller().endGame();
    const int coins = testsupport::MiniGameBoot::record().coin;
    (void)testsupport::MiniGameBoot::events();
    home.click("bonusButton");
    ASSERT_EQ(boot.ads().calls.back(), "OnShowReward");
    boot.ads().onRewardSuccess();
    // 10 points are worth 20 coins, and the bonus pays twice that, 40.
    EXPECT_EQ(testsupport::MiniGameBoot::record().coin, coins + 40);
    EXPECT_EQ(object("endCoinsText").getComponent<platform::Text>()->text, "40");
    EXPECT_FALSE(controller().bonusButton->interactable);
    ASSERT_TRUE(testsupport::MiniGameBoot::playing("Coin"));
    EXPECT_FLOAT_EQ(testsupport::MiniGameBoot::sound("Coin")->volume(), 0.1f);
    EXPECT_EQ(countOf(testsupport::MiniGameBoot::events(), "HideAndSeek_PlayTime0minutes_0seconds"), 1);

    home.click("claimButton");
    EXPECT_EQ(testsupport::MiniGameBoot::record().coin, coins + 40);
    // The claim still rings at its own volume, louder than the bonus at 0.1, though it has no
    // coins left to pay.
    EXPECT_FLOAT_EQ(testsupport::MiniGameBoot::sound("Coin")->volume(), 0.5f);
    const auto events = testsupport::MiniGameBoot::events();
    // Reading the events above emptied the list, so this is a second report of the play time, made
    // by the claim.
    EXPECT_EQ(countOf(events, "HideAndSeek_PlayTime0minutes_0seconds"), 1);
    EXPECT_EQ(countOf(events, "HideAndSeek_Count"), 0) << "a claim starts no run";
    EXPECT_EQ(testsupport::MiniGameBoot::sceneName(), "Menu");
}

// Three ways to miss a record: no points against an empty record, an equal score and a lower one.
// The coins are shown all the same, so 5 points against a best of 20 still read 10.
TEST_F(HideAndSeekPayout, NoNewRecordLeavesTheStoredOneShownAndUnsaved) {
    struct Case {
        int stored;
        int score;
    };
    for (const Case c : {Case{0, 0}, Case{15, 15}, Case{20, 5}}) {
        SCOPED_TRACE(c.score);
        ASSERT_TRUE(world.engine().loadSceneNow("HideAndSeek"));
        step();
        // Written before the mark is taken, so that this change is not mistaken for a save made by
        // endGame.
        UserData::UpdateUserData([&c] { UserData::Instance->highestScoreHide = c.stored; });
        playAs("HideButton");
        HideAndSeekController::score = c.score;
        const testsupport::RecordMark before;
        controller().endGame();
        EXPECT_FALSE(before.replaced()) << "nothing saved";
        EXPECT_EQ(object("endRecordText").getComponent<platform::Text>()->text,
                  "Record: " + std::to_string(c.stored));
        EXPECT_EQ(object("endCoinsText").getComponent<platform::Text>()->text, std::to_string(2 * c.score));
    }
}

TEST_F(HideAndSeekPayout, BotsTheSeekerCatchesCountTowardsTheSixWhileThePetHides) {
    playAs("HideButton");
    SeekerScript& seeker = *seekerObject().getComponent<SeekerScript>();
    seeker.changeDirectionTime = platform::Time::time();
    // Keeps the seeker facing the row of bots, since it will not pick a new heading for 100
    // seconds.
    seeker.waitTime = 100.0f;
    seekerObject().transform().setPosition(Vec3(3.0f, 1.5f, -10.0f));
    seekerObject().transform().setLocalEulerAngles(Vec3(0.0f));
    // The pet far behind the seeker; every bot in a row right ahead of it.
    object("Player").transform().setPosition(Vec3(3.0f, 0.5f, -17.0f));
    // The bots stand at x from 1.5 to 4.5 in steps of 0.6, centred on the seeker's 3 and two units
    // ahead of it. The outermost are about 37 degrees off its line.
    for (int i = 0; i < HideAndSeekController::kBotCount; ++i) {
        // Standing still, they stay in the row during the frames that follow.
        bot(i).speed = 0.0f;
        bot(i).gameObject().transform().setPosition(Vec3(1.5f + 0.6f * static_cast<float>(i), 0.5f, -8.0f));
    }
    seeker.lineOfSight->FindVisibleTargets();
    // Exactly six also shows that the pet is not among the targets. If it were seen, the match
    // would end for that reason and prove nothing about the count.
    ASSERT_EQ(seeker.lineOfSight->visibleTargets.size(), 6u);
    // One frame to catch the bots and one for them to count themselves. The controller sees the
    // full count in the step after that and ends the match.
    step(2);
    EXPECT_EQ(HideAndSeekController::numOfDeadPlayers, 6);
    step();
    EXPECT_EQ(HideAndSeekController::currentStatus, GameStatus::end);
    EXPECT_EQ(object("currentScoreText").getComponent<platform::Text>()->text, "6");
}

} // namespace
