#pragma once
// Lays the children of a widget out in rows of equal cells, left to right and top down, when
// shown and each frame: rows spawned at run time find their place without knowing the layout.

#include "platform/core/Component.h"
#include "platform/math/Math.h"

class GridLayout : public platform::Component {
public:
    /// Cells per row.
    int columns = 3;
    /// The size of one cell and the gap between cells, in the parent's units.
    platform::Vec2 cellSize{100.0f};
    platform::Vec2 spacing{0.0f};

    void OnEnable() override;
    void Update() override;

    /// Places the children now.
    void layout();
};
