#pragma once
// The talk-back: while switched on it listens to the microphone; a loud enough sound makes the
// pet listen for a while and then say it back through this component's own audio source,
// whose pitch gives the pet its voice.

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "rooms/PlayerState.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace platform {
class AudioClip;
class AudioSource;
class Button;
class Sprite;
} // namespace platform

class SpeakerScript : public platform::Component {
public:
    // --- scene data -------------------------------------------------------------------
    /// The on/off toggle; its image shows the state.
    platform::Button* recordVoice = nullptr;
    std::shared_ptr<platform::Sprite> recordVoiceOn;
    std::shared_ptr<platform::Sprite> recordVoiceOff;

    /// Length of a recording and of its playback, in seconds.
    int recordTime = 8;
    /// Length of the looping idle recording, in seconds.
    int idleRecordTime = 1;
    /// Recording rate, in samples per second.
    int frequency = 44100;

    /// Samples in the window of the volume test.
    static constexpr std::size_t kWindow = 1024;
    /// Mean absolute level above which a sound counts as heard.
    static constexpr float kThreshold = 0.025f;
    /// Seconds heard just before the trigger that a recording begins with, so the whole
    /// phrase comes back, its first syllable included.
    static constexpr float kLeadInSeconds = 0.5f;

    /// The registered talk-back.
    static inline platform::Ref<SpeakerScript> Instance;

    void Start() override;
    void Update() override;

    /// Asks for the microphone permission once per player record, where the platform has one.
    void checkAndroidPermission();
    /// True when the samples the microphone wrote last are loud enough: the window of 1024 that
    /// ends at its write position, or any other ending at a sample written since the last test.
    [[nodiscard]] bool IsVolumeAboveThresold();
    /// Idle -> Listening -> Talking -> Idle, running the new state's step.
    void SwitchState();
    void Idle();
    void Listen();
    void Talk();

    [[nodiscard]] PlayerState playerState() const { return _playerState; }
    /// True once the microphone was set up at the first frame.
    [[nodiscard]] bool microphoneReady() const { return microphoneReady_; }

private:
    void onToggle();
    void showToggle(bool on);
    // False when there is no pet or it is busy; the step is then kept to be tried again.
    [[nodiscard]] bool petFree(PlayerState step);
    void runStep(PlayerState step);
    void scheduleSwitch();
    // Counts every sample written so far as tested.
    void forgetHeard();

    PlayerState _playerState = PlayerState::Idle;
    platform::AudioSource* _audioSource = nullptr;
    // What the volume test read: at least a window, the newest samples last.
    std::vector<float> _clipSampleData;
    // The recording the last volume test read, and how far it had been written then.
    std::weak_ptr<const platform::AudioClip> testedClip_;
    std::int64_t testedUpTo_ = 0;
    bool microphoneReady_ = false;
    // A step that found the pet busy; it runs on the first later frame that finds it free.
    std::optional<PlayerState> waitingStep_;
};
