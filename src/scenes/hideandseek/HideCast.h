#pragma once
// Who plays hide and seek: the player's pet with its view cone, six bots with their footprints
// and caught marks, the computer seeker (a big demon dog with its own cone) and the coins.

class PlayerScript;
class SeekerScript;

namespace platform {
class Scene;
}

class HideCast {
public:
    /// Where the pet and the seeker start.
    static constexpr float kPetStartZ = -18.0f;
    /// Height of a dog's body centre; its feet are on the floor.
    static constexpr float kBodyHeight = 0.5f;
    /// Size of the dog models at scale 1 (about 0.9 tall).
    static constexpr float kDogScale = 0.2f;
    static constexpr int kCoinCount = 10;

    struct Cast {
        PlayerScript* player = nullptr;
        SeekerScript* seeker = nullptr;
    };

    /// Everything in scene order: the pet first, then the bots, the seeker and the coins.
    static Cast build(platform::Scene& scene);
};
