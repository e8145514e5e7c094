#pragma once
// A silent device that also keeps a log of every start and stop, for tests.

#include "platform/audio/SilentDevice.h"

#include <string>
#include <vector>

namespace platform {

/// One start or stop call as the device saw it.
struct AudioEvent {
    enum class Kind { Play, Stop };
    Kind kind = Kind::Play;
    std::string clip;  // the clip's name ("" without a clip)
    bool loop = false; // the source's settings at the call
    float volume = 0.0f;
    float pitch = 0.0f;
    double time = 0.0;       // game time of the call
    bool wasPlaying = false; // for Stop: whether the source was sounding
};

class RecordingDevice : public SilentDevice {
public:
    void start(AudioSource& source, double fromFrame) override;
    void stop(AudioSource& source) override;

    /// Every start and stop so far, oldest first.
    [[nodiscard]] const std::vector<AudioEvent>& events() const { return events_; }
    /// Forgets the log.
    void clearEvents() { events_.clear(); }

private:
    void log(AudioEvent::Kind kind, const AudioSource& source, bool wasPlaying);

    std::vector<AudioEvent> events_;
};

} // namespace platform
