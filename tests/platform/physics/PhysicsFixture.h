#pragma once
// A loaded empty scene to build physics objects in, stepped at 60 frames per second.

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "platform/physics/Collider.h"
#include "platform/random/Random.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace physics_test {

// Writes "Receiver<Other" for trigger-enter and "Receiver*Other" for particle hits.
class ContactLog : public platform::Component {
public:
    explicit ContactLog(std::vector<std::string>* log) : log_(log) {}
    void OnTriggerEnter(platform::Collider& other) override {
        log_->push_back(gameObject().name + "<" + other.gameObject().name);
    }
    void OnParticleCollision(platform::GameObject& other) override {
        log_->push_back(gameObject().name + "*" + other.name);
    }

private:
    std::vector<std::string>* log_;
};

class PhysicsFixture : public ::testing::Test {
protected:
    std::vector<std::string> log; // declared before the engine: teardown may still write
    platform::Engine engine;

    void SetUp() override {
        platform::Random::seed(7);
        platform::SceneManager::registerScene("Physics", [](platform::Scene&) {});
        ASSERT_TRUE(engine.loadSceneNow("Physics"));
    }

    platform::GameObject& make(const std::string& name, const platform::Vec3& position = platform::Vec3(0.0f),
                               platform::GameObject* parent = nullptr) {
        platform::GameObject& o = platform::SceneManager::activeScene()->createObject(name, parent);
        o.transform().setPosition(position);
        return o;
    }

    void steps(int frames) {
        for (int i = 0; i < frames; ++i)
            engine.step(1.0f / 60.0f);
    }
};

} // namespace physics_test
