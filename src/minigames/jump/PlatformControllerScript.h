#pragma once
// Places the jump game's platforms, three at a time, each 6 above the last, as its children.

#include "platform/core/Component.h"

class PlatformControllerScript : public platform::Component {
public:
    // --- scene data -------------------------------------------------------------------
    /// The platform template.
    platform::GameObject* Platform = nullptr;

    // --- run state ----------------------------------------------------------------------
    /// Height of the last platform placed.
    float yPosition = -2.0f;
    /// x of the last platform placed.
    float XPosition = 0.0f;
    /// The first platforms have been placed.
    bool isInit = false;

    /// Above this many children no more platforms are placed.
    static constexpr std::size_t kMaxChildren = 14;
    /// Platforms placed per call, and the height between two of them.
    static constexpr int kPerTrack = 3;
    static constexpr float kSpacing = 6.0f;
    /// Platform x is a whole number in [kMinX, kMaxX).
    static constexpr int kMinX = -8;
    static constexpr int kMaxX = 8;

    void Update() override;
    /// Three platforms above the last one, unless more than kMaxChildren exist.
    void spawnTrack();
};
