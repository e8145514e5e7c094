#pragma once
// A headless engine with the widget builder and helpers to drive the pointer.

#include "support/Widgets.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "platform/input/Input.h"
#include "platform/input/Screen.h"
#include "platform/ui/Ui.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace uitest {

using namespace platform;

class UiTest : public ::testing::Test, protected testsupport::Widgets {
protected:
    void TearDown() override { Screen::setSize(1080, 1920); } // Screen is process-wide

    Engine engine;

    Scene& load(const std::function<void(Scene&)>& builder) {
        SceneManager::registerScene("UiTest", builder);
        EXPECT_TRUE(engine.loadSceneNow("UiTest"));
        return *SceneManager::activeScene();
    }

    /// Screen pixels of a reference-canvas point (the canvases here use the reference resolution).
    static Vec2 screen(Vec2 reference) { return UiHelpers::referenceToScreen(reference); }
    static Vec2 centreOf(const GameObject& o) { return UiHelpers::screenCentreOf(o).value_or(Vec2(-1.0f)); }

    void press(Vec2 p) {
        Input::injectPress(p);
        engine.step();
    }
    void moveTo(Vec2 p) {
        Input::injectMove(p);
        engine.step();
    }
    void release() {
        Input::injectRelease();
        engine.step();
    }
    void tap(Vec2 p) {
        press(p);
        release();
    }
};

/// Counts presses sent to its object.
class PressCounter : public Component {
public:
    explicit PressCounter(int* count) : count_(count) {}
    void OnPointerDown() override { ++*count_; }

private:
    int* count_;
};

/// A component that does not handle presses.
class Bystander : public Component {};

} // namespace uitest
