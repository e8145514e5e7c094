/*
 * Plays the Train scene frame by frame and checks how train, track, camera rig and panels act
 * together. The first tap starts the run and builds a piece of track; further pieces follow every
 * 1.5 s, each adding a waypoint and raising the speed. The train drives from waypoint to waypoint
 * and drops pieces behind it in pairs, while the rig follows a list and an index of its own.
 * Speed, run flags and indices are static and outlive a scene, so the fixture sets them before
 * loading and some tests write them directly to reach a state without playing up to it.
 */
#include "support/HomeScene.h"
#include "support/MiniGameBoot.h"

#include "minigames/train/TrackController.h"
#include "minigames/train/TrainCameraScript.h"
#include "minigames/train/TrainScript.h"
#include "minigames/train/TrainTriggerScript.h"
#include "minigames/train/Waypoints.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "platform/input/Input.h"
#include "platform/physics/Collider.h"
#include "platform/ui/Text.h"
#include "scenes/TrainScene.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

using platform::GameObject;
using platform::Ref;
using platform::Vec3;
using testsupport::MiniGameBoot;

// Puts the static values back first, then boots, registers the scenes and loads. Without that
// order a test would inherit the speed and waypoint index of the test before it.
class TrainGame : public ::testing::Test {
protected:
    testsupport::GameWorld world;
    testsupport::HomeScene home{world};
    MiniGameBoot boot{world};

    void SetUp() override {
        // Class-wide values outlive scenes; a fresh process starts with these.
        TrainScript::speed = TrainScript::kStartSpeed;
        TrainScript::isDead = TrainScript::isStartGame = false;
        TrainScript::destinationIndex = TrainCameraScript::destinationIndex = 0;
        boot.start();
        platform::SceneManager::registerScene("Menu", [](platform::Scene&) {});
        platform::SceneManager::registerScene("Train", &TrainScene::build);
        load();
    }

    // A failed ASSERT leaves only this function. That suffices as it is the last call of SetUp,
    // and googletest skips the test body after a fatal failure there.
    void load() {
        ASSERT_TRUE(world.engine().loadSceneNow("Train"));
        world.engine().step();
    }

    static GameObject& object(const std::string& path) { return testsupport::HomeScene::object(path); }
    static TrainScript& train() { return *object("Train").getComponent<TrainScript>(); }
    static TrackController& track() { return *object("TrackController").getComponent<TrackController>(); }
    // The visible part of the train and its first child. Flipping moves this child while the Train
    // object itself stays on the rail, and a crash hides it.
    static GameObject& model() { return *object("Train").child(0); }

    // Press and release get a frame each, so two taps in a row count as two separate presses. A
    // tap therefore lets the game run for two frames.
    void tap() {
        platform::Input::injectPress(platform::Vec2(540.0f, 1200.0f));
        world.engine().step();
        platform::Input::injectRelease();
        world.engine().step();
    }

    void step(int frames = 1) {
        for (int i = 0; i < frames; ++i)
            world.engine().step();
    }

    // A run without obstacles: nothing can end it by chance.
    static void clearTheWay() { track().Obstacle = nullptr; }

    // Compares rotations by the angle between them rather than by Euler angles, since several sets
    // of Euler angles describe the same rotation.
    static void expectPose(const GameObject& m, const Vec3& position, const Vec3& euler) {
        EXPECT_NEAR(glm::length(m.transform().localPosition() - position), 0.0f, 1e-5f);
        EXPECT_LT(platform::angleBetween(m.transform().localRotation(), platform::eulerToQuat(euler)), 0.01f);
    }
};

TEST_F(TrainGame, BeforeTheFirstTapNothingMoves) {
    const Vec3 rig = object("CameraRig").transform().position();
    // Two seconds are longer than the 1.5 s between pieces, so a track that built itself before
    // the tap would show in the child count.
    step(120);
    EXPECT_EQ(object("Train").transform().position(), Vec3(TrainScene::kStartX, 0.0f, 0.0f));
    EXPECT_EQ(object("CameraRig").transform().position(), rig);
    EXPECT_EQ(track().gameObject().childCount(), 0u);
    EXPECT_EQ(track().Destination, std::vector<Vec3>{Vec3(16.0f, 0.0f, 0.0f)});
    EXPECT_FLOAT_EQ(TrainScript::speed, 13.0f);
    EXPECT_TRUE(object("TutorialPanel").activeSelf());
}

