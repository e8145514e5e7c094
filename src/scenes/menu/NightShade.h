#pragma once
// Dims the home scene's lights and ambient light while its object is shown, and gives them
// back when it is hidden: on the bedroom's night sky, it turns the lit room into a dark one.

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/math/Math.h"

#include <vector>

namespace platform {
class Light;
}

class NightShade : public platform::Component {
public:
    /// The lights that dim, with the share of their intensity they keep.
    std::vector<platform::Ref<platform::Light>> lights;
    float keep = 0.22f;
    /// The ambient light while dark.
    platform::Color nightAmbient{0.08f, 0.09f, 0.18f, 1.0f};

    void OnEnable() override;
    void OnDisable() override;

private:
    std::vector<float> dayIntensity_;
    platform::Color dayAmbient_{0.4f, 0.4f, 0.4f, 1.0f};
    bool dark_ = false;
};
