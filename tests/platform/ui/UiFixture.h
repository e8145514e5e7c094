#pragma once
// A headless engine with a helper to build widget trees and to drive the pointer.

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "platform/input/Input.h"
#include "platform/ui/Ui.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace uitest {

using namespace platform;

class UiTest : public ::testing::Test {
protected:
    void TearDown() override { Screen::setSize(1080, 1920); } // Screen is process-wide

    Engine engine;

    Scene& load(const std::function<void(Scene&)>& builder) {
        SceneManager::registerScene("UiTest", builder);
        EXPECT_TRUE(engine.loadSceneNow("UiTest"));
        return *SceneManager::activeScene();
    }

    static GameObject& canvas(Scene& s, const std::string& name = "Canvas", int sortingOrder = 0) {
        GameObject& o = s.createObject(name);
        o.addComponent<Canvas>().sortingOrder = sortingOrder;
        return o;
    }

    /// A widget with an Image, centred on its parent's centre unless anchored otherwise.
    static GameObject& widget(Scene& s, GameObject& parent, const std::string& name, Vec2 position,
                              Vec2 size) {
        GameObject& o = s.createObject(name, &parent);
        RectTransform& r = o.addComponent<RectTransform>();
        r.anchoredPosition = position;
        r.sizeDelta = size;
        o.addComponent<Image>();
        return o;
    }

    static Button& button(Scene& s, GameObject& parent, const std::string& name, Vec2 position,
                          Vec2 size = Vec2(200.0f, 100.0f)) {
        return widget(s, parent, name, position, size).addComponent<Button>();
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
