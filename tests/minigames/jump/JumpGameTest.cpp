/*
 * Drives the jump scene in a simulated world: pointer events are injected, the engine is stepped
 * frame by frame, and the pet's speed, height, score and saved record are compared with
 * hand-worked numbers. Some tests play from a first tap through landings to the end panel, while
 * others set the pet's fields and call a single motion or spawning method. Injected input takes
 * effect in the next step, so a press or release has to come before the step that should see it.
 * The run flags are static, so the tests read them through the class, whichever scene is loaded.
 */
#include "support/HomeScene.h"
#include "support/MiniGameBoot.h"

#include "minigames/jump/JumpCharacterScript.h"
#include "minigames/jump/PlatformControllerScript.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "platform/input/Input.h"
#include "platform/input/Screen.h"
#include "platform/render/Camera.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "scenes/JumpScene.h"
#include "scenes/jump/StartGround.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

using platform::Input;
using platform::Vec2;
using testsupport::MiniGameBoot;

class JumpGameTest : public ::testing::Test {
protected:
    // The world is declared first because the two members below are built from it, and C++
    // constructs members in declaration order and destroys them in reverse.
    testsupport::GameWorld world;
    testsupport::HomeScene home{world}; // for its clicks; made first so the stub adapter wins
    MiniGameBoot boot{world};

    void SetUp() override {
        // These starting values feed later totals: 50 coins become 56 after a run of three
        // landings, then 58 after one more. The best score of 1 is equalled in one test and beaten
        // by 3 in another.
        MiniGameBoot::saveRecord([](UserData& d) {
            d.coin = 50;
            d.highestScoreJump = 1;
        });
        boot.start();
        platform::SceneManager::registerScene("Menu", [](platform::Scene&) {});
        platform::SceneManager::registerScene("Jump", &JumpScene::build);
        load();
    }

    // Also called in the middle of a test to start over. One frame runs so the new scene's first
    // updates are done, and the events gathered up to then are thrown away so a test counts only
    // its own.
    void load() {
        ASSERT_TRUE(world.engine().loadSceneNow("Jump"));
        world.engine().step();
        (void)MiniGameBoot::events();
    }

    // Looked up afresh on each call rather than cached, because loading the scene again replaces
    // the pet and the column.
    static JumpCharacterScript& pet() { return *JumpCharacterScript::Instance; }
    static PlatformControllerScript& column() {
        return *testsupport::HomeScene::object("platformControllerScript")
                    .getComponent<PlatformControllerScript>();
    }
    static float petY() { return pet().transform().position().y; }
    /// Keeps the start ground under the pet for good, so it bounces in place as long as it likes.
    static void keepGround() {
        // Only the script is switched off. The object itself stays active, so the pet can still
        // land on it.
        testsupport::HomeScene::object("Ground").getComponent<StartGround>()->setEnabled(false);
    }

    /// Heights of the platforms there are now, in the order they were placed.
    static std::vector<float> platformHeights() {
        std::vector<float> heights;
        platform::GameObject& c = column().gameObject();
        for (std::size_t i = 0; i < c.childCount(); ++i)
            heights.push_back(c.child(i)->transform().position().y);
        return heights;
    }

    // Press and release are both injected before a single step, so the whole tap falls within one
    // frame.
    void tap(Vec2 at = {540.0f, 960.0f}) {
        Input::injectPress(at);
        Input::injectRelease();
        world.engine().step();
    }
    void step(int frames = 1) {
        for (int i = 0; i < frames; ++i)
            world.engine().step();
    }

    // The time limit makes a condition that never comes true a failed assertion instead of an
    // endless loop.
    bool stepUntil(const std::function<bool()>& done, float seconds) { return home.stepUntil(done, seconds); }
};

