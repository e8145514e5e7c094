/*
 * Holds a source's settings and leaves the playback itself to the current AudioDevice. While the
 * device has the source playing or paused, the device's position counts; while it is stopped,
 * startFrame_ holds the frame where the next play begins. The loop, volume and pitch setters store
 * first and then notify, because the device reads the values back from the source.
 */
#include "platform/audio/AudioSource.h"

#include "platform/audio/AudioModule.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"

#include <algorithm>
#include <cmath>

namespace platform {

AudioSource::AudioSource(const AudioSource& other)
    : Component(other), playOnAwake(other.playOnAwake), spatialBlend(other.spatialBlend), clip_(other.clip_),
      loop_(other.loop_), volume_(other.volume_), pitch_(other.pitch_) {}

AudioSource::~AudioSource() {
    // Asked first, because current() would otherwise create a device just to release a source from
    // it.
    if (AudioDevice::hasCurrent()) AudioDevice::current().release(*this);
}

void AudioSource::setClip(std::shared_ptr<AudioClip> clip) {
    if (clip == clip_) return;
    // Stopped before clip_ changes, while the device can still read the old clip from the source.
    if (isStarted()) AudioDevice::current().stop(*this);
    clip_ = std::move(clip);
    startFrame_ = 0.0;
}

void AudioSource::setLoop(bool loop) {
    loop_ = loop;
    if (isStarted()) AudioDevice::current().update(*this);
}

void AudioSource::setVolume(float volume) {
    // std::clamp lets NaN through, so it is replaced first.
    volume_ = std::isnan(volume) ? 0.0f : std::clamp(volume, 0.0f, 1.0f);
    if (isStarted()) AudioDevice::current().update(*this);
}

void AudioSource::setPitch(float pitch) {
    pitch_ = std::isnan(pitch) ? 1.0f : std::clamp(pitch, 0.0f, kMaxPitch);
    if (isStarted()) AudioDevice::current().update(*this);
}

bool AudioSource::canPlay() const {
    return clip_ && enabled() && isAlive() && !gameObject().isTemplate() && gameObject().activeInHierarchy();
}

bool AudioSource::isStarted() const {
    return AudioDevice::hasCurrent() && AudioDevice::current().state(*this) != PlayState::Stopped;
}

void AudioSource::play() {
    if (!canPlay()) return;
    // A playing or paused source restarts at 0; a stopped one uses the stored frame, which counts
    // for one play only.
    const double from = isStarted() ? 0.0 : startFrame_;
    startFrame_ = 0.0;
    AudioDevice::current().start(*this, from);
}

void AudioSource::stop() {
    startFrame_ = 0.0;
    AudioDevice::current().stop(*this);
}

void AudioSource::pause() {
    if (AudioDevice::current().state(*this) == PlayState::Playing) AudioDevice::current().pause(*this);
}

void AudioSource::unPause() {
    if (AudioDevice::current().state(*this) == PlayState::Paused) AudioDevice::current().resume(*this);
}

bool AudioSource::isPlaying() const { return AudioDevice::current().state(*this) == PlayState::Playing; }

float AudioSource::time() const {
    if (!clip_) return 0.0f;
    return static_cast<float>(timeSamples()) / static_cast<float>(clip_->frequency());
}

void AudioSource::setTime(float seconds) {
    if (!clip_ || std::isnan(seconds)) return;
    setTimeSamples(static_cast<int>(std::lround(static_cast<double>(seconds) * clip_->frequency())));
}

int AudioSource::timeSamples() const {
    const double frame = isStarted() ? AudioDevice::current().position(*this) : startFrame_;
    return static_cast<int>(frame);
}

void AudioSource::setTimeSamples(int frames) {
    if (!clip_) return;
    // The last frame is the limit; the inner max keeps the upper bound at 0 for an empty clip,
    // since std::clamp needs ordered bounds.
    const double frame = std::clamp(frames, 0, std::max(clip_->samples() - 1, 0));
    if (isStarted()) {
        AudioDevice::current().seek(*this, frame);
    } else {
        startFrame_ = frame;
    }
}

void AudioSource::Awake() {
    // The device's per-frame work (clip uploads, microphone polling) rides on the engine.
    if (Engine::exists()) AudioModule::of(Engine::current());
}

void AudioSource::OnEnable() {
    if (playOnAwake) play();
}

void AudioSource::OnDisable() {
    // Only a sounding source is stopped, so that unloading a scene logs no idle stops.
    if (isStarted()) stop();
    // Also drops a position set while stopped, which the branch above does not reach.
    startFrame_ = 0.0;
}

} // namespace platform
