/*
 * Finds the topmost object under a screen point by walking the canvases depth first, and keeps the
 * answer for as long as what it was built from stays the same. topmostAt() first asks
 * stillValid(); on a mismatch it empties the watch lists and runs a Walk that refills them while
 * searching. walk() runs the same search with a null record, so nothing is remembered. The watches
 * hold raw pointers into components, so the tree version is compared before they are followed.
 */
#include "platform/ui/EventSystemHover.h"

#include "platform/core/GameObject.h"
#include "platform/input/Input.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"

namespace platform {

bool EventSystemHover::RectWatch::unchanged() const {
    // The transform's version covers its scale, which the layout uses too; a version change for
    // another reason just costs one more walk.
    return rect->anchorMin == anchorMin && rect->anchorMax == anchorMax && rect->pivot == pivot &&
           rect->anchoredPosition == anchoredPosition && rect->sizeDelta == sizeDelta &&
           rect->transform().version() == transformVersion;
}

// One pass over a canvas in draw order (parents before children, later siblings on top), with
// the same rules as the widget walker: inactive subtrees and nested canvases are skipped, a
// CanvasGroup that lets the pointer through does so for its whole subtree.
class EventSystemHover::Walk {
public:
    explicit Walk(EventSystemHover* record) : record_(record) {}

    void canvas(const Canvas& canvas, Vec2 screen) {
        point_ = canvas.screenToCanvas(screen);
        visit(canvas.gameObject(), canvas.frame(), true, true);
    }
    [[nodiscard]] GameObject* hit() const { return hit_; }

private:
    // Keeps the flag's address beside its value, so the argument must be a component's own field;
    // a temporary would leave a dangling pointer.
    void watch(const bool& flag) {
        if (record_) record_->flags_.push_back({&flag, flag});
    }

    // `blocks` is a copy per call, so a group that lets the pointer through affects its own
    // subtree and not later siblings.
    void visit(GameObject& object, const RectFrame& parentFrame, bool blocks, bool isRoot) {
        if (!object.activeSelf()) return;
        RectTransform* rect = nullptr;
        if (!readComponents(object, isRoot, blocks, rect)) return;
        // An object without a rect hands its parent's frame on to its children.
        RectFrame frame = parentFrame;
        if (rect) {
            frame = rect->frameIn(parentFrame);
            // Recorded even when the point misses it: a later move could bring it or its children
            // under the pointer.
            watchRect(*rect);
            if (blocks && frame.canvasRect().contains(point_)) hitTest(object);
        }
        for (std::size_t i = 0; i < object.childCount(); ++i)
            visit(*object.child(i), frame, blocks, false);
    }

    // The object's first rect and whether its groups still let it block; false for a nested
    // canvas, which is walked on its own.
    bool readComponents(GameObject& object, bool isRoot, bool& blocks, RectTransform*& rect) {
        // The loop runs to the end before the hit test, so a group listed after the graphic still
        // counts.
        for (const auto& c : object.components()) {
            if (!c->isAlive()) continue;
            if (!isRoot && dynamic_cast<const Canvas*>(c.get())) return false;
            if (auto* g = dynamic_cast<const CanvasGroup*>(c.get()); g && g->enabled()) {
                watch(g->blocksRaycasts);
                blocks = blocks && g->blocksRaycasts;
            }
            if (!rect) rect = dynamic_cast<RectTransform*>(c.get());
        }
        return true;
    }

    void watchRect(RectTransform& rect) {
        if (!record_) return;
        record_->rects_.push_back({&rect, rect.anchorMin, rect.anchorMax, rect.pivot, rect.anchoredPosition,
                                   rect.sizeDelta, rect.transform().version()});
    }

    // The pointer is over the object: it is the topmost so far when one of its graphics takes rays.
    void hitTest(GameObject& object) {
        for (const auto& c : object.components()) {
            const auto* g = dynamic_cast<const Graphic*>(c.get());
            if (!g || !c->isAlive()) continue;
            // Watching stops at the first graphic that takes the hit; later ones cannot change the
            // answer while that one holds.
            watch(g->raycastTarget);
            if (g->raycastTarget && g->isActiveAndEnabled()) {
                hit_ = &object;
                return;
            }
        }
    }

    EventSystemHover* record_;
    Vec2 point_{0.0f};
    GameObject* hit_ = nullptr;
};

GameObject* EventSystemHover::walk(Vec2 screen, const std::vector<Canvas*>& canvases) {
    Walk w(nullptr);
    // One Walk serves all canvases, so a hit in a later canvas replaces an earlier one and a miss
    // leaves it standing.
    for (const Canvas* canvas : canvases)
        w.canvas(*canvas, screen);
    return w.hit();
}

bool EventSystemHover::stillValid(Vec2 screen, const std::vector<Canvas*>& canvases) const {
    if (!valid_ || screen != screen_ || treeVersion_ != GameObject::treeVersion()) return false;
    if (screenWidth_ != Screen::width() || screenHeight_ != Screen::height()) return false;
    if (canvases.size() != canvases_.size()) return false;
    for (std::size_t i = 0; i < canvases.size(); ++i)
        if (canvases[i] != canvases_[i].canvas ||
            canvases[i]->referenceResolution != canvases_[i].referenceResolution)
            return false;
    for (const RectWatch& r : rects_)
        if (!r.unchanged()) return false;
    for (const FlagWatch& f : flags_)
        if (*f.flag != f.value) return false;
    return true;
}

GameObject* EventSystemHover::topmostAt(Vec2 screen, const std::vector<Canvas*>& canvases) {
    // A remembered miss counts too: valid_ is separate from hit_, so null comes back without a
    // walk.
    if (stillValid(screen, canvases)) return hit_.get();
    rects_.clear();
    flags_.clear();
    canvases_.clear();
    Walk w(this);
    for (const Canvas* canvas : canvases) {
        canvases_.push_back({canvas, canvas->referenceResolution});
        w.canvas(*canvas, screen);
    }
    hit_ = w.hit();
    screen_ = screen;
    screenWidth_ = Screen::width();
    screenHeight_ = Screen::height();
    treeVersion_ = GameObject::treeVersion();
    valid_ = true;
    return hit_.get();
}

} // namespace platform
