/*
 * Runs the microphone before the device each frame, so that samples a recording has just written
 * are in place when the device looks for changed clips.
 */
#include "platform/audio/AudioModule.h"

#include "platform/audio/AudioDevice.h"
#include "platform/audio/Microphone.h"
#include "platform/core/Engine.h"

namespace platform {

AudioModule& AudioModule::of(Engine& engine) {
    if (AudioModule* existing = engine.module<AudioModule>()) return *existing;
    return static_cast<AudioModule&>(engine.addModule(std::make_unique<AudioModule>()));
}

void AudioModule::pollEvents() {
    Microphone::update();
    AudioDevice::current().pump();
}

} // namespace platform