TEST_F(TrainGame, TheFirstTapBuildsAPieceFlipsDownAndHeadsForTheFirstWaypoint) {
    // Injects the press by hand instead of calling tap(), because the checks below describe the
    // state after exactly one frame.
    platform::Input::injectPress(platform::Vec2(540.0f, 1200.0f));
    step();
    EXPECT_TRUE(TrainScript::isStartGame);
    EXPECT_FALSE(object("TutorialPanel").activeSelf());
    EXPECT_EQ(track().gameObject().childCount(), 1u);
    // The waypoint from the start plus the one that came with the new piece.
    EXPECT_EQ(track().Destination.size(), 2u);
    EXPECT_FLOAT_EQ(TrainScript::speed, 13.0f + 0.02f);
    expectPose(model(), Vec3(0.0f, -1.0f, 0.0f), Vec3(0.0f, -90.0f, 0.0f));
    EXPECT_TRUE(train().positionUp);
    const Vec3 at = object("Train").transform().position();
    // The train moved before the new piece raised the speed.
    EXPECT_NEAR(at.x, TrainScene::kStartX + 13.0f / 60.0f, 1e-4f);
    EXPECT_EQ(at.y, 0.0f);
    // The first piece begins at the waypoint the train already had, so the route runs on from
    // there without a gap.
    EXPECT_EQ(track().gameObject().child(0)->transform().position(), Vec3(16.0f, 0.0f, 0.0f));

    // Every further tap flips to the other side and back.
    platform::Input::injectRelease();
    step();
    tap();
    expectPose(model(), Vec3(0.0f, 1.0f, 0.0f), Vec3(180.0f, -90.0f, 0.0f));
    tap();
    expectPose(model(), Vec3(0.0f, -1.0f, 0.0f), Vec3(0.0f, -90.0f, 0.0f));
}

TEST_F(TrainGame, PiecesTurnWithinFortyFiveDegreesOfEachOtherEveryOneAndAHalfSeconds) {
    // Has to come before the tap, because the tap itself builds the first piece and its obstacles.
    clearTheWay();
    tap();
    step(60 * 6);
    const GameObject& pieces = track().gameObject();
    // Five pieces are built but fewer may be left, as the train removes those behind it in pairs.
    ASSERT_GE(pieces.childCount(), 3u);
    for (std::size_t i = 1; i < pieces.childCount(); ++i) {
        // Measures the whole rotation between neighbours, so the limit holds for a turn in either
        // direction.
        const float turn = platform::angleBetween(pieces.child(i - 1)->transform().rotation(),
                                                  pieces.child(i)->transform().rotation());
        EXPECT_LE(turn, 45.0f + 0.01f);
        // Each piece starts where the one before ends.
        EXPECT_NEAR(glm::length(pieces.child(i)->transform().position() -
                                pieces.child(i - 1)->child(0)->transform().position()),
                    0.0f, 1e-3f);
    }
    // Five pieces in the 6 s after the tap: at 0, 1.5, 3, 4.5 and 6 s.
    EXPECT_FLOAT_EQ(TrainScript::speed, 13.0f + 5 * 0.02f);
}

TEST_F(TrainGame, EveryPieceCarriesTwoObstaclesAndTwoCoinsOnRandomSides) {
    tap();
    // Child 0 of a piece marks its end, where the next one starts; child 1 carries the items, two
    // obstacles followed by two coins.
    const GameObject& body = *track().gameObject().child(0)->child(1);
    ASSERT_EQ(body.childCount(), 4u);
    for (std::size_t k = 0; k < 2; ++k) {
        const GameObject& obstacle = *body.child(k);
        EXPECT_EQ(obstacle.tag, "Obstacle");
        const Vec3 p = obstacle.transform().localPosition();
        EXPECT_FLOAT_EQ(p.x, 0.25f * static_cast<float>(k));
        ASSERT_TRUE(p.y == 1.0f || p.y == -1.0f);
        // Below the track it hangs upside down.
        EXPECT_NEAR(obstacle.transform().localEulerAngles().z, p.y < 0.0f ? 180.0f : 0.0f, 0.01f);
        // This is the world scale with the parents included, so the obstacle must keep its size
        // whatever the scale of the piece that carries it.
        EXPECT_NEAR(obstacle.transform().lossyScale().x, 1.0f, 1e-4f);
        const GameObject& coin = *body.child(k + 2);
        EXPECT_EQ(coin.tag, "Score");
        EXPECT_TRUE(coin.transform().localPosition().y == 1.0f ||
                    coin.transform().localPosition().y == -1.0f);
        EXPECT_LE(std::abs(coin.transform().localPosition().x), 0.5f);
    }
}

