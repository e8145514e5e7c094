/*
 * Plays the flappy game frame by frame in its real scene and checks the rise and fall of the pet,
 * the chain of tubes, the scoring and both ways a run ends. SetUp loads the scene, a tap starts
 * the run, and engine steps of a sixtieth of a second move it on. The speeds and the started and
 * dead flags are static, so they outlive a scene and SetUp must put the speeds in place. Tests
 * that wait for tubes call hover() before each step to keep the pet alive.
 */
#include "support/HomeScene.h"
#include "support/MiniGameBoot.h"

#include "minigames/flappy/CloudGeneratorScript.h"
#include "minigames/flappy/CloudScript.h"
#include "minigames/flappy/FlappyCharacter.h"
#include "minigames/flappy/TubeControllerScript.h"
#include "minigames/flappy/TubeScript.h"
#include "platform/core/Scene.h"
#include "platform/input/Input.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/ui/Text.h"
#include "scenes/FlappyScene.h"
#include "scenes/flappy/FlappyProps.h"

#include <gtest/gtest.h>

namespace {

using platform::GameObject;
using platform::Vec3;
using testsupport::MiniGameBoot;

class FlappyTest : public ::testing::Test {
protected:
    testsupport::GameWorld world;
    testsupport::HomeScene home{world};
    MiniGameBoot boot{world};
    FlappyCharacter* pet = nullptr;
    TubeControllerScript* tubes = nullptr;

    void SetUp() override {
        // Left over from another run in this process, as after a game that was never claimed.
        FlappyCharacter::fallSpeed = -4.0f;
        // Differs from the starting speed of 5, so the first test can tell that start-up really
        // sets it back.
        TubeScript::speed = 7.0f;
        boot.start();
        platform::SceneManager::registerScene("Flappy", &FlappyScene::build);
        platform::SceneManager::registerScene("Menu", [](platform::Scene&) {});
        ASSERT_TRUE(world.engine().loadSceneNow("Flappy"));
        // Plain pointers into the scene just loaded; they hold only while that scene does, so a
        // test must not load another and go on using them.
        pet = platform::SceneManager::find("FlappyCharacter")->getComponent<FlappyCharacter>();
        tubes = platform::SceneManager::find("TubeController")->getComponent<TubeControllerScript>();
        FlappyCharacter::fallSpeed = -3.0f; // what the previous run's claim or restart leaves
        step();
    }

