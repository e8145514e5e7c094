#pragma once
// The train game's track: the templates of a piece, an obstacle and a coin, and the station
// rail the train waits on before the first tap.

namespace platform {
class GameObject;
class Scene;
} // namespace platform

class TrackKit {
public:
    /// Length of a piece: more than the train covers in 1.5 s at the speeds a run reaches.
    static constexpr float kPieceLength = 34.0f;

    /// A piece: "End" (child 0) at its far end, "Body" (child 1) stretched along it.
    static platform::GameObject& piece(platform::Scene& scene);
    /// A spiked mine on a post that reaches back to the rail; tagged "Obstacle".
    static platform::GameObject& obstacle(platform::Scene& scene);
    /// A gold coin facing the camera; tagged "Score".
    static platform::GameObject& coin(platform::Scene& scene);
    /// The rail from far behind the start to where the first piece begins.
    static void station(platform::Scene& scene, float fromX, float toX);
};
