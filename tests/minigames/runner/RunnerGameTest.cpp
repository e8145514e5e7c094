/*
 * Plays the Run scene frame by frame through injected pointer input and checks what the run leaves
 * in the scene, on the screen and in the saved record. The fixture boots the game, loads the scene
 * and steps once, so a test begins with two floor segments and the tutorial still waiting. A tap
 * starts the run; after that tests steer by dragging, or move obstacles and coins onto the pet
 * instead of waiting for the floor to bring them. Speed, score and the run flags are static
 * members shared by the scripts, so the order of tap, step and check matters throughout.
 */
#include "support/HomeScene.h"
#include "support/MiniGameBoot.h"

#include "minigames/runner/RunFloorScript.h"
#include "minigames/runner/RunnerScript.h"
#include "platform/animation/Animator.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "platform/input/Input.h"
#include "platform/input/Screen.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshFilter.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiHelpers.h"
#include "scenes/RunScene.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

using platform::GameObject;
using platform::Input;
using platform::Vec2;
using platform::Vec3;
using testsupport::MiniGameBoot;

// Each test gets a newly constructed fixture and so its own world. The helpers look objects up in
// the active scene at every call, which keeps them valid after a restart has replaced the scene.
class RunnerGameTest : public ::testing::Test {
protected:
    // Must stay the first member: home and boot are constructed from it, and members are destroyed
    // in reverse order, so the world outlives both.
    testsupport::GameWorld world;
    testsupport::HomeScene home{world}; // for its clicks; made first so the stub adapter wins
    MiniGameBoot boot{world};

    void SetUp() override {
        // Gives the record a known balance before the game boots. The claim after a run of one
        // point can then be checked as 40 + 2 = 42.
        MiniGameBoot::saveRecord([](UserData& d) { d.coin = 40; });
        boot.start();
        // The claim button leads to Menu, so that name has to exist, but the tests look no further
        // than the name and an empty scene is enough.
        platform::SceneManager::registerScene("Menu", [](platform::Scene&) {});
        platform::SceneManager::registerScene("Run", &RunScene::build);
        // The load is followed by one frame, after which the first segment has already made the
        // second; the segment and speed checks count on both.
        ASSERT_TRUE(world.engine().loadSceneNow("Run"));
        world.engine().step();
        (void)MiniGameBoot::events();
    }

    static GameObject& petObject() { return testsupport::HomeScene::object("Pet"); }
    // Fetched anew each time; a reference kept across a restart would point at the component of
    // the old scene. There is no null check, so the scene must hold a Pet with this script.
    static RunnerScript& pet() { return *petObject().getComponent<RunnerScript>(); }

    /// The segments there are now, nearest first.
    static std::vector<RunFloorScript*> segments() {
        std::vector<RunFloorScript*> found;
        // Segments are root objects. One that is already marked for destruction can still be among
        // the roots, and is left out so that counts and positions describe the floor that remains.
        for (const auto& root : platform::SceneManager::activeScene()->roots())
            if (auto* s = root->getComponent<RunFloorScript>(); s && !root->isDestroyPending())
                found.push_back(s);
        // The order of the roots says nothing about distance, so sort by world z: front() is the
        // segment nearest the start of the track, back() the furthest.
        std::sort(found.begin(), found.end(), [](RunFloorScript* a, RunFloorScript* b) {
            return a->transform().position().z < b->transform().position().z;
        });
        return found;
    }
    /// The active children of that name of every segment.
    static std::vector<GameObject*> items(const std::string& name) {
        // Goes through the segments nearest first and looks only at direct children. Items that
        // were switched off drop out, so an index can mean another object after a coin is taken or
        // an obstacle cleared.
        std::vector<GameObject*> found;
        for (RunFloorScript* s : segments())
            for (std::size_t i = 0; i < s->gameObject().childCount(); ++i)
                if (GameObject* c = s->gameObject().child(i); c->name == name && c->activeSelf())
                    found.push_back(c);
        return found;
    }
    /// Puts an item where the pet is; the next physics step sees them overlap.
    static GameObject& bringToPet(const std::string& name, std::size_t index = 0) {
        // The index counts active items only, and at() throws when there are too few, for instance
        // when an obstacle is asked for after clearObstacles().
        GameObject& item = *items(name).at(index);
        // Sets the world position but leaves the item a child of its segment, so it still travels
        // with the floor. The item sits 0.8 above the origin of the pet.
        item.transform().setPosition(petObject().transform().position() + Vec3(0.0f, 0.8f, 0.0f));
        return item;
    }
    /// Keeps the run going without crashes: the obstacles are taken away.
    static void clearObstacles() {
        // Reaches only the segments that exist now. A segment made later brings obstacles of its
        // own, so a long run has to call this again.
        for (GameObject* o : items("Obstacle"))
            o->setActive(false);
    }

