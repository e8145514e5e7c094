/*
 * Each start and stop is logged first and then carried out by the silent device, so the log shows
 * the state the call met.
 */
#include "platform/audio/RecordingDevice.h"

#include "platform/audio/AudioSource.h"
#include "platform/core/Time.h"

namespace platform {

void RecordingDevice::start(AudioSource& source, double fromFrame) {
    // Read before the base call, which would itself make the state Playing; true here therefore
    // means a restart.
    log(AudioEvent::Kind::Play, source, state(source) == PlayState::Playing);
    SilentDevice::start(source, fromFrame);
}

void RecordingDevice::stop(AudioSource& source) {
    log(AudioEvent::Kind::Stop, source, state(source) == PlayState::Playing);
    SilentDevice::stop(source);
}

void RecordingDevice::log(AudioEvent::Kind kind, const AudioSource& source, bool wasPlaying) {
    AudioEvent e;
    e.kind = kind;
    // The name is copied, so the entry stays readable after the clip is gone.
    e.clip = source.clip() ? source.clip()->name() : std::string();
    e.loop = source.loop();
    e.volume = source.volume();
    e.pitch = source.pitch();
    e.time = Time::timeAsDouble();
    e.wasPlaying = wasPlaying;
    events_.push_back(std::move(e));
}

} // namespace platform
