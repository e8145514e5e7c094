#pragma once
// One tube: it scrolls left while a run is on and goes once it is far past the pet. Every new
// tube makes all tubes scroll, and the pet sink, a little faster.

#include "platform/core/Component.h"

class TubeScript : public platform::Component {
public:
    /// The scroll speed of every tube, units per second.
    static inline float speed = 5.0f;
    static constexpr float kStartSpeed = 5.0f;
    /// What each new tube adds to the scroll speed (and takes from the fall speed).
    static constexpr float kSpeedStep = 0.01f;
    /// Tubes left of this are removed.
    static constexpr float kRemoveX = -60.0f;

    void OnEnable() override;
    void Update() override;

private:
    bool counted_ = false;
};
