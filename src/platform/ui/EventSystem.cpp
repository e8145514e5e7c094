/*
 * Turns each frame's pointer state into presses, drags and releases on widgets, and lets keys
 * press through the same code. beforeUpdate() refreshes the hover answer, ends or starts pointer
 * presses, then runs the focus navigator. Pointer and key presses share one pressed_ slot, and
 * keyPress_ tells which of the two owns it, so one source does not end the other's press. Widgets
 * are held through Ref and looked up again after handlers run, because a handler may destroy them.
 */
#include "platform/ui/EventSystem.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Selectable.h"

#include <algorithm>
#include <memory>

namespace platform {

EventSystem& EventSystem::of(Engine& engine) {
    if (EventSystem* existing = engine.module<EventSystem>()) return *existing;
    return static_cast<EventSystem&>(engine.addModule(std::make_unique<EventSystem>()));
}

EventSystem* EventSystem::find() {
    return Engine::exists() ? Engine::current().module<EventSystem>() : nullptr;
}

bool EventSystem::isPointerOverUI() {
    const EventSystem* events = find();
    return events && events->hovered_;
}

GameObject* EventSystem::raycast(Vec2 screenPoint) {
    const EventSystem* events = find();
    return events ? events->topmostAt(screenPoint) : nullptr;
}

std::vector<Canvas*> EventSystem::canvases() const {
    std::vector<Canvas*> out;
    for (const Ref<Canvas>& ref : canvases_)
        if (Canvas* c = ref.get(); c && c->isActiveAndEnabled()) out.push_back(c);
    // The sort must be stable: canvases enabled as A, B, C with orders 5, 0, 5 come out as B, A,
    // C.
    std::stable_sort(out.begin(), out.end(),
                     [](const Canvas* a, const Canvas* b) { return a->sortingOrder < b->sortingOrder; });
    return out;
}

void EventSystem::registerCanvas(Canvas& canvas) {
    // Dropping the old entry first avoids duplicates and moves a canvas that is enabled again
    // behind its equals.
    unregisterCanvas(canvas);
    canvases_.emplace_back(&canvas);
}

void EventSystem::unregisterCanvas(Canvas& canvas) {
    std::erase_if(canvases_, [&](const Ref<Canvas>& r) { return !r || r.get() == &canvas; });
}

GameObject* EventSystem::topmostAt(Vec2 screen) const { return EventSystemHover::walk(screen, canvases()); }

Selectable* EventSystem::selectableFrom(GameObject* object) {
    for (GameObject* o = object; o; o = o->parent())
        for (Selectable* s : o->getComponents<Selectable>())
            if (s->isActiveAndEnabled()) return s;
    return nullptr;
}

bool EventSystem::sendPress(GameObject& object) {
    // Handlers may add or remove components; send to the ones present now, while they live.
    std::vector<Ref<Component>> targets;
    for (const auto& c : object.components())
        if (c->isAlive() && c->isActiveAndEnabled()) targets.emplace_back(c.get());
    bool handled = false;
    for (const Ref<Component>& ref : targets) {
        Component* c = ref.get();
        // The call stands left of the ||, so later components still get the press after one has
        // handled it.
        if (c && c->isActiveAndEnabled()) handled = c->sendPointerDown() || handled;
    }
    return handled;
}

void EventSystem::beforeUpdate() {
    const Input& in = Engine::current().input();
    const Vec2 p = in.position();
    GameObject* over = hover_.topmostAt(p, canvases());
    // The selectable above the widget can only change with the widget or the tree.
    if (over != hovered_.get() || !hovered_ || hoverTreeVersion_ != GameObject::treeVersion()) {
        hovered_ = over;
        hoveredSelectable_ = selectableFrom(over);
        hoverTreeVersion_ = GameObject::treeVersion();
    }
    // A release and a new press folded into one frame: the old press ends first. A press that
    // a key made is the key's to end.
    if (in.releasedThisFrame() && in.held() && !keyPress_) release(p);
    // A tap that goes down and up within one frame passes here and then the release below, so it
    // still clicks.
    if (in.pressedThisFrame()) press(p, hovered_.get(), false);
    if (in.releasedThisFrame() && !in.held()) {
        if (!keyPress_) release(p);
    } else if (!in.pressedThisFrame() && in.held() && !keyPress_) {
        if (Selectable* s = pressed_.get(); s && s->isActiveAndEnabled()) s->onPointerDrag(p);
    }
    focus_.update(*this, in);
}

void EventSystem::pressByKey(GameObject& target) {
    // Without a centre the press is placed at (0, 0); the point is stored so that the release
    // reports the same one.
    const std::optional<Vec2> at = FocusNavigator::centreOf(target);
    keyPressAt_ = at ? *at : Vec2(0.0f);
    press(keyPressAt_, &target, true);
}

void EventSystem::releaseByKey(bool over) {
    // A pointer press since then has cleared keyPress_, and the press in pressed_ is no longer the
    // key's to end.
    if (!keyPress_) return;
    Selectable* target = pressed_.get();
    pressed_.reset();
    if (target) target->onPointerRelease(keyPressAt_, over);
}

void EventSystem::press(Vec2 screen, GameObject* over, bool byKey) {
    // A press still open is ended as not over its widget, so it does not count as a click.
    if (Selectable* stale = pressed_.get()) {
        pressed_.reset();
        stale->onPointerRelease(screen, false);
    }
    if (keyPress_ && !byKey) focus_.forgetPress();
    keyPress_ = byKey;
    pressHandler_.reset();
    // Chosen before the handlers run, so what they change cannot redirect the press; it is checked
    // again below.
    const Ref<Selectable> selectable = selectableFrom(over);
    if (!byKey) focus_.pointerPressed(selectable.get());
    for (Ref<GameObject> o = over; o; o = o->parent()) {
        if (sendPress(*o)) {
            pressHandler_ = o;
            break;
        }
    }
    selected_ = selectable;
    Selectable* s = selectable.get();
    if (!s || !s->isActiveAndEnabled()) return;
    pressed_ = s;
    s->onPointerPress(screen);
}

void EventSystem::release(Vec2 screen) {
    Selectable* target = pressed_.get();
    pressed_.reset();
    if (!target) return;
    // Tested afresh rather than taken from hovered_, since handlers may have changed the widgets
    // this frame. Releasing over a child of the target counts, as the search climbs to it.
    const bool over = selectableFrom(topmostAt(screen)) == target;
    target->onPointerRelease(screen, over);
}

void EventSystem::sceneUnloading(Scene& scene) {
    hover_.clear();
    auto inScene = [&](const Component* c) { return c && c->gameObject().scene() == &scene; };
    std::erase_if(canvases_, [&](const Ref<Canvas>& r) { return !r || inScene(r.get()); });
    // The press is dropped without onPointerRelease(); a later release finds no target and does
    // nothing.
    if (inScene(pressed_.get())) pressed_.reset();
    if (inScene(selected_.get())) selected_.reset();
    if (inScene(hoveredSelectable_.get())) hoveredSelectable_.reset();
    if (GameObject* h = hovered_.get(); h && h->scene() == &scene) hovered_.reset();
    if (GameObject* h = pressHandler_.get(); h && h->scene() == &scene) pressHandler_.reset();
}

} // namespace platform