    /// The screen rectangle that holds every mesh under `object` (the corners of their bounds),
    /// and the nearest and furthest of those corners in front of the camera.
    struct ScreenBox {
        // The limits start inside out so that the first corner added replaces all of them.
        Vec2 min{1e9f};
        Vec2 max{-1e9f};
        float nearest = 1e9f;
        float furthest = -1e9f;
    };
    static void addToBox(ScreenBox& box, const platform::Camera& camera, Vec3 world) {
        // x and y are pixels and z is the distance in front of the camera, which is why the depth
        // limits can be taken from the same point.
        const Vec3 p = camera.worldToScreenPoint(world);
        box.min = glm::min(box.min, Vec2(p));
        box.max = glm::max(box.max, Vec2(p));
        box.nearest = std::min(box.nearest, p.z);
        box.furthest = std::max(box.furthest, p.z);
    }
    static void addMeshes(ScreenBox& box, const platform::Camera& camera, const GameObject& object) {
        if (const auto* filter = object.getComponent<platform::MeshFilter>(); filter && filter->mesh) {
            const auto& b = filter->mesh->bounds();
            const platform::Mat4 toWorld = object.transform().localToWorld();
            // Each bit of the number picks the low or high end of one axis: corner 5, binary 101,
            // takes max x, min y and max z. All eight are needed because after rotation and
            // perspective any of them may be the outermost on screen.
            for (int corner = 0; corner < 8; ++corner) {
                const Vec3 local((corner & 1) != 0 ? b.max.x : b.min.x, (corner & 2) != 0 ? b.max.y : b.min.y,
                                 (corner & 4) != 0 ? b.max.z : b.min.z);
                addToBox(box, camera, Vec3(toWorld * platform::Vec4(local, 1.0f)));
            }
        }
        // Hidden children are skipped with everything below them, since they are not drawn.
        for (std::size_t i = 0; i < object.childCount(); ++i)
            if (object.child(i)->activeSelf()) addMeshes(box, camera, *object.child(i));
    }
    static ScreenBox screenBox(const GameObject& object) {
        ScreenBox box;
        addMeshes(box, *platform::Camera::main(), object);
        return box;
    }
    /// The whole box lies in the frame, in front of the camera and within its far plane.
    static void expectWhollyOnScreen(const ScreenBox& box) {
        const auto width = static_cast<float>(platform::Screen::width());
        const auto height = static_cast<float>(platform::Screen::height());
        EXPECT_GE(box.min.x, 0.0f);
        EXPECT_LE(box.max.x, width);
        EXPECT_GE(box.min.y, 0.0f);
        EXPECT_LE(box.max.y, height);
        // The depth has to be checked as well, because a point behind the camera can still project
        // to coordinates inside the frame.
        EXPECT_GT(box.nearest, platform::Camera::main()->nearClipPlane);
        EXPECT_LT(box.furthest, platform::Camera::main()->farClipPlane);
    }

    // Press and release are both injected before the one step, so a tap costs a single frame and
    // includes no drag.
    void tap() {
        Input::injectPress(Vec2(540.0f, 500.0f));
        Input::injectRelease();
        world.engine().step();
    }
    void step(int frames = 1) {
        for (int i = 0; i < frames; ++i)
            world.engine().step();
    }
};