TEST_F(JumpGameTest, FirstTapPlacesThreePlatformsAndTheFirstLandingScoresAndPlacesThreeMore) {
    step(30);
    EXPECT_TRUE(platformHeights().empty());
    EXPECT_NEAR(petY(), 0.1f, 1e-5f) << "nothing moves before the first tap";
    tap();
    step();
    EXPECT_TRUE(JumpCharacterScript::isStartGame);
    EXPECT_FALSE(pet().TutorialPanel->activeSelf());
    // The first platform stands at 4 and the others follow 6 apart, so the next three, placed at
    // the first landing, continue at 22, 28 and 34.
    EXPECT_EQ(platformHeights(), (std::vector<float>{4.0f, 10.0f, 16.0f}));
    EXPECT_EQ(pet().score, 0);

    ASSERT_TRUE(stepUntil([] { return pet().score == 1; }, 2.0f)) << "the pet lands on the start ground";
    EXPECT_EQ(pet().currentScoreText->text, "1");
    EXPECT_EQ(platformHeights(), (std::vector<float>{4.0f, 10.0f, 16.0f, 22.0f, 28.0f, 34.0f}));
    for (std::size_t i = 0; i < column().gameObject().childCount(); ++i) {
        const float x = column().gameObject().child(i)->transform().position().x;
        // Platforms stand on whole numbers only, from -8 to 7, which makes sixteen possible places
        // with the upper end one short of symmetric.
        EXPECT_EQ(x, std::round(x));
        EXPECT_GE(x, -8.0f);
        EXPECT_LE(x, 7.0f);
    }
    // The score changes in the take-off frame, when the pet has already moved once. Taking that
    // frame's motion off again gives the take-off height; at a speed of 35 it is 35 / 60, about
    // 0.58.
    EXPECT_NEAR(pet().oldY, petY() - pet().yvelocity / 60.0f, 0.05f);
    EXPECT_TRUE(MiniGameBoot::playing("Move"));
    EXPECT_TRUE(MiniGameBoot::playing("point"));
}

// One step of each motion operation from a set state, with the finger held on the half of the
// screen that steers toward the wanted world direction (0: no steering) and a frame of 1/60 s.
struct MotionCase {
    const char* name;
    bool grounded;
    float speedX;    // world velocity along x before the step
    int steer;       // +1 toward +x, -1 toward -x, 0 none
    float afterMove; // velocity along x after Movement()
    float afterLoss; // ... and then after VelocityLoss()
};

