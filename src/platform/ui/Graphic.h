#pragma once
// The base of every drawn widget: a colour and whether it takes the pointer.

#include "platform/core/Component.h"
#include "platform/math/Math.h"

namespace platform {

class RectTransform;

class Graphic : public Component {
public:
    /// Tint (RGBA); the alpha does not affect hit testing.
    Color color{1.0f};
    /// True: the widget takes presses over its rect and hides what lies below.
    bool raycastTarget = true;

    /// The rect this graphic fills; nullptr when the object has none (then it is neither drawn nor hit).
    [[nodiscard]] RectTransform* rectTransform() const;
};

} // namespace platform
