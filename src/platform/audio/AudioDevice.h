#pragma once
// The sound output that audio sources talk to. One device is current for the whole process;
// until another is installed it is a SilentDevice.

#include <memory>
#include <string>
#include <vector>

namespace platform {

class AudioSource;

/// What a device is doing with one source.
enum class PlayState { Stopped, Playing, Paused };

class AudioDevice {
public:
    AudioDevice() = default;
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;
    virtual ~AudioDevice() = default;

    /// The current device; a SilentDevice is made on first use when none was installed.
    [[nodiscard]] static AudioDevice& current();
    /// Replaces the current device (nullptr installs a SilentDevice). Sources that were playing
    /// on the old device read as stopped afterwards.
    static AudioDevice& install(std::unique_ptr<AudioDevice> device);
    /// True once a device exists (sources that go away only tell an existing one).
    [[nodiscard]] static bool hasCurrent() { return current_ != nullptr; }

    // --- per source; the device reads the clip and settings from the source itself ----------
    /// Starts the source's clip at sample frame `fromFrame`, restarting it if it plays.
    virtual void start(AudioSource& source, double fromFrame) = 0;
    /// Stops the source; its position goes back to 0.
    virtual void stop(AudioSource& source) = 0;
    /// Holds the source at its position.
    virtual void pause(AudioSource& source) = 0;
    /// Goes on from where pause() held it.
    virtual void resume(AudioSource& source) = 0;
    /// The source's volume, pitch or loop flag changed: apply them to what is sounding now.
    virtual void update(AudioSource& source) = 0;
    /// Moves the playback of a playing or paused source to sample frame `frame`.
    virtual void seek(AudioSource& source, double frame) = 0;
    /// Playing, paused, or stopped (also once a clip that does not loop has ended).
    [[nodiscard]] virtual PlayState state(const AudioSource& source) = 0;
    /// Playback position in sample frames; 0 when stopped.
    [[nodiscard]] virtual double position(const AudioSource& source) = 0;
    /// The source is going away: forget it.
    virtual void release(AudioSource& source) = 0;

    // --- whole device ------------------------------------------------------------------
    /// Once a frame: uploads clips whose data changed while they sound.
    virtual void pump() {}
    /// The clip names of the playing sources, in the order they were started.
    [[nodiscard]] virtual std::vector<std::string> playingClipNames() = 0;

private:
    static inline std::unique_ptr<AudioDevice> current_;
};

} // namespace platform
