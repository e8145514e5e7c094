/*
 * Drives the engine by hand through scene loads, frames and destruction, and checks which
 * component hooks run and in what order. Probes write the hooks they receive to a log held by the
 * fixture. A test builds its scene through load(), which registers the builder under the name
 * "Test" and loads it at once; it then steps the engine and checks the log, the references or the
 * active scene. Scenes go through static SceneManager calls and are asked for by name, so a second
 * scene is registered before it is loaded.
 */
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace platform;

namespace {

// Records every hook it receives, tagged with its label.
class Probe : public Component {
public:
    explicit Probe(std::vector<std::string>* log, std::string label = "p")
        : log_(log), label_(std::move(label)) {}
    void Awake() override { note("Awake"); }
    void OnEnable() override { note("OnEnable"); }
    void Start() override { note("Start"); }
    void Update() override { note("Update"); }
    void LateUpdate() override { note("LateUpdate"); }
    void OnDisable() override { note("OnDisable"); }
    void OnDestroy() override { note("OnDestroy"); }

private:
    // An entry is label, colon, hook: label "a" with Awake gives "a:Awake". The expected lists
    // below match this text exactly.
    void note(const char* hook) { log_->push_back(label_ + ":" + hook); }
    std::vector<std::string>* log_;
    std::string label_;
};

class LifecycleTest : public ::testing::Test {
protected:
    std::vector<std::string> log; // declared first: the engine's teardown still writes to it
    Engine engine;

    Scene& load(SceneManager::Builder builder) {
        SceneManager::registerScene("Test", std::move(builder));
        // EXPECT rather than ASSERT, because ASSERT can only return from a void function and this
        // one returns the scene.
        EXPECT_TRUE(engine.loadSceneNow("Test"));
        return *SceneManager::activeScene();
    }
};

TEST_F(LifecycleTest, HooksRunInFrameOrderAndAwakeWaitsForTheBuilder) {
    load([this](Scene& s) {
        auto& a = s.createObject("A");
        a.addComponent<Probe>(&log, "a");
        // Logged after addComponent, so its place ahead of "a:Awake" shows that adding a component
        // in a builder does not wake it there.
        log.emplace_back("built");
    });
    engine.step();
    engine.step();
    // The load and the first step account for the first six entries. The second step adds only the
    // last Update and LateUpdate, so Start is not repeated.
    std::vector<std::string> expected{"built",    "a:Awake",      "a:OnEnable", "a:Start",
                                      "a:Update", "a:LateUpdate", "a:Update",   "a:LateUpdate"};
    EXPECT_EQ(log, expected);
}

TEST_F(LifecycleTest, InactiveObjectWakesOnFirstActivationAndGetsNoUpdateMeanwhile) {
    GameObject* child = nullptr;
    load([&](Scene& s) {
        auto& parent = s.createObject("Parent");
        child = &parent.createChild("Child");
        child->addComponent<Probe>(&log, "c");
        // Switched off while still inside the builder, so the child has never been active in the
        // hierarchy and its Awake has to wait.
        parent.setActive(false);
    });
    engine.step();
    EXPECT_TRUE(log.empty());
    child->parent()->setActive(true);
    // No step lies between the activation and this check: setActive itself runs Awake and
    // OnEnable, while Start is left for a later frame.
    EXPECT_EQ(log, (std::vector<std::string>{"c:Awake", "c:OnEnable"}));
    engine.step();
    EXPECT_EQ(log.back(), "c:LateUpdate");
    log.clear();
    child->parent()->setActive(false);
    EXPECT_EQ(log, std::vector<std::string>{"c:OnDisable"});
    // Only the parent was switched off. The child keeps its own flag, so activeSelf stays true
    // while activeInHierarchy turns false.
    EXPECT_FALSE(child->activeInHierarchy());
    EXPECT_TRUE(child->activeSelf());
}

TEST_F(LifecycleTest, DestroyIsDeferredToTheEndOfTheFrameAndRefsReadNull) {
    Ref<GameObject> target;
    Ref<Probe> probe;
    load([&](Scene& s) {
        auto& o = s.createObject("Doomed");
        probe = &o.addComponent<Probe>(&log, "d");
        target = &o;
    });
    engine.step();
    // Only marks the object: both the reference and the object behind it stay usable until
    // flushDestroyed.
    destroy(*target);
    EXPECT_TRUE(target);
    EXPECT_TRUE(target->isDestroyPending());
    // Called directly instead of through another step, so no Update can follow and the two
    // teardown hooks are the last entries of the log.
    engine.flushDestroyed();
    EXPECT_FALSE(target);
    EXPECT_FALSE(probe);
    EXPECT_EQ(log[log.size() - 2], "d:OnDisable");
    EXPECT_EQ(log.back(), "d:OnDestroy");
    EXPECT_EQ(SceneManager::activeScene()->find("Doomed"), nullptr);
}

TEST_F(LifecycleTest, SceneLoadTearsDownOldObjectsButKeepsPersistentOnes) {
    Ref<GameObject> kept;
    Ref<GameObject> dropped;
    SceneManager::registerScene("Second", [&](Scene& s) { s.createObject("New"); });
    load([&](Scene& s) {
        kept = &s.createObject("Kept");
        kept->addComponent<Probe>(&log, "k");
        dropped = &s.createObject("Dropped");
    });
    dontDestroyOnLoad(*kept);
    SceneManager::loadScene("Second");
    // loadScene only records the request. The old scene's objects live on until the next step
    // carries it out.
    EXPECT_TRUE(dropped);
    engine.step();
    EXPECT_FALSE(dropped);
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->scene(), &SceneManager::persistentScene());
    EXPECT_EQ(SceneManager::activeScene()->name(), "Second");
    EXPECT_NE(SceneManager::find("New"), nullptr);
    log.clear();
    engine.step();
    // The survivor goes on with plain updates: changing scene does not wake, enable or start it a
    // second time.
    EXPECT_EQ(log, (std::vector<std::string>{"k:Update", "k:LateUpdate"}));
}

