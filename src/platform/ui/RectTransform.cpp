/*
 * Turns anchors, pivot and offsets into a frame in canvas units. frame() asks the nearest laid-out
 * ancestor for its frame, which asks the next, so each call recomputes the chain and nothing is
 * cached. A caller that already holds the parent's frame can pass it to frameIn and skip that
 * climb.
 */
#include "platform/ui/RectTransform.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Canvas.h"

namespace platform {

namespace {

RectFrame defaultCanvasFrame() {
    return {Vec2(0.0f), Vec2(1.0f),
            Rect{Vec2(0.0f), Vec2(Canvas::kReferenceWidth, Canvas::kReferenceHeight)}};
}

} // namespace

RectFrame RectTransform::frameIn(const RectFrame& parent) const {
    // A canvas's own rect is driven by its reference resolution.
    if (const Canvas* own = getComponent<Canvas>()) return own->frame();
    const Rect& p = parent.local;
    const Vec2 anchorLow = p.min + anchorMin * p.size;
    const Vec2 anchorHigh = p.min + anchorMax * p.size;
    const Vec2 size = (anchorHigh - anchorLow) + sizeDelta;
    // Still in the parent's local units: in a parent spanning -200 to 200, anchors at 0.5 give 0,
    // and an anchoredPosition of 30 puts the pivot at 30.
    const Vec2 pivotInParent = anchorLow + (anchorHigh - anchorLow) * pivot + anchoredPosition;
    const Vec3& scale = transform().localScale();
    RectFrame f;
    f.origin = parent.origin + pivotInParent * parent.scale;
    f.scale = parent.scale * Vec2(scale.x, scale.y);
    // Local coordinates start at the pivot, so scaling leaves it in place; size 100 with pivot 0.5
    // spans -50 to 50.
    f.local = Rect{-pivot * size, size};
    return f;
}

RectFrame RectTransform::parentFrame() const {
    for (const GameObject* o = gameObject().parent(); o; o = o->parent()) {
        if (const Canvas* c = o->getComponent<Canvas>()) return c->frame();
        if (const RectTransform* r = o->getComponent<RectTransform>()) return r->frame();
    }
    return defaultCanvasFrame();
}

RectFrame RectTransform::frame() const { return frameIn(parentFrame()); }

Rect RectTransform::screenRect() const {
    const Canvas* c = canvas();
    const Letterbox box = c ? c->letterbox() : Canvas::defaultLetterbox();
    return box.toScreen(worldRect());
}

void RectTransform::setSize(Vec2 size) {
    const Vec2 parentSize = parentFrame().local.size;
    // Reverses the size sum in frameIn: for 300 in a parent 400 wide with anchors 0 and 1 it
    // stores -100. With anchors apart, a later change of the parent's size still changes this
    // rect.
    sizeDelta = size - (anchorMax - anchorMin) * parentSize;
}

void RectTransform::fillParent() {
    anchorMin = Vec2(0.0f);
    anchorMax = Vec2(1.0f);
    anchoredPosition = Vec2(0.0f);
    sizeDelta = Vec2(0.0f);
}

Canvas* RectTransform::canvas() const {
    for (const GameObject* o = &gameObject(); o; o = o->parent())
        if (Canvas* c = o->getComponent<Canvas>()) return c;
    return nullptr;
}

} // namespace platform
