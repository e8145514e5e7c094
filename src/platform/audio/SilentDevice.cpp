/*
 * Simulates playback by arithmetic: nothing runs between calls, and a position is worked out from
 * the game clock when somebody asks. Most operations first call settled(), which moves the voice's
 * anchor to the present or stops a clip that ran out, and then change the voice. A voice is
 * created by the first start() with a clip and stays, even when stopped, until release().
 */
#include "platform/audio/SilentDevice.h"

#include "platform/audio/AudioSource.h"
#include "platform/core/Time.h"

#include <algorithm>
#include <cmath>

namespace platform {

// Leaves anchorFrame alone, so the caller must have brought it up to date first, or frames already
// played at the old speed are lost. Pitch 2 on a 44100 Hz clip gives 88200 frames per second;
// without a clip the speed is 0.
void SilentDevice::rebase(Voice& voice, const AudioSource& source, double now) {
    voice.anchorTime = now;
    voice.loop = source.loop();
    voice.speed = static_cast<double>(source.pitch()) * (source.clip() ? source.clip()->frequency() : 0);
}

SilentDevice::Voice* SilentDevice::settled(const AudioSource& source) {
    auto it = voices_.find(&source);
    if (it == voices_.end()) return nullptr;
    Voice& v = it->second;
    if (v.state != PlayState::Playing) return &v;
    const double now = Time::timeAsDouble();
    const double frame = v.anchorFrame + (now - v.anchorTime) * v.speed;
    // The test for an empty clip comes first, which also keeps fmod from dividing by zero. A
    // looping clip of 1000 frames at frame 1100 goes on from 100; one that does not loop stops and
    // returns to 0.
    if (v.frames <= 0.0 || (!v.loop && frame >= v.frames)) {
        v.state = PlayState::Stopped;
        v.anchorFrame = 0.0;
    } else {
        // Moving the anchor keeps the numbers small for long loops.
        v.anchorFrame = v.loop ? std::fmod(frame, v.frames) : frame;
        v.anchorTime = now;
    }
    return &v;
}

void SilentDevice::start(AudioSource& source, double fromFrame) {
    if (!source.clip()) return;
    Voice& v = voices_[&source];
    v.source = &source;
    v.state = PlayState::Playing;
    v.frames = source.clip()->samples();
    v.anchorFrame = std::max(fromFrame, 0.0);
    // A restart takes a new number too, so the source moves to the end of playingClipNames().
    v.order = nextOrder_++;
    rebase(v, source, Time::timeAsDouble());
}

void SilentDevice::stop(AudioSource& source) {
    if (Voice* v = settled(source)) {
        v->state = PlayState::Stopped;
        v->anchorFrame = 0.0;
    }
}

void SilentDevice::pause(AudioSource& source) {
    if (Voice* v = settled(source); v && v->state == PlayState::Playing) v->state = PlayState::Paused;
}

void SilentDevice::resume(AudioSource& source) {
    if (Voice* v = settled(source); v && v->state == PlayState::Paused) {
        v->state = PlayState::Playing;
        // settled() leaves a paused voice's anchorTime in the past; without this the length of the
        // pause would count as played.
        rebase(*v, source, Time::timeAsDouble());
    }
}

void SilentDevice::update(AudioSource& source) {
    if (Voice* v = settled(source); v && v->state != PlayState::Stopped)
        rebase(*v, source, Time::timeAsDouble());
}

void SilentDevice::seek(AudioSource& source, double frame) {
    if (Voice* v = settled(source); v && v->state != PlayState::Stopped) {
        // The last frame is the limit, so seeking to 5000 in a clip of 1000 frames lands on 999
        // rather than past the end.
        v->anchorFrame = std::clamp(frame, 0.0, std::max(v->frames - 1.0, 0.0));
        v->anchorTime = Time::timeAsDouble();
    }
}

PlayState SilentDevice::state(const AudioSource& source) {
    const Voice* v = settled(source);
    return v ? v->state : PlayState::Stopped;
}

double SilentDevice::position(const AudioSource& source) {
    const Voice* v = settled(source);
    return v && v->state != PlayState::Stopped ? v->anchorFrame : 0.0;
}

// The table is keyed by address and playingClipNames() dereferences the keys, so a source must be
// released before it is destroyed.
void SilentDevice::release(AudioSource& source) { voices_.erase(&source); }

std::vector<std::string> SilentDevice::playingClipNames() {
    std::vector<const Voice*> playing;
    for (auto& [source, voice] : voices_)
        if (settled(*source)->state == PlayState::Playing) playing.push_back(&voice);
    // The map is ordered by address; sorting by start number makes the result repeatable.
    std::sort(playing.begin(), playing.end(),
              [](const Voice* a, const Voice* b) { return a->order < b->order; });
    std::vector<std::string> names;
    for (const Voice* v : playing)
        names.push_back(v->source->clip() ? v->source->clip()->name() : std::string());
    return names;
}

} // namespace platform
