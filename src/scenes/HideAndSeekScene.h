#pragma once
// The hide-and-seek scene: a walled yard seen from above, the pet, six bots, the computer
// seeker, coins, and the match controller with its widgets.

namespace platform {
class Scene;
}

class HideAndSeekScene {
public:
    static void build(platform::Scene& scene);
};
