/*
 * Moves a keyboard focus over pressable widgets and turns keys into presses on the event system.
 * update() drops a focus whose widget stopped being interactable, offers new keys to move(),
 * pressShortcut() and pressFocused(), then ends the running press when its key goes up. pressKey_
 * ties these together: while it is non-empty no second press starts, and clearing it ends or
 * forgets the press. Candidates must pass a hit test at their centre, so a widget covered there is
 * neither visited nor pressed.
 */
#include "platform/ui/FocusNavigator.h"

#include "platform/core/GameObject.h"
#include "platform/input/Input.h"
#include "platform/input/Screen.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/EventSystemHover.h"
#include "platform/ui/KeyShortcut.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/WidgetWalker.h"

#include <algorithm>

namespace platform {

namespace {

struct Spot {
    Selectable* widget;
    Vec2 centre;
    float height;
};

bool onScreen(Vec2 p) {
    return p.x >= 0.0f && p.y >= 0.0f && p.x <= static_cast<float>(Screen::width()) &&
           p.y <= static_cast<float>(Screen::height());
}

// Climbs from the hit object, so a label on top of a button still counts as the button. The
// uncached walk leaves the pointer's remembered hover answer alone.
bool hitLandsIn(const GameObject& object, Vec2 screen, const std::vector<Canvas*>& canvases) {
    for (const GameObject* o = EventSystemHover::walk(screen, canvases); o; o = o->parent())
        if (o == &object) return true;
    return false;
}

// Rows from top to bottom: a widget whose centre lies within half a height of the row's first
// one shares its row; each row reads left to right.
std::vector<Selectable*> readingOrder(std::vector<Spot> places) {
    std::stable_sort(places.begin(), places.end(),
                     [](const Spot& a, const Spot& b) { return a.centre.y > b.centre.y; });
    std::vector<Selectable*> out;
    std::size_t rowStart = 0;
    while (rowStart < places.size()) {
        const Spot& first = places[rowStart];
        std::size_t rowEnd = rowStart + 1;
        while (rowEnd < places.size()) {
            const Spot& p = places[rowEnd];
            // The smaller of both heights decides: centres at 300 and 285 with heights 40 and 20
            // give a tolerance of 10, so the gap of 15 starts a new row.
            const float tolerance = 0.5f * std::min(first.height, p.height);
            if (first.centre.y - p.centre.y > tolerance) break;
            ++rowEnd;
        }
        std::stable_sort(places.begin() + static_cast<long>(rowStart),
                         places.begin() + static_cast<long>(rowEnd),
                         [](const Spot& a, const Spot& b) { return a.centre.x < b.centre.x; });
        for (std::size_t i = rowStart; i < rowEnd; ++i)
            out.push_back(places[i].widget);
        rowStart = rowEnd;
    }
    return out;
}

bool isPressKey(const std::string& key) { return key == "return" || key == "space"; }

} // namespace

void FocusNavigator::focus(Selectable* widget) {
    focused_ = widget;
    ringShown_ = widget != nullptr;
}

std::optional<Vec2> FocusNavigator::centreOf(const GameObject& object) {
    const RectTransform* rect = object.getComponent<RectTransform>();
    if (!rect) return std::nullopt;
    return rect->screenRect().centre();
}

bool FocusNavigator::reachable(const GameObject& object, const std::vector<Canvas*>& canvases) {
    if (!object.activeInHierarchy()) return false;
    const std::optional<Vec2> centre = centreOf(object);
    return centre && onScreen(*centre) && hitLandsIn(object, *centre, canvases);
}

std::vector<Selectable*> FocusNavigator::order(const std::vector<Canvas*>& canvases) {
    std::vector<Spot> places;
    for (const Canvas* canvas : canvases) {
        const Letterbox box = canvas->letterbox();
        WidgetWalker::walk(*canvas, [&](const WidgetVisit& visit) {
            if (!visit.interactable || visit.alpha <= 0.0f || visit.canvasRect.size.x <= 0.0f ||
                visit.canvasRect.size.y <= 0.0f)
                return;
            // At most one entry per object: the first Selectable that qualifies decides, even when
            // its centre turns out to be covered.
            for (Selectable* s : visit.object.getComponents<Selectable>()) {
                if (!s->takesFocus() || !s->isInteractable()) continue;
                const Rect screen = box.toScreen(visit.canvasRect);
                const Vec2 centre = screen.centre();
                if (onScreen(centre) && hitLandsIn(visit.object, centre, canvases))
                    places.push_back({s, centre, screen.size.y});
                break;
            }
        });
    }
    return readingOrder(std::move(places));
}

// A press elsewhere keeps the old focus, so the next Tab goes on from there.
void FocusNavigator::pointerPressed(Selectable* widget) {
    ringShown_ = false;
    if (widget && widget->takesFocus()) focused_ = widget;
}

void FocusNavigator::move(int step, const std::vector<Canvas*>& canvases) {
    const std::vector<Selectable*> widgets = order(canvases);
    if (widgets.empty()) {
        focused_.reset();
        return;
    }
    const auto n = static_cast<long>(widgets.size());
    const auto at = std::find(widgets.begin(), widgets.end(), focused_.get());
    // Without a current focus in the list, forward starts at the first widget and backward at the
    // last. Otherwise the index wraps: with 4 widgets, from 0 by -1 gives (0 - 1 + 4) % 4 = 3;
    // adding n keeps the left side of % from going negative.
    long index = step > 0 ? 0 : n - 1;
    if (at != widgets.end()) index = ((at - widgets.begin()) + step % n + n) % n;
    focus(widgets[static_cast<std::size_t>(index)]);
}

bool FocusNavigator::pressShortcut(EventSystem& events, const std::string& key,
                                   const std::vector<Canvas*>& canvases) {
    GameObject* target = nullptr;
    for (const Canvas* canvas : canvases) {
        WidgetWalker::walk(*canvas, [&](const WidgetVisit& visit) {
            for (const KeyShortcut* shortcut : visit.object.getComponents<KeyShortcut>())
                if (shortcut->isActiveAndEnabled() && shortcut->answers(key) &&
                    reachable(visit.object, canvases))
                    target = &visit.object; // the last one met is drawn on top
        });
    }
    if (!target) return false;
    // Set before the call, so keyPressHeld() is already true while the event system handles the
    // press.
    pressKey_ = key;
    pressed_ = target;
    events.pressByKey(*target);
    return true;
}

void FocusNavigator::pressFocused(EventSystem& events, const std::string& key,
                                  const std::vector<Canvas*>& canvases) {
    Selectable* widget = focused_.get();
    // After a pointer press the ring is hidden, and Enter or Space do nothing here until the focus
    // is moved or set again.
    if (!widget || !ringShown_ || !reachable(widget->gameObject(), canvases)) return;
    pressKey_ = key;
    pressed_ = &widget->gameObject();
    events.pressByKey(widget->gameObject());
}

void FocusNavigator::update(EventSystem& events, const Input& input) {
    releasedThisFrame_ = false;
    if (const Selectable* widget = focused_.get(); widget && !widget->isInteractable()) focused_.reset();
    // A running press keeps the update going without new keys, since its release still has to be
    // noticed.
    if (input.keysDown().empty() && pressKey_.empty()) return;
    const std::vector<Canvas*> canvases = events.canvases();
    for (const std::string& key : input.keysDown()) {
        if (key == "tab") {
            move(input.keyHeld("shift") ? -1 : 1, canvases);
            continue;
        }
        if (!pressKey_.empty()) continue; // one key press at a time
        // Shortcuts come first, so one bound to Enter or an arrow wins over pressing or moving the
        // focus.
        if (pressShortcut(events, key, canvases)) continue;
        if (isPressKey(key)) {
            pressFocused(events, key, canvases);
        } else if (key == "up" || key == "left") {
            move(-1, canvases);
        } else if (key == "down" || key == "right") {
            move(1, canvases);
        }
    }
    // Checked after the new keys, so a key reported down and up in the same frame is pressed and
    // then released.
    if (!pressKey_.empty() && input.keyWentUp(pressKey_)) {
        const GameObject* target = pressed_.get();
        // A target that is gone or covered by now counts as not over, but the release is still
        // sent.
        const bool over = target && reachable(*target, canvases);
        // The state is settled first, so code run by the release sees no key held.
        pressKey_.clear();
        pressed_.reset();
        releasedThisFrame_ = true;
        events.releaseByKey(over);
    }
}

} // namespace platform