TEST_F(JumpGameTest, SteeringGainsAndLosesSpeedAsTheMotionModelSays) {
    // In numbers, a frame adds 1.667 on the ground and 0.667 in the air, and the loss is also
    // 1.667. Steering against the motion uses the factor 2.1 in place of 1.5, which gives 2.333
    // and 0.933.
    constexpr float dt = 1.0f / 60.0f;
    constexpr float groundGain = 20.0f / 0.3f * 1.5f * dt; // 1.5 x 66.67 per second
    constexpr float airGain = groundGain * 0.4f;
    constexpr float loss = 100.0f * dt;
    // Worked through: 10 against the motion in the air becomes 9.067, and 19.8 + 0.667 is cut to
    // 20. A speed of 25 is not pulled down to 20 by steering, but the ground loss then takes it to
    // 23.333. A speed of 1 is less than one loss, so it stops at 0 rather than turning to -0.667.
    // Steering from rest on the ground suffers no loss at all.
    const MotionCase cases[] = {
        {"from rest in the air", false, 0.0f, +1, airGain, airGain},
        {"from rest on the ground", true, 0.0f, -1, -groundGain, -groundGain},
        {"along the motion in the air", false, 10.0f, +1, 10.0f + airGain, 10.0f + airGain},
        {"against the motion in the air", false, 10.0f, -1, 10.0f - airGain / 1.5f * 2.1f,
         10.0f - airGain / 1.5f * 2.1f},
        {"against the motion on the ground", true, -10.0f, +1, -10.0f + groundGain / 1.5f * 2.1f,
         -10.0f + groundGain / 1.5f * 2.1f},
        {"up to the top speed", false, 19.8f, +1, 20.0f, 20.0f},
        {"above the top speed it keeps what it had", true, 25.0f, +1, 25.0f, 25.0f - loss},
        {"no steering on the ground", true, 10.0f, 0, 10.0f, 10.0f - loss},
        {"no steering on the ground, backwards", true, -10.0f, 0, -10.0f, -10.0f + loss},
        {"no steering on the ground, nearly still", true, 1.0f, 0, 1.0f, 0.0f},
        {"no steering in the air", false, 10.0f, 0, 10.0f, 10.0f},
    };
    const platform::Camera& camera = *platform::Camera::main();
    const platform::Vec3 at = pet().transform().position();
    // Projects a point one unit further along x and compares screen positions, so the cases hold
    // whichever way the camera faces.
    const bool rightIsPlusX =
        camera.worldToScreenPoint(at + platform::Vec3(1.0f, 0.0f, 0.0f)).x > camera.worldToScreenPoint(at).x;
    for (const MotionCase& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.steer == 0) {
            Input::injectRelease();
        } else {
            // Chooses the right half when the wanted direction and the screen's direction agree.
            // With steer -1 and a screen where right is -x, both sides are false, so they are
            // equal and the press goes to 900.
            Input::injectPress(Vec2((c.steer > 0) == rightIsPlusX ? 900.0f : 180.0f, 960.0f));
        }
        // A frame with the run frozen, so the pointer is held but nothing moves by itself.
        JumpCharacterScript::isDead = true;
        step();
        JumpCharacterScript& p = pet();
        // State is set after the frame, so nothing in that frame can alter it before the two
        // methods are called by hand. VelocityLoss() must follow Movement(), because its expected
        // value builds on the speed Movement() left.
        p.grounded = c.grounded;
        p.worldVelocity = platform::Vec3(c.speedX, 0.0f, 0.0f);
        p.Movement();
        EXPECT_NEAR(p.worldVelocity.x, c.afterMove, 1e-4f);
        EXPECT_EQ(p.worldVelocity.y, 0.0f);
        EXPECT_NEAR(p.worldVelocity.z, 0.0f, 1e-5f);
        p.VelocityLoss();
        EXPECT_NEAR(p.worldVelocity.x, c.afterLoss, 1e-4f);
    }
}

// One frame takes off 50 / 60, about 0.833. From 35 that leaves 34.167, while from -29.5 it would
// give -30.333 and is held at -30. A grounded pet keeps its 5 unchanged.
TEST_F(JumpGameTest, GravityPullsAtFiftyUpToThirtyAndOnlyInTheAir) {
    constexpr float dt = 1.0f / 60.0f;
    const struct {
        bool grounded;
        float before;
        float after;
    } cases[] = {
        {false, 35.0f, 35.0f - 50.0f * dt},
        {false, 0.0f, -50.0f * dt},
        {false, -29.5f, -30.0f},
        {false, -30.0f, -30.0f},
        {true, 5.0f, 5.0f},
    };
    step();
    for (const auto& c : cases) {
        pet().grounded = c.grounded;
        pet().yvelocity = c.before;
        pet().Gravity();
        EXPECT_NEAR(pet().yvelocity, c.after, 1e-5f)
            << "from " << c.before << (c.grounded ? " on the ground" : "");
    }
}

