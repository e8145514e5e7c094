#pragma once
// Spawns the tubes from the first tap on: one after every wait of 0.2 times the scroll speed,
// each half a unit further right than the one before, at a random height.

#include "platform/core/Component.h"

class TubeControllerScript : public platform::Component {
public:
    // --- scene data -------------------------------------------------------------------
    /// The template every tube is copied from.
    platform::GameObject* Tube = nullptr;

    // --- set by code ----------------------------------------------------------------
    /// The spawn chain has been started.
    bool isInit = false;
    /// Where the next tube goes.
    float lastX = 15.5f;
    /// Tubes made so far (their names are Tube0, Tube1, ...).
    int spawned = 0;

    void Update() override;
    /// The spawn chain: wait, place a tube, and go on while the run lasts.
    platform::Routine spawnTrack();
};
