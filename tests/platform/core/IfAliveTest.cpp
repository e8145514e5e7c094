/*
 * Checks that callbacks made by `ifAlive` reach a component while it exists and do nothing once it
 * is destroyed. A scene builds the component, the test wraps member functions and a lambda in
 * `std::function` objects, then calls them before and after the object's end.
 */
#include "platform/core/Component.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

int callsSeen = 0; // outlives the component, so calls after its end can be counted

struct Counter : platform::Component {
    int presses = 0;
    std::string last;
    void press() {
        ++presses;
        ++callsSeen;
    }
    void say(const std::string& text) { last = text; }
};

} // namespace

TEST(IfAlive, CallsTheTargetWhileItLivesAndNothingAfterItIsDestroyed) {
    platform::Engine engine;
    platform::SceneManager::registerScene(
        "IfAlive", [](platform::Scene& scene) { scene.createObject("Counter").addComponent<Counter>(); });
    engine.loadSceneNow("IfAlive");
    platform::GameObject* object = platform::SceneManager::find("Counter");
    ASSERT_NE(object, nullptr);
    Counter* counter = object->getComponent<Counter>();

    std::function<void()> press = platform::ifAlive(counter, &Counter::press);
    std::function<void(const std::string&)> say = platform::ifAlive(counter, &Counter::say);
    // A callable that takes the component by reference works like a member function. Together with
    // one `press`, it brings `presses` to 1 + 2 = 3.
    std::function<void()> twice = platform::ifAlive(counter, [](Counter& c) { c.presses += 2; });
    press();
    twice();
    say("woof");
    EXPECT_EQ(counter->presses, 3);
    EXPECT_EQ(counter->last, "woof");

    platform::destroy(*object);
    // A frame runs between `destroy` and the later calls.
    engine.step(platform::Engine::kHeadlessDeltaTime);
    // Taken after that frame, so an unchanged count means `press` no longer reached the component.
    const int seenBefore = callsSeen;
    press(); // must not touch the freed component
    twice();
    say("gone");
    EXPECT_EQ(callsSeen, seenBefore);
}