TEST_F(RunnerGameTest, EachSegmentBringsSixObstaclesAndSixCoinsOnTheTrack) {
    const std::vector<RunFloorScript*> floor = segments();
    ASSERT_EQ(floor.size(), 2u) << "the first segment made its successor before the first tap";
    EXPECT_EQ(floor[1]->transform().position().z, 145.0f);
    for (RunFloorScript* s : floor) {
        std::vector<float> obstacleZ;
        int coins = 0;
        for (std::size_t i = 0; i < s->gameObject().childCount(); ++i) {
            const GameObject& c = *s->gameObject().child(i);
            const Vec3 p = c.transform().localPosition();
            if (c.name != "Obstacle" && c.name != "Coin") continue;
            // Lanes are whole numbers from -4 to 3, so the range of the obstacles ends one short
            // of the pet's own limit of 4 on the right.
            EXPECT_EQ(p.x, std::round(p.x));
            EXPECT_GE(p.x, -4.0f);
            EXPECT_LE(p.x, 3.0f);
            EXPECT_EQ(p.y, 0.5f);
            if (c.name == "Obstacle") {
                EXPECT_EQ(c.tag, "Obstacle");
                obstacleZ.push_back(p.z);
            } else {
                EXPECT_EQ(c.tag, "Score");
                // Coins stand 20 apart from the start of the segment: 0, 20, 40 and so on to 100.
                EXPECT_EQ(p.z, 20.0f * static_cast<float>(coins++));
            }
        }
        ASSERT_EQ(obstacleZ.size(), 6u);
        EXPECT_EQ(coins, 6);
        EXPECT_EQ(obstacleZ[0], 0.0f);
        // Obstacle k stands at k times a whole number from 15 to 44, so obstacle 3 lies between 45
        // and 132. The first is always at 0 and is checked apart, as dividing by its index is
        // impossible.
        for (int k = 1; k < 6; ++k) {
            const float d = obstacleZ[k] / static_cast<float>(k);
            EXPECT_EQ(d, std::round(d));
            EXPECT_GE(d, 15.0f);
            EXPECT_LE(d, 44.0f);
        }
    }
}

TEST_F(RunnerGameTest, ASegmentGoesOnlyWhenItsFurthestObstacleIsOutOfSight) {
    // The last obstacle stands up to 5 x 44 into its segment, which goes at -145.
    const platform::Camera& camera = *platform::Camera::main();
    for (const float x : {-4.0f, 3.0f}) {
        // The worst case is 5 x 44 - 145 = 75 on the world z axis. Its depth must exceed the far
        // plane, or an obstacle would vanish in plain view as its segment is removed.
        const float depth = camera.worldToScreenPoint(Vec3(x, 0.5f, 5.0f * 44.0f - 145.0f)).z;
        EXPECT_GT(depth, camera.farClipPlane);
    }
}

TEST_F(RunnerGameTest, NothingMovesBeforeTheFirstTapAndDraggingStopsAtFour) {
    const float start = segments()[0]->transform().position().z;
    step(30);
    EXPECT_EQ(segments()[0]->transform().position().z, start);
    tap();
    EXPECT_TRUE(RunnerScript::gameStart);
    EXPECT_FALSE(pet().TutorialPanel->activeSelf());
    clearObstacles();

    for (const float side : {1.0f, -1.0f}) {
        SCOPED_TRACE(side > 0.0f ? "to the right" : "to the left");
        Input::injectPress(Vec2(540.0f, 500.0f));
        step();
        float furthest = 0.0f;
        // On a screen 1080 wide, 60 pixels a frame move the pet by 0.5, so 40 frames ask for 20
        // units. That is far more than the 8 between the limits, and the pet must press against
        // the limit without passing it in any frame.
        for (int i = 1; i <= 40; ++i) {
            Input::injectMove(Vec2(540.0f + side * 60.0f * static_cast<float>(i), 500.0f));
            step();
            furthest = std::max(furthest, std::fabs(petObject().transform().position().x));
        }
        Input::injectRelease();
        step();
        EXPECT_EQ(petObject().transform().position().x, side * 4.0f);
        EXPECT_LE(furthest, 4.0f);
        EXPECT_EQ(petObject().transform().position().z, 8.0f);
    }
    // A pointer that moves without being held steers nothing.
    Input::injectMove(Vec2(100.0f, 500.0f));
    // The pet stands at -4 and both loose moves go right, from -1860 to 100 and then to 1000.
    // Steering would therefore show; a move to the left would be hidden by the limit.
    step();
    EXPECT_EQ(petObject().transform().position().x, -4.0f);
    Input::injectMove(Vec2(1000.0f, 500.0f));
    step();
    EXPECT_EQ(petObject().transform().position().x, -4.0f);
}

