#pragma once
// The hide-and-seek widgets beyond the frame's: the two role buttons, the match timer bar with
// the seconds left, the countdown digits, the caught counter's caption and the joystick.

class HideAndSeekController;
class PlayerScript;

namespace platform {
class Scene;
}

class HideHud {
public:
    /// Builds the frame's panels and these widgets and wires both to the controller and the pet.
    static void build(platform::Scene& scene, HideAndSeekController& controller, PlayerScript& player);
};
