#pragma once
// The home scene.

namespace platform {
class Scene;
}

class MenuScene {
public:
    static void build(platform::Scene& scene);
};
