#pragma once
// A capture backend whose one device hears a sound file: the sound plays once at its own rate
// in game time, from the moment the device is first opened, and silence follows. Without a
// sound it is a microphone in a quiet room. Lets headless runs test what listens.

#include "platform/audio/AudioClip.h"
#include "platform/audio/CaptureBackend.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace platform {

class WavFileCapture : public CaptureBackend {
public:
    /// Seconds on the clock the sound plays by.
    using TimeSource = std::function<double()>;

    /// A device called `deviceName` that hears `sound` (mixed down to mono); a null sound is
    /// silence. `now` defaults to game time.
    explicit WavFileCapture(const std::shared_ptr<const AudioClip>& sound, std::string deviceName,
                            TimeSource now = {});

    /// A microphone that hears nothing.
    [[nodiscard]] static std::unique_ptr<WavFileCapture> silent(TimeSource now = {});
    /// Reads and decodes a WAV file; nullptr with the reason in `error`.
    [[nodiscard]] static std::unique_ptr<WavFileCapture> load(const std::filesystem::path& file,
                                                              std::string& error, TimeSource now = {});

    /// Seconds of sound, 0 for silence.
    [[nodiscard]] double duration() const;

    [[nodiscard]] std::vector<std::string> devices() override { return {deviceName_}; }
    [[nodiscard]] std::unique_ptr<CaptureStream> open(const std::string& device, int frequency) override;

    /// What the sound holds, shared with the open streams.
    struct Sound {
        std::vector<float> mono;
        int rate = 1;
        TimeSource now;
        bool started = false;
        double start = 0.0; // clock time of the first open
    };

private:
    std::string deviceName_;
    std::shared_ptr<Sound> sound_;
};

} // namespace platform
