// The five mini-games without a mouse, through their real scene builders: Space and the up arrow
// are the tap, the side arrows steer jump and runner by the pointer's own rules, and Escape on
// the end panel claims and goes home.
#include "support/HomeScene.h"
#include "support/MiniGameBoot.h"

#include "minigames/flappy/FlappyCharacter.h"
#include "minigames/hideandseek/HideAndSeekController.h"
#include "minigames/jump/JumpCharacterScript.h"
#include "minigames/runner/RunnerScript.h"
#include "minigames/train/TrainScript.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "platform/input/Screen.h"
#include "scenes/FlappyScene.h"
#include "scenes/HideAndSeekScene.h"
#include "scenes/JumpScene.h"
#include "scenes/RunScene.h"
#include "scenes/TrainScene.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

using platform::Input;
using platform::Vec2;
using testsupport::MiniGameBoot;

// Walks the active scene's root objects in order and returns the first T found on one of them or
// below it, or null if there is none. The tests dereference the result at once, so T has to be in
// the scene they have just opened.
template <class T> T* findComponent() {
    for (const auto& root : platform::SceneManager::activeScene()->roots())
        if (T* c = root->getComponentInChildren<T>()) return c;
    return nullptr;
}

// The world comes first because the other two members take it in their constructors, and members
// are built in the order they are declared.
class GameKeysTest : public ::testing::Test {
protected:
    testsupport::GameWorld world;
    testsupport::HomeScene home{world};
    MiniGameBoot boot{world};

    // These flags are static, so they outlive the scene and the test. Without the reset a run
    // started here would still count as started in the next test, and its check that the game has
    // not begun would fail.
    void TearDown() override {
        FlappyCharacter::isStartGame = FlappyCharacter::isDead = false;
        JumpCharacterScript::isStartGame = JumpCharacterScript::isDead = false;
        RunnerScript::gameStart = RunnerScript::isDead = false;
        TrainScript::isStartGame = TrainScript::isDead = false;
        HideAndSeekController::currentStatus = GameStatus::init;
    }
    // Registers an empty Menu so that going home has a scene to land in, loads the game by name
    // and runs one frame so the scene is live before the first key. A failed load leaves this
    // helper before that frame.
    void open(const std::string& scene, void (*build)(platform::Scene&)) {
        boot.start();
        platform::SceneManager::registerScene("Menu", [](platform::Scene&) {});
        platform::SceneManager::registerScene(scene, build);
        ASSERT_TRUE(world.engine().loadSceneNow(scene));
        world.engine().step();
    }
    // Changes the key's state and then runs a frame, because the scripts see the change only when
    // the engine steps. Each call therefore costs one frame of game time.
    void key(const std::string& name, bool down) {
        Input::injectKey(name, down);
        world.engine().step();
    }
    // Press and release fall in separate frames, so a stroke takes two frames and leaves the key
    // up for the next one.
    void stroke(const std::string& name) {
        key(name, true);
        key(name, false);
    }
    static bool tutorialShown() { return testsupport::HomeScene::object("TutorialPanel").activeSelf(); }
};

// Plain function pointers are enough here, since the lambdas in the table capture nothing and
// convert to them.
struct StartCase {
    const char* name;
    const char* scene;
    void (*build)(platform::Scene&);
    bool (*started)();
};

// The scene name is both registered and loaded by open, while started reads whatever that game
// shows once its first tap has been taken.
const StartCase kStarts[] = {
    {"Flappy", "Flappy", &FlappyScene::build, [] { return FlappyCharacter::isStartGame; }},
    {"Jump", "Jump", &JumpScene::build, [] { return JumpCharacterScript::isStartGame; }},
    {"Run", "Run", &RunScene::build, [] { return RunnerScript::gameStart; }},
    {"Train", "Train", &TrainScene::build, [] { return TrainScript::isStartGame; }},
    // Hide and seek has no started flag: the first tap shows the role buttons.
    {"HideAndSeek", "HideAndSeek", &HideAndSeekScene::build,
     [] { return testsupport::HomeScene::object("HideButton").activeInHierarchy(); }},
};

// Each parameter pairs one game with one tap key, so five games and two keys make ten tests.
class GameStartKeyTest : public GameKeysTest,
                         public ::testing::WithParamInterface<std::tuple<StartCase, const char*>> {};

TEST_P(GameStartKeyTest, TheTapKeyStartsTheGame) {
    const auto& [game, tapKey] = GetParam();
    open(game.scene, game.build);
    ASSERT_TRUE(tutorialShown());
    stroke("left"); // steering is no tap
    EXPECT_TRUE(tutorialShown());
    EXPECT_FALSE(game.started());
    stroke(tapKey);
    EXPECT_FALSE(tutorialShown());
    EXPECT_TRUE(game.started());
}

INSTANTIATE_TEST_SUITE_P(Games, GameStartKeyTest,
                         ::testing::Combine(::testing::ValuesIn(kStarts), ::testing::Values("space", "up")),
                         [](const auto& info) {
                             // The suffix keeps the names of the two keys apart, for example
                             // JumpSpace and JumpUp, because test names within a suite must be
                             // unique.
                             return std::string(std::get<0>(info.param).name) +
                                    (std::string(std::get<1>(info.param)) == "up" ? "Up" : "Space");
                         });

TEST_F(GameKeysTest, SpaceFlapsAsATapDoes) {
    open("Flappy", &FlappyScene::build);
    FlappyCharacter& pet = *findComponent<FlappyCharacter>();
    const float start = pet.transform().position().y;
    stroke("space"); // starts the run and is its first flap
    world.stepSeconds(0.1f);
    EXPECT_GT(pet.transform().position().y, start) << "the first flap rises";
    // A second without input lets the pet drop, and the height is read just before the next
    // stroke. The later flap is thus measured from the fallen height and not from the start.
    world.stepSeconds(1.0f);
    const float fallen = pet.transform().position().y;
    stroke("up");
    world.stepSeconds(0.1f);
    EXPECT_GT(pet.transform().position().y, fallen) << "a later flap rises again";
}

