#pragma once
// The train: a little steam engine with spinning wheels and the pet (in its current skin) in
// the cab, built as the train's first child so that a flip turns all of it. Its wheels touch
// the rails in both poses: the model's pivot lies one unit beyond the wheels.

class TrainScript;
class TrainTriggerScript;

namespace platform {
class GameObject;
class Scene;
} // namespace platform

class TrainModel {
public:
    /// The model with its contact volume (which carries the TrainTriggerScript) under `train`.
    static TrainTriggerScript& build(platform::Scene& scene, platform::GameObject& train);
};