// The steering range is x -4..4; the pet must show whole beside what it dodges in every lane.
TEST_F(RunnerGameTest, ThePetShowsWholeInEveryLane) {
    tap();
    clearObstacles();
    for (const float x :
         {-4.0f, -3.5f, -3.0f, -2.5f, -2.0f, -1.0f, 0.0f, 1.0f, 2.0f, 2.5f, 3.0f, 3.5f, 4.0f}) {
        SCOPED_TRACE(x);
        // Places the pet directly instead of dragging it, then steps once so that the camera and
        // the pose are those of a played frame.
        petObject().transform().setPosition(Vec3(x, 0.0f, 8.0f));
        step();
        const ScreenBox box = screenBox(petObject());
        expectWhollyOnScreen(box);
        EXPECT_GT(box.max.x - box.min.x, 60.0f) << "big enough to see";
        // What `inspect Pet` reports.
        const std::optional<Vec2> centre = platform::UiHelpers::screenCentreOf(petObject());
        ASSERT_TRUE(centre);
        EXPECT_GT(centre->x, box.min.x);
        EXPECT_LT(centre->x, box.max.x);
    }
}

// Obstacles stand at x -4..3, the first ones of a segment as far as the camera draws.
TEST_F(RunnerGameTest, ObstaclesAheadShowInEveryLane) {
    tap();
    GameObject& obstacle = *items("Obstacle").at(0);
    for (const float x : {-4.0f, 0.0f, 3.0f}) {
        for (const float ahead : {3.0f, 20.0f, 40.0f, 55.0f}) {
            SCOPED_TRACE(testing::Message() << x << " at " << ahead << " ahead");
            obstacle.transform().setPosition(Vec3(x, 0.5f, 8.0f + ahead));
            expectWhollyOnScreen(screenBox(obstacle));
        }
    }
}

TEST_F(RunnerGameTest, TheCameraKeepsTheThrownPetInView) {
    tap();
    const std::vector<GameObject*> obstacles = items("Obstacle");
    // One obstacle stays active, so bringToPet() takes that one and no second crash can disturb
    // the throw.
    for (std::size_t i = 1; i < obstacles.size(); ++i)
        obstacles[i]->setActive(false);
    bringToPet("Obstacle");
    float furthest = 8.0f;
    // Three seconds, well past the end of the run one second after the crash, with the framing
    // checked in every frame of the flight.
    for (int frame = 0; frame < 60 * 3; ++frame) {
        step();
        SCOPED_TRACE(frame);
        furthest = std::max(furthest, petObject().transform().position().z);
        expectWhollyOnScreen(screenBox(petObject()));
    }
    EXPECT_GT(furthest, 16.0f) << "the push threw it well down the track";
    // However far it goes: the camera keeps its distance.
    for (const float z : {40.0f, 66.0f, 120.0f}) {
        SCOPED_TRACE(z);
        petObject().transform().setPosition(Vec3(-4.0f, 2.0f, z));
        step();
        expectWhollyOnScreen(screenBox(petObject()));
    }
}