TEST_F(TrainGame, TheTrainKeepsToItsSideOfTheRailWhereTheTrackTurnsPastTheVertical) {
    clearTheWay();
    tap();
    // Up, straight up, up and back, back: turns of 45 degrees as the pieces make them.
    const Vec3 back(2.0f, 34.0f, 0.0f);
    // Replaces the route but keeps the first waypoint, which the train is already heading for. The
    // legs after it point at 45, 90, 135 and 180 degrees and measure about 56 units, some 4.3 s at
    // speed 13, so the 8 s below leave time for the way to the first waypoint.
    track().Destination = {TrainScript::kFirstWaypoint, Vec3(26.0f, 10.0f, 0.0f), Vec3(26.0f, 24.0f, 0.0f),
                           Vec3(16.0f, 34.0f, 0.0f), back};
    Vec3 up = object("Train").transform().up();
    float widest = 0.0f;
    for (int i = 0; i < 60 * 8 && object("Train").transform().position() != back; ++i) {
        step();
        const Vec3 now = object("Train").transform().up();
        // The clamp is needed because rounding can push the dot product just past 1, where acos
        // gives NaN. The angle is the change within one frame, so a train that snapped to the
        // other side of the rail would show up as nearly 180.
        widest = std::max(widest, glm::degrees(std::acos(std::clamp(glm::dot(up, now), -1.0f, 1.0f))));
        up = now;
    }
    ASSERT_EQ(object("Train").transform().position(), back);
    EXPECT_LT(widest, 40.0f) << "no sudden half turn about the track";
    EXPECT_LT(up.y, -0.9f) << "on a track that has turned back, the same side of the rail is below it";
}

// Walks the index through a route of five points. Two calls only advance it; the third, made at
// index 2, removes the two entries before the current point and returns true.
TEST(Waypoints, EverySecondPieceEndDropsTheTwoEntriesBehind) {
    const Vec3 p0(16, 0, 0), e1(1, 0, 0), e2(2, 0, 0), e3(3, 0, 0), e4(4, 0, 0);
    std::vector<Vec3> route{p0, e1, e2, e3, e4};
    int index = 0;
    EXPECT_FALSE(Waypoints::passBehind(route, index));
    EXPECT_EQ(index, 1);
    EXPECT_FALSE(Waypoints::passBehind(route, index));
    EXPECT_EQ(index, 2);
    EXPECT_TRUE(Waypoints::passBehind(route, index));
    // E2 was entry 2 and is entry 0 once two are gone, so the index still names the same point.
    EXPECT_EQ(index, 0);
    EXPECT_EQ(route, (std::vector<Vec3>{e2, e3, e4}));
    // At E2 (index 0) again: on to E3, E4, where the next pair goes.
    EXPECT_FALSE(Waypoints::passBehind(route, index));
    EXPECT_FALSE(Waypoints::passBehind(route, index));
    EXPECT_TRUE(Waypoints::passBehind(route, index));
    // The second round drops E2 and E3, which shows that the count starts over after each removal.
    EXPECT_EQ(route, (std::vector<Vec3>{e4}));
}

