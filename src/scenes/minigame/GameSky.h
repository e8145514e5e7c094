#pragma once
// The mini-games' sky: an unlit gradient from a deep blue overhead to a pale one at the horizon.

#include "platform/math/Math.h"

#include <string>

namespace platform {
class Scene;
}

class GameSky {
public:
    /// Makes the gradient from `top` down to `bottom` the scene's sky.
    static void apply(platform::Scene& scene, std::string name, platform::Color top, platform::Color bottom);
};
