#pragma once
// The camera rig of the train game: it follows its own copy of the track's waypoints at the
// train's speed, without turning, while the run goes on.

#include "platform/core/Component.h"

class TrackController;

class TrainCameraScript : public platform::Component {
public:
    /// The rig's target in TrackController::CameraDestination.
    static inline int destinationIndex = 0;

    /// The track builder (named like its class, as the scene object is).
    ::TrackController* TrackController = nullptr;

    void Update() override;
};
