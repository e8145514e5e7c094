#pragma once
// Sound output through OpenAL Soft: one OpenAL source per audio source, one buffer per clip
// (uploaded again when the clip's data changes). OpenAL Soft's ALSOFT_* environment variables
// apply, so ALSOFT_DRIVERS=wave with a [wave] file in ALSOFT_CONF writes the mix to a WAV file.

#include "platform/audio/AudioDevice.h"

#include <memory>

namespace platform {

class OpenAlDevice : public AudioDevice {
public:
    /// Opens the default output device and a context; nullptr (one line on stderr) when that fails.
    [[nodiscard]] static std::unique_ptr<OpenAlDevice> tryCreate();
    /// Installs an OpenAL device, or the silent one when none opens. True for OpenAL.
    static bool installOrSilent();

    ~OpenAlDevice() override;

    void start(AudioSource& source, double fromFrame) override;
    void stop(AudioSource& source) override;
    void pause(AudioSource& source) override;
    void resume(AudioSource& source) override;
    void update(AudioSource& source) override;
    void seek(AudioSource& source, double frame) override;
    [[nodiscard]] PlayState state(const AudioSource& source) override;
    [[nodiscard]] double position(const AudioSource& source) override;
    void release(AudioSource& source) override;
    void pump() override;
    [[nodiscard]] std::vector<std::string> playingClipNames() override;

    /// The name of the opened output device.
    [[nodiscard]] std::string deviceName() const;

private:
    struct Impl;
    explicit OpenAlDevice(std::unique_ptr<Impl> impl);

    std::unique_ptr<Impl> impl_;
};

} // namespace platform
