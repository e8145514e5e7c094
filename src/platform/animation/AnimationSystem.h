#pragma once
// The engine's animation stage: advances every enabled animator once per frame.

#include "platform/core/EngineModule.h"
#include "platform/core/Ref.h"

#include <cstddef>
#include <vector>

namespace platform {

class Animator;
class Engine;

class AnimationSystem : public EngineModule, public Trackable {
public:
    /// The animation stage of an engine, added the first time it is asked for.
    [[nodiscard]] static AnimationSystem& of(Engine& engine);

    /// Starts advancing an animator each frame (once, however often it is added).
    void add(Animator& animator);
    /// Stops advancing it; safe while the stage runs.
    void remove(const Animator& animator);
    /// The animators advanced each frame, in the order they were added.
    [[nodiscard]] std::vector<Animator*> animators() const;
    /// Number of animators advanced each frame.
    [[nodiscard]] std::size_t animatorCount() const { return animators().size(); }

    /// Stage 7: every animator advances; their events fire.
    void animate(float dt) override;

private:
    std::vector<Ref<Animator>> animators_;
    bool animating_ = false; // removals only blank their entry while the stage walks the list
};

} // namespace platform