// Frame by frame: the first held press already steers; in the air nothing slows the sideways
// motion and gravity pulls at 50 down to 30; the frame after a landing takes off at 35 and sheds
// 100/s of sideways speed when no finger is held.
TEST_F(JumpGameTest, InTheAirSpeedIsKeptAndTheLandingFrameLosesItAndTakesOff) {
    constexpr float dt = 1.0f / 60.0f;
    keepGround();
    pet().platformControllerScript = nullptr; // only the ground to land on
    Input::injectPress(Vec2(900.0f, 960.0f));
    step();
    // The factor 0.4 is the air factor, so the pet counts as airborne in this first frame and
    // gains about 0.667.
    EXPECT_NEAR(std::fabs(pet().worldVelocity.x), 20.0f / 0.3f * 0.4f * 1.5f * dt, 1e-4f)
        << "the first press steers in its own frame";
    // Builds up sideways speed. Each landing sheds about 1.667, and the test needs at least two
    // landings that start above that amount.
    step(20);
    Input::injectRelease();
    int takeOffs = 0;
    int losses = 0;
    for (int i = 0; i < 60 * 6 && takeOffs < 4; ++i) {
        // The values are read before the step because a frame acts on the grounded state the
        // previous one left. A pet grounded here takes off in the coming step.
        const bool grounded = pet().grounded;
        const float speed = std::fabs(pet().worldVelocity.x);
        const float yv = pet().yvelocity;
        step();
        if (grounded) {
            ++takeOffs;
            EXPECT_FALSE(pet().grounded);
            // Exactly 35, so gravity takes nothing off in the take-off frame itself.
            EXPECT_EQ(pet().yvelocity, 35.0f);
            const float expected = std::max(speed - 100.0f * dt, 0.0f);
            EXPECT_NEAR(std::fabs(pet().worldVelocity.x), speed < 100.0f * dt ? 0.0f : expected, 1e-4f);
            if (speed > 100.0f * dt) ++losses;
        } else {
            // Compared exactly, since with no finger held an airborne frame must leave the
            // sideways speed untouched.
            EXPECT_EQ(std::fabs(pet().worldVelocity.x), speed) << "no loss in the air";
            EXPECT_NEAR(pet().yvelocity, std::max(yv - 50.0f * dt, -30.0f), 1e-4f);
        }
    }
    EXPECT_EQ(takeOffs, 4);
    EXPECT_GE(losses, 2);
}

TEST_F(JumpGameTest, ThePetRisesThroughAPlatformAndLandsOnItsTop) {
    tap();
    step();
    // The lowest platform goes straight above the pet and the other two are hidden, so it is the
    // only one within reach. A jump at 35 against a pull of 50 rises about 35 x 35 / 100 = 12.25,
    // so even from the platform's top the pet stays below the new ones at 22 and up.
    platform::GameObject& low = *column().gameObject().child(0); // the one at 4
    low.transform().setPosition(platform::Vec3(0.0f, 4.0f, 0.0f));
    for (std::size_t i = 1; i < column().gameObject().childCount(); ++i)
        column().gameObject().child(i)->setActive(false);
    ASSERT_TRUE(stepUntil([] { return pet().score == 1; }, 2.0f));
    float highest = petY();
    ASSERT_TRUE(stepUntil(
        [&highest] {
            highest = std::max(highest, petY());
            return pet().score == 2;
        },
        3.0f));
    EXPECT_GT(highest, 10.0f) << "nothing stopped the pet on its way up";
    // The top lies 1 above the platform's position, so a platform at 4 is left from a height of 5.
    EXPECT_NEAR(pet().oldY, 5.0f, 0.15f) << "the second take-off is from the platform's top";
}

// A slow machine takes bigger steps: the pet still rises through the platform and lands on it.
TEST_F(JumpGameTest, ThePetLandsOnAPlatformAtLowFrameRatesToo) {
    // At 10 frames a second, a fall at the limit of 30 covers 3 units in one frame, three times
    // the distance from a platform's middle to its top. Landing therefore cannot rely on the pet
    // being seen near the surface.
    for (const float fps : {30.0f, 20.0f, 10.0f}) {
        SCOPED_TRACE(fps);
        // The scene is built anew for each rate, so the score and the dead flag do not carry over
        // from the previous one.
        load();
        const auto frame = [this, fps] { world.engine().step(1.0f / fps); };
        Input::injectPress(Vec2(540.0f, 960.0f));
        Input::injectRelease();
        // Stepped with this rate's frame time instead of through tap(), which would use the
        // engine's default.
        frame();
        frame();
        platform::GameObject& low = *column().gameObject().child(0);
        low.transform().setPosition(platform::Vec3(0.0f, 4.0f, 0.0f));
        for (std::size_t i = 1; i < column().gameObject().childCount(); ++i)
            column().gameObject().child(i)->setActive(false);
        pet().platformControllerScript = nullptr; // nothing new above to catch the pet
        int frames = 0;
        // Three landings are wanted: the first on the start ground and the next two on the
        // platform. The frame count caps the wait at six simulated seconds.
        while (pet().score < 3 && !JumpCharacterScript::isDead && frames++ < static_cast<int>(fps * 6.0f))
            frame();
        EXPECT_FALSE(JumpCharacterScript::isDead);
        EXPECT_EQ(pet().score, 3);
        EXPECT_NEAR(pet().oldY, 5.0f, 0.15f) << "the later take-offs are from the platform's top";
    }
}

