#pragma once
// The press handler on the kitchen's food picture: picks up the current food, except while
// the pet changes form; a key's press feeds it to the head at once.

#include "platform/core/Component.h"

class FoodItemScript : public platform::Component {
public:
    /// Presses on the picture do nothing meanwhile.
    [[nodiscard]] static bool ignoresPresses();

    void OnPointerDown() override;
};