// The pet follows a held pointer by the "Mouse X" axis times 15 times the frame time.
TEST_F(RunnerGameTest, AHeldDragMovesThePetByTheAxisTimesFifteenEachFrame) {
    tap();
    clearObstacles();
    const float width = static_cast<float>(platform::Screen::width());
    Input::injectPress(Vec2(540.0f, 500.0f));
    step();
    float x = 540.0f;
    for (const float px : {54.0f, -27.0f, 108.0f, 0.0f}) {
        SCOPED_TRACE(px);
        const float before = petObject().transform().position().x;
        x += px;
        Input::injectMove(Vec2(x, 500.0f));
        step();
        // With a width of 1080, 54 pixels give an axis of 1.8 and a move of 1.8 x 15 / 60 = 0.45.
        // The last entry, 0, shows that a held but still pointer does not let the pet glide on.
        const float axis = px / width * 36.0f;
        EXPECT_NEAR(petObject().transform().position().x - before, axis * 15.0f / 60.0f, 1e-4f);
    }
}

TEST_F(RunnerGameTest, ACoinCountsOnceAndOnlyWhileTheRunLasts) {
    GameObject& early = bringToPet("Coin");
    step(3);
    EXPECT_EQ(RunnerScript::score, 0) << "before the first tap";
    EXPECT_TRUE(early.activeSelf());

    tap();
    clearObstacles();
    // The early coin was left active, so it is still the first in the list; index 1 picks another.
    // The score of 1 below then also shows that touching the early coin was not credited when the
    // run began.
    GameObject& coin = bringToPet("Coin", 1);
    ASSERT_NE(&coin, &early);
    step();
    EXPECT_EQ(RunnerScript::score, 1);
    EXPECT_FALSE(coin.activeSelf());
    EXPECT_EQ(pet().currentScoreText->text, "1");
    EXPECT_TRUE(MiniGameBoot::playing("point"));
    step(10);
    EXPECT_EQ(RunnerScript::score, 1) << "a coin counts once";
}

TEST_F(RunnerGameTest, ACrashThrowsThePetAndEndsTheRunOneSecondLaterWithCoinsStillCounting) {
    tap();
    const std::vector<GameObject*> obstacles = items("Obstacle");
    for (std::size_t i = 1; i < obstacles.size(); ++i)
        obstacles[i]->setActive(false);
    const Vec3 start = petObject().transform().position();
    bringToPet("Obstacle");
    step();
    auto* body = petObject().getComponent<platform::Rigidbody>();
    // The push acts as a force over one physics step of 1/60 s: 135 x (1/60) / mass each way.
    const float kick = 135.0f / 60.0f / RunScene::kPetMass;
    // The push may reach the velocity a few frames after the contact, so allow up to three more.
    // Stopping at the first change keeps gravity from eating into the upward speed, which is
    // compared within 5 percent.
    for (int i = 0; i < 3 && body->velocity().z == 0.0f; ++i)
        step();
    EXPECT_NEAR(body->velocity().z, kick, 0.05f * kick);
    EXPECT_NEAR(body->velocity().y, kick, 0.05f * kick);
    EXPECT_FALSE(body->isKinematic());
    EXPECT_TRUE(body->useGravity());
    EXPECT_FALSE(petObject().getComponent<platform::CapsuleCollider>()->isTrigger());
    EXPECT_EQ(petObject()
                  .transform()
                  .getChild(0)
                  ->gameObject()
                  .getComponent<platform::Animator>()
                  ->currentStateName(),
              "Idle");
    EXPECT_FALSE(RunnerScript::isDead);

    // 12 frames are 0.2 s, and the 18 that follow bring the time since the throw to about half a
    // second, still inside the second before the end.
    step(12);
    EXPECT_GT(petObject().transform().position().y, start.y + 0.5f) << "thrown up";
    EXPECT_GT(petObject().transform().position().z, start.z + 0.5f) << "and forward";

    // Half a second on: the floor still moves and coins still count.
    step(18);
    const float z = segments()[0]->transform().position().z;
    bringToPet("Coin");
    step();
    EXPECT_LT(segments()[0]->transform().position().z, z);
    EXPECT_EQ(RunnerScript::score, 1);
    EXPECT_FALSE(pet().EndPanel->activeSelf());
    EXPECT_FALSE(RunnerScript::isDead);

    // Roughly half of the delay has passed, so 0.6 s is enough for the rest, and a panel that came
    // much later would fail.
    ASSERT_TRUE(testsupport::HomeScene(world).stepUntil([] { return pet().EndPanel->activeSelf(); }, 0.6f));
    EXPECT_TRUE(RunnerScript::isDead);
    EXPECT_EQ(pet().endScoreText->text, "Score: 1");
    // Two coins a point: score 1 shows 2, the amount that the claim below adds to the record.
    EXPECT_EQ(pet().endCoinsText->text, "2");

    GameObject& late = bringToPet("Coin");
    const float stopped = segments()[0]->transform().position().z;
    step(5);
    EXPECT_EQ(RunnerScript::score, 1) << "after the end";
    EXPECT_TRUE(late.activeSelf());
    EXPECT_EQ(segments()[0]->transform().position().z, stopped);

    // Puts the play time into the range of minutes without playing them: 75 s must be reported as
    // 1 minute and 15 seconds.
    world.clock().advance(platform::TimeSpan::fromSeconds(75));
    home.click("claimButton");
    EXPECT_EQ(MiniGameBoot::record().coin, 42);
    ASSERT_TRUE(MiniGameBoot::playing("Coin"));
    EXPECT_FLOAT_EQ(MiniGameBoot::sound("Coin")->volume(), 0.1f);
    EXPECT_EQ(MiniGameBoot::record().highestScoreRun, 1);
    EXPECT_EQ(RunnerScript::score, 0);
    EXPECT_FALSE(RunnerScript::gameStart);
    EXPECT_FALSE(RunnerScript::isDead);
    const std::vector<std::string> events = MiniGameBoot::events();
    EXPECT_EQ(std::count(events.begin(), events.end(), "Run_PlayTime1minutes_15seconds"), 1);
    EXPECT_EQ(MiniGameBoot::sceneName(), "Menu");
}

