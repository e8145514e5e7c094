// What the mini-game scenes tell the player before and around the play: each game's tutorial
// card, and in hide and seek what the caught count means and how the picked role is played.

#include "support/HomeScene.h"
#include "support/MiniGameBoot.h"

#include "minigames/hideandseek/GameStatus.h"
#include "minigames/hideandseek/HideAndSeekController.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "platform/input/Input.h"
#include "platform/ui/Text.h"
#include "scenes/FlappyScene.h"
#include "scenes/HideAndSeekScene.h"
#include "scenes/JumpScene.h"
#include "scenes/RunScene.h"
#include "scenes/TrainScene.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace {

using platform::GameObject;
using platform::SceneManager;

// The world is declared first because home and boot are built on it; members are destroyed in
// reverse, so it also outlives both.
class MiniGameHud : public ::testing::Test {
protected:
    testsupport::GameWorld world;
    // Lends its lookup, click and stepUntil; its start() is not called, so the tests load each
    // game scene directly instead of going through Loading and Menu.
    testsupport::HomeScene home{world};
    testsupport::MiniGameBoot boot{world};

    void SetUp() override {
        boot.start();
        // An empty builder makes the name loadable without building the real home scene.
        SceneManager::registerScene("Menu", [](platform::Scene&) {});
    }

    // Registers and loads the scene, then steps one frame before the caller looks at it. A failed
    // ASSERT here leaves only this helper, not the calling test.
    void load(const std::string& scene, const platform::SceneManager::Builder& build) {
        SceneManager::registerScene(scene, build);
        ASSERT_TRUE(world.engine().loadSceneNow(scene));
        world.engine().step();
    }

    static GameObject& object(const std::string& path) { return testsupport::HomeScene::object(path); }
    // An object without a Text yields a marker string, so the comparison fails readably instead of
    // dereferencing null.
    static std::string text(const std::string& path) {
        const auto* label = object(path).getComponent<platform::Text>();
        return label ? label->text : "<no label>";
    }
};

TEST_F(MiniGameHud, EveryGameShowsItsOwnHintOnTheTutorialCard) {
    struct Case {
        std::string scene;
        platform::SceneManager::Builder build;
        std::string hint;
    };
    const Case cases[] = {{"Flappy", &FlappyScene::build, "Tap to fly"},
                          {"Jump", &JumpScene::build, "Hold left or right to steer"},
                          {"Run", &RunScene::build, "Drag to dodge"},
                          {"Train", &TrainScene::build, "Tap to flip the train"},
                          {"HideAndSeek", &HideAndSeekScene::build, "Tap, then pick: hide or seek"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scene);
        load(c.scene, c.build);
        // The lookup also finds inactive objects, so matching the hint text alone would pass on a
        // hidden card.
        EXPECT_TRUE(object("TutorialPanel").activeInHierarchy());
        EXPECT_EQ(text("TutorialPanel/Hint"), c.hint);
    }
}

struct Role {
    std::string button;
    std::string caption;
    std::string hint;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in Role's namespace.
void PrintTo(const Role& role, std::ostream* out) { *out << role.button; }

// The fixture already derives from Test, so only the parameter interface is added; TestWithParam
// would bring in a second Test base.
class HideAndSeekRole : public MiniGameHud, public ::testing::WithParamInterface<Role> {};

TEST_P(HideAndSeekRole, ThePickedRoleSaysWhatTheCountMeansAndHintsThroughTheCountdown) {
    const Role& role = GetParam();
    load("HideAndSeek", &HideAndSeekScene::build);
    // Before the pick nothing claims whose catches the count shows.
    EXPECT_FALSE(object("CaughtCaption").activeInHierarchy());
    EXPECT_FALSE(object("RoleHintPanel").activeInHierarchy());

    // The press and the release each get their own frame, as in HomeScene::click, but at a fixed
    // point rather than on a named widget.
    platform::Input::injectPress(platform::Vec2(540.0f, 1700.0f));
    world.engine().step();
    platform::Input::injectRelease();
    world.engine().step();
    // click accepts only active objects, so this also proves that the tap brought up the role
    // buttons.
    home.click(role.button);

    EXPECT_TRUE(object("CaughtCaption").activeInHierarchy());
    EXPECT_EQ(text("CaughtCaption"), role.caption);
    EXPECT_TRUE(object("RoleHintPanel").activeInHierarchy());
    EXPECT_EQ(text("RoleHintPanel/roleHintText"), role.hint);

    // Waits at most 240 frames (4 s at 60 per second) and stops at the first one that is playing;
    // the checks below hold only from then on.
    ASSERT_TRUE(
        home.stepUntil([] { return HideAndSeekController::currentStatus == GameStatus::playing; }, 4.0f));
    EXPECT_FALSE(object("RoleHintPanel").activeInHierarchy());
    EXPECT_TRUE(object("CaughtCaption").activeInHierarchy());
    EXPECT_EQ(text("CaughtCaption"), role.caption);
}

// The button doubles as the test name's suffix, as in "/HideButton", so it must be unique and
// alphanumeric.
INSTANTIATE_TEST_SUITE_P(Roles, HideAndSeekRole,
                         ::testing::Values(Role{"HideButton", "bots the seeker caught (of 6)",
                                                "Keep out of the seeker's sight and grab coins"},
                                           Role{"SeekButton", "bots you caught (of 6)",
                                                "Follow the footprints to catch the hidden bots"}),
                         [](const ::testing::TestParamInfo<Role>& info) { return info.param.button; });

} // namespace
