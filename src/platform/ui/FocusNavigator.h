#pragma once
// The keyboard's and gamepad's side of the event system. Tab and Shift+Tab (and the arrows, when no
// shortcut takes them) move a focus over the widgets the pointer could press, in reading order: top
// to bottom, then left to right within a row. Enter and Space press the focused widget, and its
// release clicks it, through the event system's own press path; a KeyShortcut's key does the same
// for its widget. The focus ring shows once a key has moved the focus, until the pointer is used.

#include "platform/core/Ref.h"
#include "platform/math/Math.h"

#include <optional>
#include <string>
#include <vector>

namespace platform {

class Canvas;
class EventSystem;
class GameObject;
class Input;
class Selectable;

class FocusNavigator {
public:
    /// The widget the focus is on; nullptr when none.
    [[nodiscard]] Selectable* focused() const { return focused_.get(); }
    /// The ring is to be drawn around the focused widget.
    [[nodiscard]] bool ringShown() const { return ringShown_ && focused_; }
    /// A key's press is running (its release has not come yet).
    [[nodiscard]] bool keyPressHeld() const { return !pressKey_.empty(); }
    /// A key's press ended this frame.
    [[nodiscard]] bool keyReleasedThisFrame() const { return releasedThisFrame_; }

    /// Puts the focus on a widget (nullptr clears it) and shows the ring.
    void focus(Selectable* widget);
    /// The widgets the focus visits, in reading order, over the given canvases (in draw order).
    [[nodiscard]] static std::vector<Selectable*> order(const std::vector<Canvas*>& canvases);
    /// The pointer could press the object: the topmost widget at its centre is it or lies in it.
    [[nodiscard]] static bool reachable(const GameObject& object, const std::vector<Canvas*>& canvases);
    /// The object's centre in screen pixels; nullopt for an object without a rect.
    [[nodiscard]] static std::optional<Vec2> centreOf(const GameObject& object);

    /// The pointer went down: the ring hides, and a widget that takes focus gets it.
    void pointerPressed(Selectable* widget);
    /// Handles this frame's keys (the event system calls it after the pointer's events).
    void update(EventSystem& events, const Input& input);
    /// Forgets a press whose widget the pointer took over.
    void forgetPress() { pressKey_.clear(); }

private:
    void move(int step, const std::vector<Canvas*>& canvases);
    [[nodiscard]] bool pressShortcut(EventSystem& events, const std::string& key,
                                     const std::vector<Canvas*>& canvases);
    void pressFocused(EventSystem& events, const std::string& key, const std::vector<Canvas*>& canvases);

    Ref<Selectable> focused_;
    bool ringShown_ = false;
    // The key whose press is running, and what it pressed.
    std::string pressKey_;
    Ref<GameObject> pressed_;
    bool releasedThisFrame_ = false;
};

} // namespace platform
