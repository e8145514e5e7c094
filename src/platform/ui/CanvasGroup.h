#pragma once
// Settings that apply to a whole widget subtree: fade, interactability and pointer blocking.

#include "platform/core/Component.h"

namespace platform {

class CanvasGroup : public Component {
public:
    /// Multiplies the alpha of every graphic below (the renderer applies it).
    float alpha = 1.0f;
    /// False makes every button, slider and joystick below non-interactable.
    bool interactable = true;
    /// False lets the pointer pass through every graphic below.
    bool blocksRaycasts = true;
};

} // namespace platform