TEST_F(JumpGameTest, EachHalfOfTheScreenSteersTowardItsSideAndXStaysWithinTen) {
    // Nothing to land on but the ground, so the pet bounces in place and only steering moves it.
    keepGround();
    tap();
    column().setEnabled(false);
    for (const float side : {1.0f, -1.0f}) {
        SCOPED_TRACE(side > 0.0f ? "right half" : "left half");
        const Vec2 finger(540.0f + side * 400.0f, 960.0f);
        Input::injectPress(finger);
        float furthest = 0.0f;
        // Four seconds is ample: even the second side, which starts from the opposite limit, has
        // only 20 units to cross at a top speed of 20 per second.
        for (int i = 0; i < 240; ++i) {
            step();
            const platform::Vec3 p = pet().transform().position();
            furthest = std::max(furthest, std::fabs(p.x));
            EXPECT_EQ(p.z, 0.0f);
        }
        Input::injectRelease();
        step();
        const platform::Vec3 screen =
            platform::Camera::main()->worldToScreenPoint(pet().transform().position());
        EXPECT_GT((screen.x - 540.0f) * side, 300.0f) << "the pet went to the held side";
        EXPECT_LE(furthest, 10.0f);
        // The position must rest exactly on the limit, which rules out both stopping short and
        // bouncing back from it.
        EXPECT_EQ(std::fabs(pet().transform().position().x), 10.0f);
    }
}

// A player who steers toward the next platform up keeps climbing: the column is within reach
// of a jump, and the start ground no longer catches a fall.
TEST_F(JumpGameTest, APlayerSteeringForTheNextPlatformKeepsClimbing) {
    tap();
    const platform::Camera& camera = *platform::Camera::main();
    float highest = 0.0f;
    // Gives up after one simulated minute, or as soon as the run ends.
    for (int frame = 0; frame < 60 * 60 && !JumpCharacterScript::isDead && pet().score < 12; ++frame) {
        const platform::Vec3 at = pet().transform().position();
        const platform::GameObject* next = nullptr;
        for (std::size_t i = 0; i < column().gameObject().childCount(); ++i) {
            const platform::GameObject* p = column().gameObject().child(i);
            const float top = p->transform().position().y + 1.0f;
            // Picks the lowest platform whose top is more than 1 above the last take-off. After
            // leaving the one at 4, oldY is about 5: its own top at 5 is passed over and the one
            // at 10, with its top at 11, is chosen.
            if (top > pet().oldY + 1.0f && (!next || top < next->transform().position().y + 1.0f)) next = p;
        }
        // The wanted sideways speed shrinks as the pet nears the platform's centre.
        const float gap = next ? next->transform().position().x - at.x : 0.0f;
        // A gap of 2 asks for a speed of 8, and from a gap of 5 on the full 20 is wanted.
        const float wanted = std::clamp(gap * 4.0f, -20.0f, 20.0f);
        const float speed = pet().worldVelocity.x;
        const bool rightIsPlusX = camera.worldToScreenPoint(at + platform::Vec3(1.0f, 0.0f, 0.0f)).x >
                                  camera.worldToScreenPoint(at).x;
        // The margin of 1 is wider than what one frame in the air changes, at most about 0.933, so
        // the steering does not flip back and forth around the wanted speed.
        if (std::fabs(speed - wanted) > 1.0f) {
            const bool towardPlusX = speed < wanted;
            Input::injectPress(Vec2(towardPlusX == rightIsPlusX ? 900.0f : 180.0f, 960.0f));
        } else {
            Input::injectRelease();
        }
        step();
        highest = std::max(highest, petY());
    }
    Input::injectRelease();
    EXPECT_GE(pet().score, 12) << "got to " << highest;
}