TEST_F(RunnerGameTest, TheFloorSpeedsUpByAFiftiethWithEverySegmentAndRestartsAtFifteen) {
    // The speed is 15 plus 0.05 for each segment made, so the two from the start give 15.10.
    EXPECT_NEAR(RunFloorScript::speed, 15.10f, 1e-4f) << "two segments so far";
    tap();
    int made = 2;
    // 25 s at 15 or more a second cover at least 375 units. With segments 145 long that is room
    // for two further ones, which the final check on made asks for.
    for (int i = 0; i < 60 * 25; ++i) {
        clearObstacles();
        const std::size_t before = segments().size();
        // Follows the furthest segment, because the nearest may be removed during the step.
        // Position and speed are read first, as the step moves the floor by the speed it began
        // with.
        const float z = segments().back()->transform().position().z;
        const float speed = RunFloorScript::speed;
        step();
        if (segments().size() > before) {
            ++made;
            EXPECT_NEAR(RunFloorScript::speed, 15.0f + 0.05f * static_cast<float>(made), 1e-4f);
        } else {
            EXPECT_NEAR(z - segments().back()->transform().position().z, speed / 60.0f, 1e-3f);
        }
        EXPECT_LE(segments().size(), 3u);
    }
    EXPECT_GE(made, 4);

    // A restart sets the speed back before its own two segments count.
    pet().StartEndGame();
    ASSERT_TRUE(testsupport::HomeScene(world).stepUntil([] { return pet().EndPanel->activeSelf(); }, 1.5f));
    home.click("restartButton");
    ASSERT_EQ(MiniGameBoot::sceneName(), "Run");
    const std::vector<std::string> events = MiniGameBoot::events();
    EXPECT_EQ(std::count(events.begin(), events.end(), "Run_Count"), 1);
    EXPECT_EQ(std::count(events.begin(), events.end(), "Inter_ads_Request"), 1);
    // As in SetUp, one frame after the load brings both segments, so a speed carried over from the
    // long run would show here.
    step();
    EXPECT_NEAR(RunFloorScript::speed, 15.10f, 1e-4f);
}

} // namespace
