#pragma once
// Plays one clip at a time on the current audio device: loop, volume, pitch and a playback
// position that can be read and set.

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioDevice.h"
#include "platform/core/Component.h"

#include <memory>

namespace platform {

class AudioSource : public Component {
public:
    /// Highest pitch a source takes; pitch scales the playback speed.
    static constexpr float kMaxPitch = 3.0f;

    AudioSource() = default;
    /// Copies the settings (clip, loop, volume, pitch, play-on-awake, spatial blend), not the playback.
    AudioSource(const AudioSource& other);
    ~AudioSource() override;

    /// Starts playing when the component becomes enabled.
    bool playOnAwake = false;
    /// 0 for a flat 2D sound; kept for the scene data, every source is heard in 2D.
    float spatialBlend = 0.0f;

    // --- settings (applied at once to what is sounding) --------------------------------------
    [[nodiscard]] const std::shared_ptr<AudioClip>& clip() const { return clip_; }
    /// Sets the clip; a source that was playing stops. nullptr removes it.
    void setClip(std::shared_ptr<AudioClip> clip);
    [[nodiscard]] bool loop() const { return loop_; }
    void setLoop(bool loop);
    [[nodiscard]] float volume() const { return volume_; }
    /// Clamped to 0..1.
    void setVolume(float volume);
    [[nodiscard]] float pitch() const { return pitch_; }
    /// Clamped to 0..kMaxPitch; 2 plays twice as fast (and an octave higher).
    void setPitch(float pitch);

    // --- playback ------------------------------------------------------------------------
    /// Plays the clip from the beginning (or from a position set while stopped), restarting it
    /// if it plays. Does nothing without a clip or while the component is disabled or inactive.
    void play();
    /// Stops; the position goes back to 0.
    void stop();
    /// Holds the playback where it is; isPlaying() reads false until unPause().
    void pause();
    /// Goes on after pause().
    void unPause();
    /// True while the clip sounds (false once a clip that does not loop has ended).
    [[nodiscard]] bool isPlaying() const;

    /// Playback position in seconds.
    [[nodiscard]] float time() const;
    void setTime(float seconds);
    /// Playback position in sample frames, within the clip.
    [[nodiscard]] int timeSamples() const;
    void setTimeSamples(int frames);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    [[nodiscard]] bool canPlay() const;
    // Playing or paused on the current device.
    [[nodiscard]] bool isStarted() const;

    std::shared_ptr<AudioClip> clip_;
    bool loop_ = false;
    float volume_ = 1.0f;
    float pitch_ = 1.0f;
    // Where the next play() starts, when a position was set while stopped.
    double startFrame_ = 0.0;
};

} // namespace platform
