#pragma once
// A scene with one animated model: "Pet" (the animator) > "Body" > "Arm", and a listener on
// Pet that logs every event it is sent.

#include "platform/animation/AnimationSystem.h"
#include "platform/animation/Animator.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace animtest {

using namespace platform;

/// Registers handlers for the names it is given; logs "name" or "name:argument".
class EventLog : public Component {
public:
    EventLog(std::vector<std::string>* log, std::vector<std::string> plain, std::vector<std::string> withText)
        : log_(log), plain_(std::move(plain)), withText_(std::move(withText)) {}

    void Awake() override {
        auto* animator = getComponent<Animator>();
        for (const std::string& name : plain_)
            animator->registerHandler(name, *this, [this, name] { log_->push_back(name); });
        for (const std::string& name : withText_)
            animator->registerHandler(
                name, *this, [this, name](const std::string& arg) { log_->push_back(name + ":" + arg); });
    }

private:
    std::vector<std::string>* log_;
    std::vector<std::string> plain_;
    std::vector<std::string> withText_;
};

class AnimationFixture : public ::testing::Test {
protected:
    static constexpr float kDt = 1.0f / 60.0f;

    std::vector<std::string> log; // declared before the engine, whose teardown may still log
    Engine engine;
    Ref<GameObject> pet;
    Ref<GameObject> body;
    Ref<GameObject> arm;
    Animator* animator = nullptr;

    /// Loads the scene; `setUp` adds states to the animator before anything wakes.
    void load(std::function<void(Animator&)> setUp, std::vector<std::string> plain = {},
              std::vector<std::string> withText = {}) {
        // Captured by value: a later reload of the scene runs this builder again.
        SceneManager::registerScene("Anim", [this, setUp, plain, withText](Scene& s) {
            GameObject& p = s.createObject("Pet");
            GameObject& b = p.createChild("Body");
            GameObject& a = b.createChild("Arm");
            pet = &p;
            body = &b;
            arm = &a;
            animator = &p.addComponent<Animator>();
            setUp(*animator);
            p.addComponent<EventLog>(&log, plain, withText);
        });
        ASSERT_TRUE(engine.loadSceneNow("Anim"));
    }

    void steps(int count, float dt = kDt) {
        for (int i = 0; i < count; ++i)
            engine.step(dt);
    }

    [[nodiscard]] long countOf(const std::string& entry) const {
        return std::count(log.begin(), log.end(), entry);
    }
};

} // namespace animtest