TEST_F(GameKeysTest, SpaceFlipsTheTrain) {
    open("Train", &TrainScene::build);
    TrainScript& train = *findComponent<TrainScript>();
    stroke("space");
    EXPECT_TRUE(train.positionUp) << "the tap that starts the run is also the first flip";
    stroke("space");
    EXPECT_FALSE(train.positionUp);
    stroke("up");
    EXPECT_TRUE(train.positionUp);
}

TEST_F(GameKeysTest, TheRunnerSteersWithTheArrowsTheWayADragDoesWithinTheSameBounds) {
    open("Run", &RunScene::build);
    RunnerScript& pet = *findComponent<RunnerScript>();
    key("right", true);
    // At nine units a second, half a second would carry the pet past the edge at 4, so an x of
    // exactly 0 shows that the key did nothing.
    world.stepSeconds(0.5f);
    key("right", false);
    EXPECT_EQ(pet.transform().position().x, 0.0f) << "before the first tap nothing steers";

    stroke("space");
    // A drag to the right of the screen: which way the pet goes for it.
    const Vec2 middle(540.0f, 960.0f);
    // Press, move and release each get their own frame, so the script sees the 60 pixels as a
    // movement of a held pointer.
    Input::injectPress(middle);
    world.engine().step();
    Input::injectMove(middle + Vec2(60.0f, 0.0f));
    world.engine().step();
    Input::injectRelease();
    world.engine().step();
    const float afterDrag = pet.transform().position().x;
    ASSERT_NE(afterDrag, 0.0f);

    key("right", true);
    world.stepSeconds(0.2f);
    const float afterKey = pet.transform().position().x;
    // The pet starts at 0, so the sign of afterDrag is the direction of the drag. The product is
    // positive only if the key moved the pet further that way: from -0.5 to -2.3 gives -1.8 times
    // -0.5, or 0.9. The test thus holds whichever way world x runs on the screen.
    EXPECT_GT((afterKey - afterDrag) * afterDrag, 0.0f)
        << "the right arrow goes the way of a drag to the right";
    // The expected distance is 1.8 units. Pressing the key has already run one frame, about 0.15
    // units at 60 frames a second, and the tolerance of 0.2 takes that in.
    EXPECT_NEAR(std::abs(afterKey - afterDrag), 9.0f * 0.2f, 0.2f) << "nine units a second";
    // Two seconds are worth 18 units, more than the 8 between the edges, so this hold and the one
    // to the left both run into the limit.
    world.stepSeconds(2.0f);
    key("right", false);
    EXPECT_FLOAT_EQ(std::abs(pet.transform().position().x), 4.0f) << "held on, it stops at the edge";
    key("left", true);
    world.stepSeconds(2.0f);
    key("left", false);
    EXPECT_FLOAT_EQ(std::abs(pet.transform().position().x), 4.0f);
    // afterKey still has the sign of the right arrow's side, so a negative product means the pet
    // has ended on the opposite side.
    EXPECT_LT(pet.transform().position().x * afterKey, 0.0f) << "and the left arrow to the other edge";
}

TEST_F(GameKeysTest, AJumpArrowIsAFingerHeldOnThatSideOfTheScreen) {
    open("Jump", &JumpScene::build);
    JumpCharacterScript& pet = *findComponent<JumpCharacterScript>();
    stroke("space");
    struct Side {
        const char* key;
        float screenX;
    };
    // The finger goes down at a fifth and at four fifths of the screen width, well to either side
    // of the middle whatever the resolution.
    for (const Side& side : {Side{"left", 0.2f}, Side{"right", 0.8f}}) {
        SCOPED_TRACE(side.key);
        Input::injectPress(Vec2(static_cast<float>(platform::Screen::width()) * side.screenX, 900.0f));
        world.engine().step();
        const platform::Vec3 byFinger = pet.localMovementDirection;
        Input::injectRelease();
        world.engine().step();
        // The direction must fall back to zero between the two inputs. Otherwise the key could
        // pass on what the finger left behind.
        EXPECT_EQ(pet.localMovementDirection, platform::Vec3(0.0f));
        key(side.key, true);
        EXPECT_EQ(pet.localMovementDirection, byFinger);
        // Without this, a finger and a key that both did nothing would count as equal.
        EXPECT_NE(byFinger, platform::Vec3(0.0f));
        key(side.key, false);
    }
}

TEST_F(GameKeysTest, EscapeOnTheEndPanelClaimsTheCoinsAndGoesHome) {
    open("Train", &TrainScene::build);
    TrainScript& train = *findComponent<TrainScript>();
    stroke("space");
    stroke("escape");
    EXPECT_EQ(MiniGameBoot::sceneName(), "Train") << "no end panel yet: Escape does nothing";
    train.score = 3;
    train.endRun();
    // The train game opens its panel some time after the run ends, so the test waits for it, for
    // three seconds at most.
    ASSERT_TRUE(home.stepUntil([] { return testsupport::HomeScene::object("EndPanel").activeSelf(); }, 3.0f));
    // Read once the panel is up, so the difference below is what Escape alone pays.
    const int coins = MiniGameBoot::record().coin;
    stroke("escape");
    world.engine().step();
    EXPECT_EQ(MiniGameBoot::sceneName(), "Menu");
    EXPECT_EQ(MiniGameBoot::record().coin, coins + 6) << "3 points at 2 coins each";
}

} // namespace