TEST_F(TrainGame, AtTheSecondPieceEndTheTwoPiecesBehindTheTrainGo) {
    clearTheWay();
    tap();
    ASSERT_TRUE(home.stepUntil([] { return TrainScript::destinationIndex == 2; }, 10.0f));
    // Weak references: they turn false once their object is destroyed, so they can be asked about
    // pieces that may no longer exist.
    const Ref<GameObject> first(track().gameObject().child(0));
    const Ref<GameObject> second(track().gameObject().child(1));
    const Ref<GameObject> third(track().gameObject().child(2));
    // Copied by value, since the list is cut before the point is compared again.
    const Vec3 e2 = track().Destination[2];
    ASSERT_TRUE(home.stepUntil([] { return TrainScript::destinationIndex == 0; }, 5.0f));
    EXPECT_EQ(object("Train").transform().position(), e2);
    // One more frame lets the removal take effect. The train stands on entry 0 of the shortened
    // list, so the same frame also moves the index on to 1.
    step();
    EXPECT_FALSE(first);
    EXPECT_FALSE(second);
    ASSERT_TRUE(third);
    EXPECT_EQ(track().gameObject().child(0), third.get());
    EXPECT_EQ(track().Destination.front(), e2);
    EXPECT_EQ(TrainScript::destinationIndex, 1) << "found at E2 itself, on to the next end";
    // The rig follows its own list the same way, and keeps every piece.
    ASSERT_TRUE(home.stepUntil([] { return TrainCameraScript::destinationIndex == 0; }, 1.0f));
    EXPECT_EQ(track().CameraDestination.front(), e2);
    EXPECT_TRUE(third);
}

TEST_F(TrainGame, AnObstacleCrashesTheTrainInABurstAndTheEndPanelFollowsASecondLater) {
    tap();
    // The obstacles of the track are still ahead, so a copy is put at the trigger of the train to
    // cause the crash in the next frame.
    GameObject& mine = platform::instantiate(*track().Obstacle);
    mine.transform().setPosition(object("Train/TrainModel/Chassis/TrainTrigger").transform().position() +
                                 Vec3(0.0f, 1.0f, 0.0f));
    // Counted beforehand because only the ten parts added by the burst matter.
    const std::size_t piecesBefore = object("BreakBodyParts").childCount();
    step();
    EXPECT_TRUE(TrainScript::isDead);
    EXPECT_FALSE(model().activeSelf());
    EXPECT_TRUE(MiniGameBoot::playing("ough"));
    EXPECT_EQ(object("BreakBodyParts").childCount(), piecesBefore + 10);
    const Vec3 stopped = object("Train").transform().position();
    // 50 frames are 0.83 s and the 15 after them make 1.08 s, so the two checks enclose the delay
    // of one second.
    step(50);
    EXPECT_FALSE(object("EndPanel").activeSelf());
    EXPECT_EQ(object("Train").transform().position(), stopped) << "a crashed train stays put";
    step(15);
    EXPECT_TRUE(object("EndPanel").activeSelf());
    EXPECT_EQ(object("endScoreText").getComponent<platform::Text>()->text, "Score: 0");
}

TEST_F(TrainGame, ACoinScoresOnceAndGoes) {
    tap();
    GameObject& coin = platform::instantiate(*track().Coin);
    coin.transform().setPosition(object("Train/TrainModel/Chassis/TrainTrigger").transform().position() +
                                 Vec3(0.0f, 1.0f, 0.0f));
    step();
    EXPECT_EQ(train().score, 1);
    EXPECT_FALSE(coin.activeSelf());
    EXPECT_EQ(object("currentScoreText").getComponent<platform::Text>()->text, "1");
    EXPECT_TRUE(MiniGameBoot::playing("point"));
    // Switched on again but far from the train: merely being active must not score it a second
    // time.
    coin.setActive(true);
    coin.transform().setPosition(Vec3(-100.0f));
    step(10);
    EXPECT_EQ(train().score, 1);
}

TEST_F(TrainGame, ASecondRunInTheSameProcessStartsAtTheSpeedTheFirstEndedWith) {
    clearTheWay();
    tap();
    // Pieces come at 0, 1.5 and 3 s, so four seconds take the speed to 13 + 3 x 0.02 = 13.06.
    step(60 * 4);
    train().StartEndGame();
    // Set by hand because no crash happened. It must come before the wait, since a train still
    // running would go on building pieces and raise the speed past the value noted below.
    TrainScript::isDead = true;
    const float ended = TrainScript::speed;
    ASSERT_GT(ended, 13.0f);
    ASSERT_TRUE(home.stepUntil([] { return object("EndPanel").activeSelf(); }, 2.0f));
    home.click("restartButton");
    ASSERT_EQ(MiniGameBoot::sceneName(), "Train");
    EXPECT_FLOAT_EQ(TrainScript::speed, ended);
    EXPECT_EQ(TrainScript::destinationIndex, 0);
    EXPECT_EQ(TrainCameraScript::destinationIndex, 0);
    EXPECT_FALSE(TrainScript::isDead);
    EXPECT_FALSE(TrainScript::isStartGame);
    tap();
    // The second run goes on from there: 13.06 becomes 13.08 with its first piece.
    EXPECT_FLOAT_EQ(TrainScript::speed, ended + 0.02f);
}