TEST_F(JumpGameTest, NoPlatformsArePlacedWhileMoreThanFourteenExist) {
    PlatformControllerScript& spawner = column();
    // The spawner is called directly, without a run. The count is tested before placing, so the
    // fifth call still sees 12 and brings the total to 15.
    for (int call = 1; call <= 5; ++call) {
        spawner.spawnTrack();
        EXPECT_EQ(platformHeights().size(), static_cast<std::size_t>(3 * call));
    }
    ASSERT_EQ(platformHeights().size(), 15u);
    spawner.spawnTrack();
    EXPECT_EQ(platformHeights().size(), 15u);
    // The fifteenth platform stands at 4 + 14 x 6 = 88, and the next accepted call goes on from
    // there with 94.
    EXPECT_EQ(spawner.yPosition, 88.0f) << "a refused call leaves the height where it was";

    platform::destroy(*spawner.gameObject().child(0));
    // Destruction takes effect only once a frame has run, so the step has to come before the next
    // call.
    step(); // 14 left: no longer more than 14
    spawner.spawnTrack();
    const std::vector<float> heights = platformHeights();
    ASSERT_EQ(heights.size(), 17u);
    EXPECT_EQ(std::vector<float>(heights.end() - 3, heights.end()),
              (std::vector<float>{94.0f, 100.0f, 106.0f}));
}

TEST_F(JumpGameTest, TheRunEndsInTheFirstFrameMoreThanFiveBelowTheLastTakeOff) {
    tap();
    ASSERT_TRUE(stepUntil([] { return pet().score == 1; }, 2.0f));
    // Take the platforms away: the start ground sinks once left, so the pet falls freely.
    column().gameObject().setActive(false);
    // The end is measured from this last take-off height, not from the ground or from the top of
    // the jump.
    const float takeOff = pet().oldY;
    float before = petY();
    float cameraY = pet().cameraPosition->position().y;
    float cameraTop = cameraY;
    bool ended = false;
    for (int i = 0; i < 600 && !ended; ++i) {
        // Read before the step, because the camera's move in a frame depends on where the two
        // stood when it began. A climbing frame adds 15 / 60 = 0.25.
        const bool petAbove = petY() > cameraY;
        step();
        ended = JumpCharacterScript::isDead;
        EXPECT_NEAR(pet().cameraPosition->position().y - cameraY, petAbove ? 15.0f / 60.0f : 0.0f, 1e-4f)
            << "the camera climbs at 15 while the pet is above it, and never comes down";
        cameraY = pet().cameraPosition->position().y;
        cameraTop = std::max(cameraTop, cameraY);
        // The player sees the pet fall until the end panel opens: its middle stays on screen.
        const platform::Vec3 middle = pet().transform().position() + platform::Vec3(0.0f, 1.3f, 0.0f);
        const float screenY = platform::Camera::main()->worldToScreenPoint(middle).y;
        EXPECT_GE(screenY, 0.0f) << "at " << petY() << " with the camera at " << cameraY;
        EXPECT_LE(screenY, static_cast<float>(platform::Screen::height()));
        if (!ended) {
            EXPECT_GE(petY(), takeOff - 5.0f);
            EXPECT_FALSE(pet().EndPanel->activeSelf());
            // Keeps the height of the last frame that was still alive. Together with the height
            // after the end it brackets the limit, so the run can have ended neither a frame early
            // nor a frame late.
            before = petY();
        }
    }
    ASSERT_TRUE(ended);
    EXPECT_GT(cameraTop, takeOff + 5.0f) << "it rose after the pet";
    EXPECT_GE(before, takeOff - 5.0f);
    EXPECT_LT(petY(), takeOff - 5.0f);
    EXPECT_TRUE(pet().EndPanel->activeSelf()) << "no wait before the end panel";
    EXPECT_TRUE(MiniGameBoot::playing("Lose"));
    EXPECT_EQ(pet().endScoreText->text, "Score: 1");
    // A score equal to the saved best leaves the record at 1.
    EXPECT_EQ(pet().endRecordText->text, "Record: 1");

    const float stoppedAt = petY();
    step(30);
    EXPECT_EQ(petY(), stoppedAt) << "nothing moves after the end";
}

