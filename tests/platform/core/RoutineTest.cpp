/*
 * Checks the coroutines and delayed calls that components start, measured in game time, and the
 * chaining of callbacks. Steps of fixed length move time forward, so tests can look shortly before
 * and after a wait ends. Pending work is tied to its component: deactivation stops routines, and
 * unloading the scene drops routines and delayed calls alike.
 */
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

using namespace platform;

namespace {

class Waiter : public Component {
public:
    // Shared, so that a test can keep the list after the scene and this component are gone.
    std::shared_ptr<std::vector<float>> marks = std::make_shared<std::vector<float>>();
    // The second wait begins when the first has ended, so the marks fall near first and first +
    // second. The coroutine uses this object's members and must not resume once the object is
    // destroyed.
    Routine waitTwice(float first, float second) {
        co_await WaitForSeconds(first);
        marks->push_back(Time::time());
        co_await WaitForSeconds(second);
        marks->push_back(Time::time());
    }
};

class RoutineTest : public ::testing::Test {
protected:
    Engine engine;
    Waiter* waiter = nullptr;
    void SetUp() override {
        SceneManager::registerScene(
            "S", [this](Scene& s) { waiter = &s.createObject("W").addComponent<Waiter>(); });
        SceneManager::registerScene("Other", [](Scene&) {});
        engine.loadSceneNow("S");
    }
    void stepSeconds(float seconds, float dt = 0.1f) {
        // Rounding matters because a quotient such as 0.9f / 0.1f need not be exactly 9, and
        // truncation could lose a frame.
        for (long i = 0; i < std::lround(seconds / dt); ++i)
            engine.step(dt);
    }
};

TEST_F(RoutineTest, WaitsCountGameTime) {
    waiter->startRoutine(waiter->waitTwice(1.0f, 0.5f));
    stepSeconds(0.9f);
    EXPECT_TRUE(waiter->marks->empty());
    stepSeconds(0.2f);
    ASSERT_EQ(waiter->marks->size(), 1u);
    // A wait ends on a frame, so the mark may be one 0.1 s step late; the tolerance allows
    // slightly more.
    EXPECT_NEAR((*waiter->marks)[0], 1.0f, 0.11f);
    stepSeconds(0.6f);
    ASSERT_EQ(waiter->marks->size(), 2u);
    EXPECT_EQ(waiter->runningRoutineCount(), 0u);
}

TEST_F(RoutineTest, LongFrameIsClampedToAThirdOfASecond) {
    // The five seconds count as kMaxDeltaTime, both for this frame's delta and for the total time.
    engine.step(5.0f);
    EXPECT_FLOAT_EQ(Time::deltaTime(), Time::kMaxDeltaTime);
    EXPECT_NEAR(Time::time(), Time::kMaxDeltaTime, 1e-6f);
}

TEST_F(RoutineTest, DeactivationStopsRoutines) {
    waiter->startRoutine(waiter->waitTwice(0.5f, 0.5f));
    waiter->gameObject().setActive(false);
    EXPECT_EQ(waiter->runningRoutineCount(), 0u);
    waiter->gameObject().setActive(true);
    // Routines are stopped, not paused: two seconds after reactivation there is still no mark.
    stepSeconds(2.0f);
    EXPECT_TRUE(waiter->marks->empty());
}

TEST_F(RoutineTest, RoutinesAndDelayedCallsOfAnUnloadedSceneNeverRun) {
    // Keeps the list alive past the unload, when waiter no longer points to a live object.
    auto marks = waiter->marks;
    int calls = 0;
    waiter->startRoutine(waiter->waitTwice(0.5f, 0.5f));
    waiter->invokeLater(0.5f, [&] { ++calls; });
    Ref<Waiter> ref(waiter);
    SceneManager::loadScene("Other");
    engine.step();
    EXPECT_FALSE(ref);
    stepSeconds(2.0f);
    EXPECT_TRUE(marks->empty());
    EXPECT_EQ(calls, 0);
    // The cancelled work has left the scheduler altogether instead of staying queued.
    EXPECT_EQ(engine.scheduler().pendingCount(), 0u);
}

TEST_F(RoutineTest, DelayedCallRunsOnceWhenItsTimeComes) {
    int calls = 0;
    // The delay falls between frames at 0.2 and 0.3 seconds, so neither check depends on rounding.
    waiter->invokeLater(0.25f, [&] { ++calls; });
    stepSeconds(0.2f);
    EXPECT_EQ(calls, 0);
    stepSeconds(0.2f);
    EXPECT_EQ(calls, 1);
    stepSeconds(1.0f);
    EXPECT_EQ(calls, 1);
}

TEST(EventTest, ChainRunsInOrderAndSkipsEmptyParts) {
    std::vector<int> order;
    Action a = [&] { order.push_back(1); };
    Action b = [&] { order.push_back(2); };
    chain(chain(a, nullptr), chain(nullptr, b))();
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
    // Chaining two empty parts gives an empty action, so a caller can still test whether there is
    // anything to run.
    EXPECT_FALSE(chain(nullptr, nullptr));
    Event e;
    e.addListener(a);
    e.addListener(nullptr);
    e.addListener(b);
    e.invoke();
    EXPECT_EQ(order, (std::vector<int>{1, 2, 1, 2}));
    e.removeAllListeners();
    e.invoke();
    EXPECT_EQ(order.size(), 4u);
}

} // namespace
