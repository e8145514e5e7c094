#pragma once
// The press handler on the kitchen's food picture: picks up the current food, except while
// the pet changes form.

#include "platform/core/Component.h"

class FoodItemScript : public platform::Component {
public:
    /// Presses on the picture do nothing meanwhile.
    [[nodiscard]] static bool ignoresPresses();

    void OnPointerDown() override;
};
