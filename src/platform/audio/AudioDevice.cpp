#include "platform/audio/AudioDevice.h"

#include "platform/audio/SilentDevice.h"

namespace platform {

AudioDevice& AudioDevice::current() {
    if (!current_) current_ = std::make_unique<SilentDevice>();
    return *current_;
}

AudioDevice& AudioDevice::install(std::unique_ptr<AudioDevice> device) {
    // The old device goes first, so that two OpenAL contexts never overlap.
    current_.reset();
    current_ = device ? std::move(device) : std::make_unique<SilentDevice>();
    return *current_;
}

} // namespace platform
