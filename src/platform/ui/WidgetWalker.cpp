/*
 * Walks a canvas's objects depth first, handing down by value the frame that children are laid out
 * in and the combined CanvasGroup state. Both public walks share visitTree: walk wraps its visitor
 * in one that returns true, so the recursion ends early only for walkUntil, where a false unwinds
 * through every level.
 */
#include "platform/ui/WidgetWalker.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"

namespace platform {

namespace {

struct GroupState {
    float alpha = 1.0f;
    bool blocksRaycasts = true;
    bool interactable = true;
};

// False once `visit` has asked to stop.
bool visitTree(GameObject& object, const RectFrame& parentFrame, GroupState group, bool isRoot,
               const std::function<bool(const WidgetVisit&)>& visit) {
    if (!object.activeSelf()) return true;
    // The root carries the walked canvas itself; without the isRoot exemption the walk would end
    // before its first widget.
    if (!isRoot && object.getComponent<Canvas>()) return true;
    for (const CanvasGroup* g : object.getComponents<CanvasGroup>()) {
        if (!g->enabled()) continue;
        // Multiplies into this call's own copy, so siblings are unaffected: 0.5 here under a
        // parent's 0.5 gives 0.25.
        group.alpha *= g->alpha;
        group.blocksRaycasts = group.blocksRaycasts && g->blocksRaycasts;
        group.interactable = group.interactable && g->interactable;
    }
    RectFrame frame = parentFrame;
    if (RectTransform* rect = object.getComponent<RectTransform>()) {
        frame = rect->frameIn(parentFrame);
        if (!visit(WidgetVisit{object, *rect, frame, frame.canvasRect(), group.alpha, group.blocksRaycasts,
                               group.interactable}))
            return false;
    }
    for (std::size_t i = 0; i < object.childCount(); ++i)
        if (!visitTree(*object.child(i), frame, group, false, visit)) return false;
    return true;
}

} // namespace

void WidgetWalker::walk(const Canvas& canvas, const Visitor& visit) {
    walkUntil(canvas, [&visit](const WidgetVisit& v) {
        visit(v);
        return true;
    });
}

void WidgetWalker::walkUntil(const Canvas& canvas, const std::function<bool(const WidgetVisit&)>& visit) {
    visitTree(canvas.gameObject(), canvas.frame(), GroupState{}, true, visit);
}

} // namespace platform
