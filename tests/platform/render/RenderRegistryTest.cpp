/*
 * Checks which renderers, lights and cameras the engine's RenderRegistry lists as scenes load,
 * change and go away, along with material sharing and per-scene render settings. Tests register a
 * scene builder under a name, load it through the engine, and then read the registry or the active
 * scene. loadSceneNow shows its result at once, while the tests step the engine after loadScene
 * and destroy before looking. The last test runs without any engine.
 */
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "platform/render/Render.h"

#include <gtest/gtest.h>

using namespace platform;

namespace {

// Each test gets its own Engine and its own two materials, so recolouring one in a test does not
// reach the next.
class RenderRegistryTest : public ::testing::Test {
protected:
    Engine engine;
    std::shared_ptr<Material> red = std::make_shared<Material>("Red", Color(1, 0, 0, 1));
    std::shared_ptr<Material> blue = std::make_shared<Material>("Blue", Color(0, 0, 1, 1));

    RenderRegistry& registry() { return RenderRegistry::of(engine); }

    // A room: two drawn cubes, a hidden one, a sprite, a light and a camera.
    void buildRoom(Scene& s) {
        for (const char* name : {"Wall", "Floor", "Hidden"}) {
            auto& o = s.createObject(name);
            o.addComponent<MeshFilter>(Mesh::cube());
            o.addComponent<MeshRenderer>(red);
        }
        // Deactivated only after its components are in place, so the object owns a complete
        // renderer that can appear later just by activating it.
        s.find("Hidden")->setActive(false);
        s.createObject("Food").addComponent<SpriteRenderer>();
        s.createObject("Sun").addComponent<Light>(Color(1, 0.9f, 0.8f, 1));
        s.createObject("Camera").addComponent<Camera>();
    }
};

TEST_F(RenderRegistryTest, HoldsWhatIsEnabledAndEmptiesWhenTheSceneGoes) {
    SceneManager::registerScene("Room", [&](Scene& s) { buildRoom(s); });
    SceneManager::registerScene("Empty", [](Scene&) {});
    ASSERT_TRUE(engine.loadSceneNow("Room"));
    // Three cubes were built, but the inactive one is not listed.
    EXPECT_EQ(registry().meshRenderers().size(), 2u);
    EXPECT_EQ(registry().spriteRenderers().size(), 1u);
    EXPECT_EQ(registry().lights().size(), 1u);
    EXPECT_EQ(registry().cameras().size(), 1u);

    Scene& room = *SceneManager::activeScene();
    // The lookup has to find inactive objects as well, since this one is still hidden when it is
    // searched for.
    room.find("Hidden")->setActive(true);
    EXPECT_EQ(registry().meshRenderers().size(), 3u);
    room.find("Wall")->getComponent<MeshRenderer>()->setEnabled(false);
    destroy(*room.find("Floor"));
    // The destroyed floor is counted out only after a step. Of three renderers, one is disabled
    // and one destroyed, which leaves the formerly hidden cube.
    engine.step();
    ASSERT_EQ(registry().meshRenderers().size(), 1u);
    EXPECT_EQ(registry().meshRenderers()[0]->gameObject().name, "Hidden");
    EXPECT_EQ(registry().meshRenderers()[0]->mesh(), Mesh::cube().get());

    SceneManager::loadScene("Empty");
    engine.step();
    EXPECT_TRUE(registry().meshRenderers().empty());
    EXPECT_TRUE(registry().spriteRenderers().empty());
    EXPECT_TRUE(registry().lights().empty());
    EXPECT_TRUE(registry().cameras().empty());

    // Loaded again, the scene registers anew.
    ASSERT_TRUE(engine.loadSceneNow("Room"));
    // Two again, not one: the builder runs afresh, so the wall is enabled, the floor exists and
    // the third cube is hidden as at first.
    EXPECT_EQ(registry().meshRenderers().size(), 2u);
}

TEST_F(RenderRegistryTest, InstantiatedCopiesRegisterAndShareTheMaterial) {
    // Filled in by the scene builder during loading, so it may be used only after loadSceneNow has
    // succeeded.
    GameObject* original = nullptr;
    SceneManager::registerScene("Room", [&](Scene& s) {
        original = &s.createTemplate("Bubble");
        original->addComponent<MeshFilter>(Mesh::sphere());
        original->addComponent<MeshRenderer>(red);
    });
    ASSERT_TRUE(engine.loadSceneNow("Room"));
    EXPECT_TRUE(registry().meshRenderers().empty()) << "templates are not drawn";
    GameObject& copy = instantiate(*original);
    ASSERT_EQ(registry().meshRenderers().size(), 1u);
    EXPECT_EQ(copy.getComponent<MeshRenderer>()->sharedMaterial(), red);
    // Comparing raw pointers shows that the copy refers to the same shared sphere and did not
    // duplicate its geometry.
    EXPECT_EQ(copy.getComponent<MeshRenderer>()->mesh(), Mesh::sphere().get());
}

TEST_F(RenderRegistryTest, SwappingAMaterialTouchesOnlyThatRenderer) {
    SceneManager::registerScene("Room", [&](Scene& s) { buildRoom(s); });
    ASSERT_TRUE(engine.loadSceneNow("Room"));
    Scene& room = *SceneManager::activeScene();
    MeshRenderer& wall = *room.find("Wall")->getComponent<MeshRenderer>();
    MeshRenderer& floor = *room.find("Floor")->getComponent<MeshRenderer>();

    wall.setMaterial(blue);
    EXPECT_EQ(wall.sharedMaterial(), blue);
    EXPECT_EQ(floor.sharedMaterial(), red);

    // The renderer's own material is a copy: recolouring it leaves the shared one alone.
    const std::shared_ptr<Material> own = wall.material();
    ASSERT_TRUE(own);
    // The first call to material() gives the renderer a copy of blue. From then on material() and
    // sharedMaterial() both return that copy, so repeated calls do not create more. The copy keeps
    // the name "Blue".
    EXPECT_NE(own, blue);
    own->color = Color(0, 1, 0, 1);
    EXPECT_EQ(wall.material(), own);
    EXPECT_EQ(wall.sharedMaterial(), own);
    EXPECT_EQ(blue->color, Color(0, 0, 1, 1));
    EXPECT_EQ(own->name, "Blue");

    // Setting a material again goes back to sharing.
    wall.setMaterial(red);
    EXPECT_EQ(wall.sharedMaterial(), floor.sharedMaterial());

    // A shared material recolours all its renderers at once.
    red->color = Color(1, 1, 0, 1);
    // Floor still holds the same object as red, so it sees the new colour without any call on the
    // renderer.
    EXPECT_EQ(floor.sharedMaterial()->color, Color(1, 1, 0, 1));
}

TEST_F(RenderRegistryTest, TheSkyBelongsToTheActiveScene) {
    auto night = std::make_shared<Material>("NightSky", Color(0.05f, 0.05f, 0.2f, 1));
    night->bottomColor = Color(0.2f, 0.1f, 0.3f, 1);
    // The setters take no scene, yet what they write while this builder runs ends up in the Menu
    // scene's settings.
    SceneManager::registerScene("Menu", [&](Scene&) {
        RenderSettings::setSkybox(night);
        RenderSettings::setAmbientLight(Color(0.1f, 0.1f, 0.1f, 1));
    });
    SceneManager::registerScene("Game", [](Scene&) {});
    ASSERT_TRUE(engine.loadSceneNow("Menu"));
    EXPECT_EQ(RenderSettings::skybox(), night);
    EXPECT_EQ(RenderSettings::ambientLight(), Color(0.1f, 0.1f, 0.1f, 1));

    ASSERT_TRUE(engine.loadSceneNow("Game"));
    EXPECT_EQ(RenderSettings::skybox(), nullptr);
    // Compared with a default-constructed RenderSettings, so the test holds whatever the default
    // ambient colour is.
    EXPECT_EQ(RenderSettings::ambientLight(), RenderSettings{}.ambient);

    auto day = std::make_shared<Material>("DaySky");
    RenderSettings::setSkybox(day);
    EXPECT_EQ(RenderSettings::of(*SceneManager::activeScene()).sky, day);
    // The persistent scene has settings of its own; a write through the static setter reaches the
    // active scene only.
    EXPECT_EQ(RenderSettings::of(SceneManager::persistentScene()).sky, nullptr);
}

// Uses TEST instead of the fixture, which would create an Engine. With none there is no active
// settings object, so the write is dropped and the read yields null instead of crashing.
TEST(RenderSettingsWithoutEngine, ReadsDefaultsAndIgnoresWrites) {
    RenderSettings::setSkybox(std::make_shared<Material>());
    EXPECT_EQ(RenderSettings::skybox(), nullptr);
    EXPECT_EQ(RenderSettings::active(), nullptr);
    EXPECT_EQ(Camera::main(), nullptr);
}

} // namespace
