#pragma once
// The burst source: templates of the pieces a demon change bursts the pet into. Each is a
// hidden child with a light rigid body (so the burst's small push flings it far) and a
// timer that removes its copies after a few seconds.

class BreakBodyPartsScript;

namespace platform {
class Scene;
}

class BodyPieces {
public:
    /// How long a flying piece lasts, in seconds.
    static constexpr float kLifetime = 3.0f;

    static BreakBodyPartsScript& build(platform::Scene& scene);
};
