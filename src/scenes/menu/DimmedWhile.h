#pragma once
// Fades a widget and everything on it while a press on it does nothing, so that it looks out
// of use rather than ignoring the finger. The fade is a CanvasGroup on the same object.

#include "platform/core/Component.h"

#include <functional>

class DimmedWhile : public platform::Component {
public:
    /// True while the widget does nothing.
    std::function<bool()> unusable;
    /// The alpha it keeps meanwhile.
    float dimmedAlpha = 0.5f;

    /// Adds the component and its CanvasGroup to `widget`.
    static DimmedWhile& add(platform::GameObject& widget, std::function<bool()> unusable);

    void OnEnable() override;
    void LateUpdate() override;
};