TEST_F(TrainGame, ResetClearsTheRunAndShowsTheModelAgain) {
    // Every value starts away from what a reset leaves, and the two indices differ, so each check
    // can fail by itself.
    TrainScript::isDead = TrainScript::isStartGame = true;
    TrainScript::destinationIndex = 3;
    TrainCameraScript::destinationIndex = 5;
    TrainScript::speed = 20.0f;
    // Hidden as a crash leaves it; without this the check that the model is back would prove
    // nothing.
    model().setActive(false);
    train().reset();
    EXPECT_FALSE(TrainScript::isDead);
    EXPECT_FALSE(TrainScript::isStartGame);
    EXPECT_EQ(TrainScript::destinationIndex, 0);
    EXPECT_EQ(TrainCameraScript::destinationIndex, 0);
    EXPECT_TRUE(model().activeSelf());
    EXPECT_FLOAT_EQ(TrainScript::speed, 20.0f) << "the speed carries on";
}

TEST_F(TrainGame, ClaimPaysTwoCoinsAPointAndGoesHome) {
    tap();
    // Written directly, so the payout does not depend on where the random coins lie.
    train().score = 3;
    train().StartEndGame();
    ASSERT_TRUE(home.stepUntil([] { return object("EndPanel").activeSelf(); }, 2.0f));
    // Read once the run is over, so the difference is what the claim pays: 3 points x 2 = 6.
    const int coins = MiniGameBoot::record().coin;
    home.click("claimButton");
    EXPECT_EQ(MiniGameBoot::record().coin, coins + 6);
    EXPECT_EQ(MiniGameBoot::record().highestScoreTrain, 3);
    ASSERT_TRUE(MiniGameBoot::playing("Coin"));
    EXPECT_FLOAT_EQ(MiniGameBoot::sound("Coin")->volume(), 0.5f);
    EXPECT_EQ(MiniGameBoot::sceneName(), "Menu");
    EXPECT_EQ(TrainScript::destinationIndex, 0);
}

} // namespace

namespace {

// Adds nothing to the fixture; it reuses the same set-up under a test suite name of its own.
class TrainAfterTheCrash : public TrainGame {};

TEST_F(TrainAfterTheCrash, NothingItTouchesCountsAnyMore) {
    tap();
    train().score = 2;
    // Puts the run into its ended state without a collision, so no burst has happened and the
    // count of parts taken below is the one that must remain.
    train().StartEndGame();
    TrainScript::isDead = true;
    const std::size_t pieces = object("BreakBodyParts").childCount();
    auto& trigger = *object("Train/TrainModel/Chassis/TrainTrigger").getComponent<TrainTriggerScript>();
    GameObject& coin = platform::instantiate(*track().Coin);
    GameObject& mine = platform::instantiate(*track().Obstacle);
    // Calls the handler directly instead of letting physics find an overlap, so the outcome
    // depends only on how the handler treats a run that is over.
    trigger.OnTriggerEnter(*coin.getComponent<platform::Collider>());
    trigger.OnTriggerEnter(*mine.getComponent<platform::Collider>());
    EXPECT_EQ(train().score, 2);
    EXPECT_TRUE(coin.activeSelf());
    EXPECT_EQ(object("BreakBodyParts").childCount(), pieces) << "one burst only";
    // The panel must still appear and show the score from before the end, untouched by the coin.
    ASSERT_TRUE(home.stepUntil([] { return object("EndPanel").activeSelf(); }, 2.0f));
    EXPECT_EQ(object("endScoreText").getComponent<platform::Text>()->text, "Score: 2");
}

} // namespace
