#pragma once
// Routes the primary pointer to the widgets. Each frame, after Start and before Update, it finds
// the topmost widget under the pointer, sends a press to the press handlers (OnPointerDown) of
// that widget or the nearest object above it that has one, and lets the selectable it went down
// on (button, slider, joystick) follow the pointer until the release. Then the keys: the focus,
// Enter and Space, and the shortcuts (FocusNavigator), which press widgets through the same path.

#include "platform/core/EngineModule.h"
#include "platform/core/Ref.h"
#include "platform/math/Math.h"
#include "platform/ui/EventSystemHover.h"
#include "platform/ui/FocusNavigator.h"

#include <cstdint>
#include <vector>

namespace platform {

class Canvas;
class Engine;
class GameObject;
class Selectable;

class EventSystem : public EngineModule {
public:
    /// The event system of an engine, added the first time it is asked for.
    static EventSystem& of(Engine& engine);
    /// The current engine's event system; nullptr when there is no engine or none was made yet.
    [[nodiscard]] static EventSystem* find();

    /// The pointer was over a widget that takes presses when this frame's events were sent
    /// (game code uses it to ignore taps on the HUD).
    [[nodiscard]] static bool isPointerOverUI();
    /// The topmost active widget with a raycast-target graphic under a screen point, right now.
    [[nodiscard]] static GameObject* raycast(Vec2 screenPoint);

    /// The widget under the pointer when this frame's events were sent.
    [[nodiscard]] GameObject* hoveredObject() const { return hovered_.get(); }
    /// The first selectable on or above that widget.
    [[nodiscard]] Selectable* hoveredSelectable() const { return hoveredSelectable_.get(); }
    /// The selectable the held pointer went down on; nullptr when none is held.
    [[nodiscard]] Selectable* pressedSelectable() const { return pressed_.get(); }
    /// The selectable pressed last; kept after the release until a press lands elsewhere.
    [[nodiscard]] Selectable* currentSelected() const { return selected_.get(); }
    /// The object whose press handlers took the last press; nullptr when none did.
    [[nodiscard]] GameObject* lastPressHandler() const { return pressHandler_.get(); }

    /// The keyboard's and gamepad's focus.
    [[nodiscard]] FocusNavigator& focus() { return focus_; }
    [[nodiscard]] const FocusNavigator& focus() const { return focus_; }
    /// The current (or last) press came from a key rather than the pointer.
    [[nodiscard]] bool pressedByKey() const { return keyPress_; }
    /// Presses an object at its centre as the pointer would (press handlers on it and above, the
    /// selectable on or above it), for a key; releaseByKey() ends it.
    void pressByKey(GameObject& target);
    /// Ends a key's press; `over` when its widget is still where the press found it (a click).
    void releaseByKey(bool over);

    /// Active canvases in draw order: by sorting order, equal orders in the order they were enabled.
    [[nodiscard]] std::vector<Canvas*> canvases() const;
    /// Canvases call these from OnEnable / OnDisable.
    void registerCanvas(Canvas& canvas);
    void unregisterCanvas(Canvas& canvas);

    void beforeUpdate() override;
    void sceneUnloading(Scene& scene) override;

private:
    void press(Vec2 screen, GameObject* over, bool byKey);
    void release(Vec2 screen);
    [[nodiscard]] GameObject* topmostAt(Vec2 screen) const;
    [[nodiscard]] static Selectable* selectableFrom(GameObject* object);
    // Sends OnPointerDown to the active components of one object; true if one of them handles it.
    static bool sendPress(GameObject& object);

    std::vector<Ref<Canvas>> canvases_;
    Ref<GameObject> hovered_;
    Ref<Selectable> hoveredSelectable_;
    Ref<Selectable> pressed_;
    Ref<Selectable> selected_;
    Ref<GameObject> pressHandler_;
    bool keyPress_ = false;
    Vec2 keyPressAt_{0.0f};
    FocusNavigator focus_;
    // The hover answer of the last frame, kept while neither the pointer nor the widgets change.
    EventSystemHover hover_;
    std::uint64_t hoverTreeVersion_ = 0;
};

} // namespace platform
