#pragma once
// The first scene: the three process-wide components, then the loading screen.

namespace platform {
class Scene;
}

class LoadingScene {
public:
    static void build(platform::Scene& scene);
    /// The ad manager's failure panel, kept with the manager across scenes.
    static void buildAdManager(platform::Scene& scene);
};
