#pragma once
// Sends a cloud off every two seconds for as long as the scene runs, whatever the run does.

#include "platform/core/Component.h"

class CloudGeneratorScript : public platform::Component {
public:
    // --- scene data -------------------------------------------------------------------
    /// The two cloud templates.
    platform::GameObject* Cloud = nullptr;
    platform::GameObject* Cloud1 = nullptr;

    /// Seconds between clouds.
    static constexpr float kInterval = 2.0f;

    void OnEnable() override;
    /// The cloud chain: one cloud, a wait, the next.
    platform::Routine createCloud();

private:
    bool started_ = false;
};
