#pragma once

#include "platform/audio/AudioDevice.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace testsupport {

// An engine with one loaded scene holding an object "Speaker" with an AudioSource, on a
// device of type D installed afresh for each test.
template <class D> class AudioFixture : public ::testing::Test {
protected:
    D* device = nullptr;
    std::unique_ptr<platform::Engine> engine;
    platform::AudioSource* source = nullptr;

    void SetUp() override {
        device = &static_cast<D&>(platform::AudioDevice::install(std::make_unique<D>()));
        engine = std::make_unique<platform::Engine>();
        platform::SceneManager::registerScene("Audio", [this](platform::Scene& s) {
            source = &s.createObject("Speaker").addComponent<platform::AudioSource>();
        });
        engine->loadSceneNow("Audio");
    }
    void TearDown() override {
        engine.reset();
        platform::AudioDevice::install(nullptr);
    }

    // A mono clip of `seconds` at 1000 frames per second.
    static std::shared_ptr<platform::AudioClip> clip(const char* name, double seconds = 1.0) {
        return platform::AudioClip::create(name, static_cast<int>(seconds * 1000), 1, 1000);
    }

    // Steps the engine for about `seconds` of game time.
    void run(double seconds, float dt = 1.0f / 60.0f) {
        const long frames = std::lround(seconds / dt);
        for (long i = 0; i < frames; ++i)
            engine->step(dt);
    }
};

} // namespace testsupport
