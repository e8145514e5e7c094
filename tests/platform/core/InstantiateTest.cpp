/*
 * Checks how objects are copied, found and re-parented in a scene. `instantiate` copies an object
 * with its components and children, and wakes the copy unless it is inactive. Each test gets its
 * own engine with an empty scene loaded, and builds the objects it needs there.
 */
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"

#include <gtest/gtest.h>

using namespace platform;

namespace {

// `value` shows whether data was copied, and `awakes` shows how often and when `Awake` ran.
class CountingScript : public Component {
public:
    int value = 0;
    int awakes = 0;
    void Awake() override { ++awakes; }
};

class InstantiateTest : public ::testing::Test {
protected:
    Engine engine;
    Scene* scene = nullptr;
    void SetUp() override {
        // The builder does nothing, so tests start without objects. Loading must come before
        // `activeScene()` is read, as the pointer is kept for the whole test.
        SceneManager::registerScene("S", [](Scene&) {});
        engine.loadSceneNow("S");
        scene = SceneManager::activeScene();
    }
};

TEST_F(InstantiateTest, TemplatesStayAsleepAndCopiesAreDeepAndLiveAtOnce) {
    GameObject& tpl = scene->createTemplate("Piece");
    tpl.tag = "Obstacle";
    tpl.layer = 7;
    tpl.transform().setLocalScale(Vec3(2.0f));
    CountingScript& original = tpl.addComponent<CountingScript>();
    original.value = 42;
    tpl.createChild("Part").addComponent<CountingScript>().value = 5;
    // Runs a frame to show that a template's script isn't woken by it.
    engine.step();
    EXPECT_EQ(original.awakes, 0);

    GameObject& holder = scene->createObject("Holder");
    GameObject& copy = instantiate(tpl, &holder);
    CountingScript* c = copy.getComponent<CountingScript>();
    ASSERT_NE(c, nullptr);
    EXPECT_NE(c, &original);
    EXPECT_EQ(c->value, 42);
    // No frame runs between `instantiate` and this check, so `Awake` was called within
    // `instantiate` itself.
    EXPECT_EQ(c->awakes, 1);
    EXPECT_EQ(copy.name, "Piece");
    EXPECT_EQ(copy.tag, "Obstacle");
    EXPECT_EQ(copy.layer, 7);
    EXPECT_EQ(copy.transform().localScale(), Vec3(2.0f));
    ASSERT_NE(copy.find("Part"), nullptr);
    EXPECT_EQ(copy.find("Part")->getComponent<CountingScript>()->value, 5);
    EXPECT_EQ(holder.transform().getChild(0), &copy.transform());
    // A write to the copy must not show in the template, which proves that the component isn't
    // shared.
    c->value = 1;
    EXPECT_EQ(original.value, 42);
}

TEST_F(InstantiateTest, CopyOfInactiveObjectStaysAsleepUntilActivated) {
    GameObject& source = scene->createObject("Source");
    // Deactivated before the script is added, so the script joins an object that is already
    // inactive.
    source.setActive(false);
    source.addComponent<CountingScript>();
    GameObject& copy = instantiate(source);
    CountingScript* c = copy.getComponent<CountingScript>();
    EXPECT_EQ(c->awakes, 0);
    copy.setActive(true);
    EXPECT_EQ(c->awakes, 1);
}

TEST_F(InstantiateTest, PlacedCopyHasWorldPose) {
    GameObject& parent = scene->createObject("P");
    parent.transform().setPosition(Vec3(10, 0, 0));
    GameObject& tpl = scene->createTemplate("T");
    // The position is meant in world space. Taken as local to the parent at x = 10, it would end
    // up at (11, 2, 3).
    GameObject& copy = instantiate(tpl, Vec3(1, 2, 3), eulerToQuat(Vec3(0, 90, 0)), &parent);
    EXPECT_NEAR(glm::distance(copy.transform().position(), Vec3(1, 2, 3)), 0.0f, 1e-4f);
    EXPECT_NEAR(copy.transform().eulerAngles().y, 90.0f, 1e-3f);
}

TEST_F(InstantiateTest, FindByNameAndPath) {
    GameObject& a = scene->createObject("A");
    GameObject& b = a.createChild("B");
    GameObject& c = b.createChild("C");
    // C is not switched off itself, but its parent is. `find` still returns it, while `findActive`
    // skips it.
    b.setActive(false);
    EXPECT_EQ(scene->find("C"), &c);
    EXPECT_EQ(scene->find("A/B/C"), &c);
    // A path may start below the root, but each later name has to match: "A/X" finds nothing
    // although A exists.
    EXPECT_EQ(scene->find("B/C"), &c);
    EXPECT_EQ(scene->findActive("C"), nullptr);
    EXPECT_EQ(scene->find("A/X"), nullptr);
}

TEST_F(InstantiateTest, SetParentKeepsWorldPose) {
    GameObject& a = scene->createObject("A");
    a.transform().setPosition(Vec3(5, 0, 0));
    a.transform().setLocalScale(Vec3(2.0f));
    GameObject& b = scene->createObject("B");
    b.transform().setPosition(Vec3(1, 1, 1));
    // Keeping the world pose means new local values: under a parent scaled by 2, the local scale
    // becomes 1 / 2 = 0.5.
    b.transform().setParent(&a.transform());
    EXPECT_EQ(b.parent(), &a);
    EXPECT_NEAR(glm::distance(b.transform().position(), Vec3(1, 1, 1)), 0.0f, 1e-4f);
    EXPECT_NEAR(b.transform().localScale().x, 0.5f, 1e-5f);
    // A null parent detaches the object, and its world position holds here too.
    b.transform().setParent(nullptr);
    EXPECT_EQ(b.parent(), nullptr);
    EXPECT_NEAR(glm::distance(b.transform().position(), Vec3(1, 1, 1)), 0.0f, 1e-4f);
}

} // namespace
