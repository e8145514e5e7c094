#pragma once
// Lets the focus reach a widget that is no button but answers presses with handlers of its own
// (a picture that is picked up, say): Enter, Space or a gamepad's A then press it as the pointer does.

#include "platform/ui/Selectable.h"

namespace platform {

class Focusable : public Selectable {
public:
    [[nodiscard]] bool takesFocus() const override { return true; }
};

} // namespace platform