TEST_F(LifecycleTest, ASceneLoadedInAFrameHasStartedBeforeThatFrameIsDrawn) {
    SceneManager::registerScene("Second",
                                [&](Scene& s) { s.createObject("New").addComponent<Probe>(&log, "n"); });
    load([](Scene& s) { s.createObject("Old"); });
    engine.step();
    SceneManager::loadScene("Second");
    engine.step();
    // The frame that carries out the load takes the new object as far as Start. Its first Update
    // belongs to the next frame.
    EXPECT_EQ(log, (std::vector<std::string>{"n:Awake", "n:OnEnable", "n:Start"}));
    log.clear();
    engine.step();
    EXPECT_EQ(log, (std::vector<std::string>{"n:Update", "n:LateUpdate"})) << "Start runs once";
}

TEST_F(LifecycleTest, UnknownSceneKeepsTheCurrentOne) {
    load([](Scene& s) { s.createObject("Here"); });
    // No builder is registered under this name, so the step has nothing to load and must leave
    // "Test" active.
    SceneManager::loadScene("Nowhere");
    engine.step();
    EXPECT_EQ(SceneManager::activeScene()->name(), "Test");
}

TEST_F(LifecycleTest, DisabledComponentGetsNoUpdateAndReenableRunsOnEnable) {
    Probe* p = nullptr;
    load([&](Scene& s) { p = &s.createObject("A").addComponent<Probe>(&log, "a"); });
    engine.step();
    log.clear();
    p->setEnabled(false);
    engine.step();
    EXPECT_EQ(log, std::vector<std::string>{"a:OnDisable"});
    log.clear();
    p->setEnabled(true);
    // Checked without a step, so OnEnable runs inside setEnabled, and neither Awake nor Start
    // comes again.
    EXPECT_EQ(log, std::vector<std::string>{"a:OnEnable"});
}

} // namespace