TEST_F(JumpGameTest, ClaimPaysTwoCoinsALandingAndRestartPlaysAgain) {
    keepGround();
    tap();
    ASSERT_TRUE(stepUntil([] { return pet().score == 3; }, 10.0f));
    // With both the ground and the column gone there is nothing left to land on, so the fall ends
    // the run at three landings.
    home.object("Ground").setActive(false);
    column().gameObject().setActive(false);
    ASSERT_TRUE(stepUntil([] { return pet().EndPanel->activeSelf(); }, 5.0f));
    EXPECT_EQ(pet().endCoinsText->text, "6");
    EXPECT_EQ(pet().endRecordText->text, "Record: 3");
    EXPECT_EQ(MiniGameBoot::record().highestScoreJump, 3);

    // Restarting pays out as well: 3 landings at 2 coins each turn 50 into 56.
    home.click("restartButton");
    std::vector<std::string> events = MiniGameBoot::events();
    EXPECT_EQ(MiniGameBoot::record().coin, 56);
    ASSERT_TRUE(MiniGameBoot::playing("Coin"));
    EXPECT_FLOAT_EQ(MiniGameBoot::sound("Coin")->volume(), 0.1f);
    EXPECT_EQ(std::count(events.begin(), events.end(), "Jump_Count"), 1);
    EXPECT_EQ(std::count(events.begin(), events.end(), "Inter_ads_Request"), 1);
    EXPECT_EQ(MiniGameBoot::sceneName(), "Jump");
    // Static flags outlive a scene change, so they have to be reset explicitly or the new run
    // would begin as started or dead.
    EXPECT_FALSE(JumpCharacterScript::isStartGame);
    EXPECT_FALSE(JumpCharacterScript::isDead);
    EXPECT_EQ(pet().score, 0);
    EXPECT_TRUE(pet().TutorialPanel->activeSelf());

    // The play time in the event below comes from this clock and not from the frames stepped: 62
    // seconds are reported as 1 minute 2 seconds although the jump itself takes further frames.
    world.clock().advance(platform::TimeSpan::fromSeconds(62));
    tap();
    column().gameObject().setActive(false);
    ASSERT_TRUE(stepUntil([] { return pet().score == 1; }, 2.0f));
    home.object("Ground").setActive(false);
    ASSERT_TRUE(stepUntil([] { return pet().EndPanel->activeSelf(); }, 5.0f));
    home.click("claimButton");
    events = MiniGameBoot::events();
    EXPECT_EQ(MiniGameBoot::record().coin, 58);
    EXPECT_EQ(std::count(events.begin(), events.end(), "Jump_PlayTime1minutes_2seconds"), 1);
    // Reading the events earlier emptied them, so this covers the second run alone: claiming asks
    // for no ad, while restarting did.
    EXPECT_EQ(std::count(events.begin(), events.end(), "Inter_ads_Request"), 0);
    EXPECT_EQ(MiniGameBoot::sceneName(), "Menu");
    EXPECT_FALSE(JumpCharacterScript::isStartGame);
    EXPECT_FALSE(JumpCharacterScript::isDead);
}

} // namespace
