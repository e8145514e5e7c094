#pragma once
// A subsystem that the engine calls at fixed stages of every frame (audio, physics, the widgets'
// event system, animation, rendering). Input is not one: the desktop window pumps its events
// before each step, and the engine folds them into the input snapshot after stage 1.

namespace platform {

class Scene;

class EngineModule {
public:
    virtual ~EngineModule() = default;
    /// Stage 1, before the input snapshot: take in what arrived from outside since the last
    /// frame (the microphone's recordings).
    virtual void pollEvents() {}
    /// Stage 3: physics for the frame's clamped duration.
    virtual void physics(float /*dt*/) {}
    /// After Start, before Update: pointer events for the widgets.
    virtual void beforeUpdate() {}
    /// Stage 7: animators advance and fire their events.
    virtual void animate(float /*dt*/) {}
    /// Stage 10: draw the frame.
    virtual void render() {}
    /// Just before a scene's objects are torn down.
    virtual void sceneUnloading(Scene& /*scene*/) {}
};

} // namespace platform
