/*
 * Sets the anchors, size and position of the active children again on enable and on each update,
 * so no stored layout can go stale when children come, go or are hidden. Children without a rect,
 * inactive ones and those awaiting destruction take no cell, and the rest close up.
 */
#include "scenes/menu/GridLayout.h"

#include "platform/core/GameObject.h"
#include "platform/ui/RectTransform.h"

using platform::Vec2;

void GridLayout::OnEnable() { layout(); }

void GridLayout::Update() { layout(); }

void GridLayout::layout() {
    // Zero or negative columns become one, which keeps the modulo and division below valid.
    const int perRow = columns > 0 ? columns : 1;
    // With the header's defaults the step is 100 and `left` is -0.5 * 300 + 50 = -100, so the
    // columns sit at -100, 0 and 100.
    const Vec2 step = cellSize + spacing;
    // The grid is centred across, and starts at the top edge.
    const float left = -0.5f * (static_cast<float>(perRow) * step.x - spacing.x) + 0.5f * cellSize.x;
    // Counts placed children rather than child indices, so skipped ones leave no hole; with 3
    // columns, slot 4 is column 1 of row 1.
    int slot = 0;
    for (std::size_t i = 0; i < gameObject().childCount(); ++i) {
        platform::GameObject* child = gameObject().child(i);
        auto* rect = child->getComponent<platform::RectTransform>();
        if (!rect || !child->activeSelf() || child->isDestroyPending()) continue;
        rect->anchorMin = rect->anchorMax = Vec2(0.5f, 1.0f);
        rect->pivot = Vec2(0.5f);
        rect->sizeDelta = cellSize;
        const int column = slot % perRow;
        const int row = slot / perRow;
        rect->anchoredPosition = Vec2(left + static_cast<float>(column) * step.x,
                                      -0.5f * cellSize.y - static_cast<float>(row) * step.y);
        ++slot;
    }
}
