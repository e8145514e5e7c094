#pragma once
// The device used when no sound card is open: plays nothing, yet every source's position
// advances with game time times pitch times the clip's rate, clips that do not loop end after
// their length and looping ones wrap.

#include "platform/audio/AudioDevice.h"

#include <cstdint>
#include <map>

namespace platform {

class AudioClip;

class SilentDevice : public AudioDevice {
public:
    void start(AudioSource& source, double fromFrame) override;
    void stop(AudioSource& source) override;
    void pause(AudioSource& source) override;
    void resume(AudioSource& source) override;
    void update(AudioSource& source) override;
    void seek(AudioSource& source, double frame) override;
    [[nodiscard]] PlayState state(const AudioSource& source) override;
    [[nodiscard]] double position(const AudioSource& source) override;
    void release(AudioSource& source) override;
    [[nodiscard]] std::vector<std::string> playingClipNames() override;

private:
    // The playback of one source, as a line through (anchorTime, anchorFrame).
    struct Voice {
        const AudioSource* source = nullptr;
        PlayState state = PlayState::Stopped;
        double anchorTime = 0.0;
        double anchorFrame = 0.0;
        double speed = 0.0; // frames per second of game time: pitch times rate
        double frames = 0.0;
        bool loop = false;
        std::uint64_t order = 0;
    };

    // The voice brought up to the current game time (a clip that ran out is stopped).
    Voice* settled(const AudioSource& source);
    // Starts a new line at the current position with the source's current settings.
    static void rebase(Voice& voice, const AudioSource& source, double now);

    std::map<const AudioSource*, Voice> voices_;
    std::uint64_t nextOrder_ = 0;
};

} // namespace platform
