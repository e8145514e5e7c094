#pragma once
// Shows a panel's content only while the panel stands at its open size, so that text is not
// laid out again at every in-between size while the panel grows or shrinks.

#include "platform/core/Component.h"
#include "platform/math/Math.h"

namespace platform {
class GameObject;
}

class RevealWhenOpen : public platform::Component {
public:
    /// The panel's size when fully open (its RectTransform's sizeDelta).
    platform::Vec2 openSize{0.0f};
    /// Shown at the open size, hidden otherwise; a child of the panel.
    platform::GameObject* content = nullptr;

    void LateUpdate() override;
};