    void step(int frames = 1) {
        for (int i = 0; i < frames; ++i)
            world.engine().step();
    }
    // The frame that sees the press has already run when this returns. The release is only
    // injected and waits for the caller's next step.
    void tap() {
        platform::Input::injectPress(platform::Vec2(540.0f, 700.0f));
        step();
        platform::Input::injectRelease();
    }
    [[nodiscard]] float height() const { return pet->transform().position().y; }
    [[nodiscard]] std::size_t tubeCount() const { return tubes->gameObject().childCount(); }
    [[nodiscard]] GameObject& tube(std::size_t i) const { return *tubes->gameObject().child(i); }
    // Keeps the pet out of every tube and above the floor, so the tubes come as long as needed.
    void hover() {
        // With the collider off the pet meets neither pipes nor gaps, so it cannot score either,
        // and a test that wants contact has to switch it on again. The position is set on each
        // call because the pet keeps falling between calls.
        pet->getComponent<platform::Collider>()->setEnabled(false);
        pet->transform().setPosition(Vec3(FlappyScene::kPetX, 0.0f, 0.0f));
    }
};

TEST_F(FlappyTest, BeforeTheFirstTapOnlyTheCloudsMove) {
    EXPECT_EQ(TubeScript::speed, 5.0f) << "the run's start-up sets it back";
    step(180);
    EXPECT_EQ(height(), 0.0f);
    EXPECT_EQ(tubeCount(), 0u);
    EXPECT_FALSE(tubes->isInit);
    GameObject& clouds = *platform::SceneManager::find("CloudGenerator");
    ASSERT_GE(clouds.childCount(), 2u);
    EXPECT_GT(clouds.transform().position().x - clouds.child(0)->transform().position().x, 30.0f);
    EXPECT_TRUE(pet->TutorialPanel->activeSelf());
}

TEST_F(FlappyTest, ScriptsFindTheSceneObjectsByTheirFieldNames) {
    EXPECT_EQ(platform::SceneManager::find("Camera"), pet->Camera);
    EXPECT_EQ(platform::SceneManager::find("EndPanel"), pet->EndPanel);
    EXPECT_EQ(platform::SceneManager::find("TutorialPanel"), pet->TutorialPanel);
    EXPECT_EQ(tubes->Tube->name, "Tube");
    const auto& clouds =
        *platform::SceneManager::find("CloudGenerator")->getComponent<CloudGeneratorScript>();
    EXPECT_EQ(clouds.Cloud->name, "Cloud");
    EXPECT_EQ(clouds.Cloud1->name, "Cloud1");
}

TEST_F(FlappyTest, OneTapLiftsThePetJustOverOneUnitAndThenItSinks) {
    tap();
    EXPECT_TRUE(FlappyCharacter::isStartGame);
    EXPECT_FALSE(pet->TutorialPanel->activeSelf());
    EXPECT_TRUE(MiniGameBoot::playing("fly"));
    EXPECT_TRUE(pet->isJump);
    float top = height();
    while (pet->isJump) {
        step();
        top = std::max(top, height());
    }
    EXPECT_GT(top, 1.0f);
    // The rise stops in the first frame past one unit, so it may overshoot by one frame's climb: 5
    // / 60 = 0.083, a top of at most 1.083.
    EXPECT_LE(top, 1.0f + 5.0f / 60.0f + 1e-4f);
    const float before = height();
    step(30);
    // Thirty frames are half a second, and at -3 units a second the pet sinks 1.5: a steady fall
    // with no acceleration.
    EXPECT_NEAR(height(), before - 3.0f * 0.5f, 1e-3f);
}

TEST_F(FlappyTest, ATapDuringARiseStartsANewRiseFromWhereThePetIs) {
    tap();
    // Six frames in all at about 0.083 each bring the pet to roughly 0.5, still short of the
    // one-unit top, so the second tap lands within the rise.
    step(5);
    const float at = height();
    tap();
    // oldY is the height the rise is measured from. Without renewing it, the pet would stop one
    // unit above its first start.
    EXPECT_FLOAT_EQ(pet->oldY, at);
    float top = height();
    while (pet->isJump) {
        step();
        top = std::max(top, height());
    }
    EXPECT_GT(top, at + 1.0f);
    EXPECT_LE(top, at + 1.0f + 5.0f / 60.0f + 1e-4f);
}

TEST_F(FlappyTest, EveryTubeSpeedsUpTheScrollAndTheFallAndTheWaitFollowsTheSpeed) {
    tap();
    std::vector<long> spawnFrames;
    // Seeded with the starting speed so that entry i is the speed after i tubes. The wait before
    // tube i begins when tube i - 1 appears, and so follows that entry.
    std::vector<float> speedAtWait{5.0f};
    while (spawnFrames.size() < 6) {
        hover();
        const std::size_t before = tubeCount();
        step();
        if (tubeCount() > before) {
            spawnFrames.push_back(platform::Time::frameCount());
            speedAtWait.push_back(TubeScript::speed);
            // Placed where the chain stood, half a unit right of the previous one, at a random height.
            const GameObject& fresh = tube(tubeCount() - 1);
            // The count before the step is also the new tube's index: tube 0 appears at 15.5 and
            // tube 3 at 17.0. This holds because no tube gets far enough left to be removed during
            // the test.
            EXPECT_FLOAT_EQ(fresh.transform().position().x, 15.5f + 0.5f * static_cast<float>(before));
            EXPECT_LE(std::abs(fresh.transform().position().y), 2.0f);
            EXPECT_EQ(fresh.name, "Tube" + std::to_string(before));
        }
    }
    // Six tubes add 0.01 each, giving a scroll of 5.06 and a fall of -3.06.
    EXPECT_NEAR(TubeScript::speed, 5.0f + 0.01f * 6.0f, 1e-5f);
    EXPECT_NEAR(FlappyCharacter::fallSpeed, -3.0f - 0.01f * 6.0f, 1e-5f);
    for (std::size_t i = 1; i < spawnFrames.size(); ++i) {
        const float wait = static_cast<float>(spawnFrames[i] - spawnFrames[i - 1]) / 60.0f;
        // The wait is a fifth of the speed in seconds, so it grows as the game gets faster: 5.01
        // gives 1.002 s. A spawn can only fall on a whole frame, hence one frame of tolerance.
        EXPECT_NEAR(wait, 0.2f * speedAtWait[i], 1.0f / 60.0f) << "tube " << i;
    }
}

TEST_F(FlappyTest, ATubeFarPastThePetIsRemoved) {
    tap();
    while (tubeCount() == 0) {
        hover();
        step();
    }
    GameObject& first = tube(0);
    const float y = first.transform().position().y;
    // The Ref becomes empty when the object is destroyed, so it can be asked about the removal;
    // the plain reference must not be used after that.
    platform::Ref<GameObject> handle(&first);
    // A frame's scroll takes it from just before x = -60 to just past it.
    first.transform().setPosition(Vec3(-59.8f, y, 0.0f));
    hover();
    step();
    ASSERT_TRUE(handle) << "still short of -60";
    // One frame moves the tube about 0.083: from -59.8 it came only to -59.88, but from -59.99 it
    // gets to -60.07 and is removed.
    first.transform().setPosition(Vec3(-59.99f, y, 0.0f));
    hover();
    step();
    EXPECT_FALSE(handle) << "scrolled past -60";
}

TEST_F(FlappyTest, DroppingBelowTheFloorEndsTheRunSilentlyAndThePetFalls) {
    tap();
    while (!FlappyCharacter::isDead)
        step();
    EXPECT_LT(height(), -10.0f);
    // A frame's fall is 3 / 60 = 0.05, so the frame that crosses the floor leaves the pet no lower
    // than about -10.05.
    EXPECT_GT(height(), -10.1f);
    EXPECT_FALSE(MiniGameBoot::playing("Lose"));
    EXPECT_EQ(pet->campSpeed, 5.0f);
    // Solid and no longer kinematic, the pet is handed over to physics, which is what lets it land
    // on the ground later.
    EXPECT_FALSE(pet->getComponent<platform::Collider>()->isTrigger());
    EXPECT_FALSE(pet->getComponent<platform::Rigidbody>()->isKinematic());
    EXPECT_FALSE(pet->EndPanel->activeSelf());

    const float camera = pet->Camera->transform().position().y;
    step(30);
    EXPECT_TRUE(pet->EndPanel->activeSelf() == false);
    EXPECT_NEAR(pet->Camera->transform().position().y, camera - 2.5f, 0.1f) << "follows at 5 per second";
    // Together with the 30 frames above this makes 61, one more than a second, so rounding in the
    // timer cannot decide the check.
    step(31);
    EXPECT_TRUE(pet->EndPanel->activeSelf()) << "a second after the end";
    EXPECT_EQ(pet->endScoreText->text, "Score: 0");
    step(120);
    EXPECT_GT(height(), FlappyProps::kGroundTop - 1.0f) << "landed on the ground";
    EXPECT_LT(height(), FlappyProps::kGroundTop + 1.0f);
}

TEST_F(FlappyTest, AfterTheEndTubesStandStillTheChainStopsAndGapsNoLongerScore) {
    tap();
    while (tubeCount() < 2) {
        hover();
        step();
    }
    // End the run by a drop, with a wait for the next tube already running.
    pet->getComponent<platform::Collider>()->setEnabled(true);
    // Half a unit below the limit is far more than one frame can move the pet, so the next step is
    // sure to end the run.
    pet->transform().setPosition(Vec3(FlappyScene::kPetX, FlappyCharacter::kFloor - 0.5f, 0.0f));
    step();
    ASSERT_TRUE(FlappyCharacter::isDead);
    const std::size_t atEnd = tubeCount();
    const float x = tube(0).transform().position().x;
    // Five seconds span several waits of about one second, so a chain that was still running would
    // add more than one tube.
    step(60 * 5);
    EXPECT_FLOAT_EQ(tube(0).transform().position().x, x);
    EXPECT_LE(tubeCount(), atEnd + 1) << "only the wait that was running gives its tube";

    // A gap that reaches the fallen pet counts nothing.
    GameObject& gap = *tube(0).find("Gap");
    // The tubes have stopped scrolling, so the gap is brought to the pet; the two steps give
    // physics time to report the contact.
    gap.transform().setPosition(pet->transform().position());
    step(2);
    EXPECT_EQ(pet->score, 0);
    EXPECT_EQ(pet->currentScoreText->text, "0");
}

TEST_F(FlappyTest, PassingAGapScoresAndTouchingATubeEndsWithLose) {
    tap();
    while (tubeCount() == 0) {
        hover();
        step();
    }
    pet->getComponent<platform::Collider>()->setEnabled(true);
    // Line the pet up with the first gap and let the tube come; then the second tube's pipe.
    GameObject& first = tube(0);
    bool pointHeard = false;
    while (first.transform().position().x > FlappyScene::kPetX - 1.0f) {
        pet->transform().setPosition(Vec3(FlappyScene::kPetX, first.transform().position().y, 0.0f));
        // A rise still under way would carry the pet off the height just set, which is the tube's
        // own and lies within its gap.
        pet->isJump = false;
        step();
        ASSERT_FALSE(FlappyCharacter::isDead) << "in the gap";
        // Asked from the frame in which the score changes, because the short sound may be over
        // before the loop is.
        if (pet->score == 1 && !pointHeard) pointHeard = MiniGameBoot::playing("point");
    }
    EXPECT_EQ(pet->score, 1);
    EXPECT_EQ(pet->currentScoreText->text, "1");
    EXPECT_TRUE(pointHeard);

    GameObject& second = tube(1);
    // The position limit ends the loop if the tube goes by without a hit, so a miss fails the
    // checks below instead of looping for ever.
    while (!FlappyCharacter::isDead && second.transform().position().x > FlappyScene::kPetX - 2.0f) {
        // The gap is centred on the tube's own height, so 3.5 units above it puts the pet in the
        // way of the pipe.
        pet->transform().setPosition(Vec3(FlappyScene::kPetX, second.transform().position().y + 3.5f, 0.0f));
        step();
    }
    EXPECT_TRUE(FlappyCharacter::isDead);
    EXPECT_TRUE(MiniGameBoot::playing("Lose"));
    EXPECT_EQ(pet->score, 1);
}

} // namespace
