#pragma once
// Walks a canvas's widgets in draw order (a parent before its children, earlier siblings first,
// so later ones lie on top). Inactive subtrees and nested canvases (walked on their own) are
// skipped; objects without a RectTransform are passed through and lay nothing out.

#include "platform/ui/Rect.h"

#include <functional>

namespace platform {

class Canvas;
class GameObject;
class RectTransform;

/// One widget met by the walk.
struct WidgetVisit {
    GameObject& object;
    RectTransform& rect;
    /// Its frame and its rect in canvas units.
    RectFrame frame;
    Rect canvasRect;
    /// The product of the CanvasGroup alphas on it and above it.
    float alpha = 1.0f;
    /// False when a CanvasGroup on it or above lets the pointer through.
    bool blocksRaycasts = true;
    /// False when a CanvasGroup on it or above makes it non-interactable.
    bool interactable = true;
};

class WidgetWalker {
public:
    using Visitor = std::function<void(const WidgetVisit&)>;
    /// Calls `visit` for every active widget of the canvas, in draw order.
    static void walk(const Canvas& canvas, const Visitor& visit);
    /// The same, until `visit` returns false.
    static void walkUntil(const Canvas& canvas, const std::function<bool(const WidgetVisit&)>& visit);
};

} // namespace platform
