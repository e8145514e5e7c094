#pragma once
// The audio stage of the frame: at stage 1 (pollEvents) the microphone recordings take in
// what was captured since the last frame, then the current device uploads clips whose data
// changed while they sound.

#include "platform/core/EngineModule.h"

namespace platform {

class Engine;

class AudioModule : public EngineModule {
public:
    /// The engine's audio module, added the first time it is asked for.
    static AudioModule& of(Engine& engine);

    void pollEvents() override;
};

} // namespace platform
