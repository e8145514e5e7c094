/*
 * Listens for a loud sound, records the player and plays the recording back with the pet acting
 * along. SwitchState moves from Idle to Listening to Talking and back; loudness starts the first
 * move, and a timer of recordTime seconds the other two. When no free pet is there, a step is
 * stored in waitingStep_ and Update tries it again each frame. The audio source's clip is shared
 * by the steps: the idle recording that is measured, then the recording that is played.
 */
#include "rooms/SpeakerScript.h"

#include "core/UserData.h"
#include "pet/CharacterScript.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/Microphone.h"
#include "platform/core/GameObject.h"
#include "platform/services/AppInfo.h"
#include "platform/services/Permissions.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

#include <algorithm>
#include <cmath>

using platform::Color;
using platform::Microphone;
using platform::Permissions;

namespace {

// The default microphone.
const std::string kDefaultDevice;

bool permissionGranted() { return Permissions::hasUserAuthorizedPermission(Permissions::kRecordAudio); }

bool voiceOn() { return UserData::Instance && UserData::Instance->isVoiceRecording; }

void playPetAnimation(const char* state) {
    if (CharacterScript* pet = CharacterScript::Instance.get())
        if (pet->CharacterAnimator) pet->CharacterAnimator->play(state);
}

} // namespace

void SpeakerScript::Start() {
    if (!Instance) Instance = this;
    if (voiceOn()) {
        if (permissionGranted()) {
            showToggle(true);
        } else {
            checkAndroidPermission();
        }
    } else {
        showToggle(false);
    }
    if (recordVoice) recordVoice->onClick.addListener(platform::ifAlive(this, &SpeakerScript::onToggle));
    // Without permission or a device microphoneReady_ stays false, and the loudness test then
    // reports silence. Idle comes last because it puts its recording into the audio source found
    // here.
    if (permissionGranted() && !Microphone::devices().empty()) {
        _audioSource = getComponent<platform::AudioSource>();
        _clipSampleData.assign(kWindow, 0.0f);
        microphoneReady_ = _audioSource != nullptr;
        Idle();
    }
}

void SpeakerScript::Update() {
    const CharacterScript* pet = CharacterScript::Instance.get();
    // The step that found the pet busy goes first; nothing else moves until it has run.
    const bool watching =
        !waitingStep_ && voiceOn() && !(pet && pet->isCharacterBusy()) && _playerState == PlayerState::Idle;
    if (!watching) {
        // The step is passed by value, so petFree can clear waitingStep_ while it runs. A step
        // that finds the pet still busy stores itself again.
        if (waitingStep_) runStep(*waitingStep_);
        // What is heard while nobody listens is ignored, also once listening starts again.
        forgetHeard();
        return;
    }
    if (IsVolumeAboveThresold()) SwitchState();
}

// Asks at most once: a request sets askedForVoice, and later calls return early.
void SpeakerScript::checkAndroidPermission() {
    // The browser asks for the microphone at run time too.
    if (platform::AppInfo::platformName() != "Android" && !Permissions::asksAtRunTime()) return;
    if (permissionGranted() || !UserData::Instance || UserData::Instance->askedForVoice) return;
    Permissions::requestUserPermission(Permissions::kRecordAudio);
    UserData::Instance->askedForVoice = true;
}

// Compares the loudest window of recent samples with the threshold and tints the voice button
// green while it is loud. Each call moves the tested mark forward, so a second call in the same
// frame would find little or nothing new.
bool SpeakerScript::IsVolumeAboveThresold() {
    if (!microphoneReady_ || !_audioSource->clip()) return false;
    const std::shared_ptr<platform::AudioClip>& clip = _audioSource->clip();
    // Every window that ends at a sample written since the last test is tested, so a short
    // sound between two frames (or during a slow one) is heard as well as one at the frame.
    const std::int64_t written = Microphone::getSamplesWritten(kDefaultDevice);
    // A clip other than the one tested last has no usable mark, so whatever was written to it
    // counts as new.
    const std::int64_t fresh = testedClip_.lock() == clip ? written - testedUpTo_ : written;
    testedClip_ = clip;
    testedUpTo_ = written;
    const auto window = static_cast<std::int64_t>(kWindow);
    // With a window of 128 samples and 800 new ones, 927 are read, which gives 800 windows that
    // each end at a new sample. With nothing new the span is still one full window, and it is
    // otherwise capped at the clip's length.
    const std::int64_t span =
        std::max(window, std::min(fresh + window - 1, static_cast<std::int64_t>(clip->samples())));
    _clipSampleData.resize(static_cast<std::size_t>(span));
    clip->getData(_clipSampleData, Microphone::getPosition(kDefaultDevice) - static_cast<int>(span));

    double sum = 0.0;
    for (std::size_t i = 0; i < kWindow; ++i)
        sum += std::fabs(_clipSampleData[i]);
    double loudest = sum;
    // The sum slides by one sample at a time: the entering one is added and the one leaving is
    // taken off. With a window of 3 and the values 0.1, 0.2, 0.3, 0.4 it goes from 0.6 to 0.9, a
    // level of 0.3.
    for (std::size_t i = kWindow; i < _clipSampleData.size(); ++i) {
        sum += std::fabs(_clipSampleData[i]) - std::fabs(_clipSampleData[i - kWindow]);
        loudest = std::max(loudest, sum);
    }
    const float level = static_cast<float>(loudest / static_cast<double>(kWindow));
    const bool loud = level > kThreshold;
    if (recordVoice)
        if (platform::Image* image = recordVoice->image())
            image->color = loud ? Color(0.0f, 1.0f, 0.0f, 1.0f) : Color(1.0f);
    return loud;
}

// Moves the mark to the present without testing. If 5000 samples are written now and 5200 at the
// next test of the same clip, just 200 count as new.
void SpeakerScript::forgetHeard() {
    if (!microphoneReady_) return;
    testedClip_ = _audioSource->clip();
    testedUpTo_ = Microphone::getSamplesWritten(kDefaultDevice);
}

// The state changes before its step runs, so with a busy pet it is already the new one while the
// step waits. Update must therefore look at waitingStep_ as well as the state.
void SpeakerScript::SwitchState() {
    switch (_playerState) {
    case PlayerState::Idle:
        _playerState = PlayerState::Listening;
        Listen();
        break;
    case PlayerState::Listening:
        _playerState = PlayerState::Talking;
        Talk();
        break;
    case PlayerState::Talking:
        _playerState = PlayerState::Idle;
        Idle();
        break;
    }
}

void SpeakerScript::Idle() {
    if (!petFree(PlayerState::Idle)) return;
    playPetAnimation("StopListening");
    if (!_audioSource) return;
    if (_audioSource->clip()) {
        // The old clip is stopped and detached before a new recording takes its place.
        _audioSource->stop();
        _audioSource->setClip(nullptr);
    }
    _audioSource->setClip(Microphone::start(kDefaultDevice, true, idleRecordTime, frequency));
}

void SpeakerScript::Listen() {
    if (!petFree(PlayerState::Listening)) return;
    playPetAnimation("Listening");
    if (_audioSource)
        _audioSource->setClip(
            Microphone::start(kDefaultDevice, false, recordTime, frequency, kLeadInSeconds));
    // Reached only when the step really ran. A step put off by a busy pet leaves no timer behind,
    // and its retry starts a single one.
    scheduleSwitch();
}

void SpeakerScript::Talk() {
    if (!petFree(PlayerState::Talking)) return;
    playPetAnimation("Talk");
    // Recording ends before playback starts, so the microphone does not record the pet's answer.
    Microphone::end(kDefaultDevice);
    if (_audioSource && _audioSource->clip()) _audioSource->play();
    scheduleSwitch();
}

// Also notes the step for a retry. A missing pet counts as not free here, so the step waits until
// there is one.
bool SpeakerScript::petFree(PlayerState step) {
    const CharacterScript* pet = CharacterScript::Instance.get();
    if (pet && !pet->isCharacterBusy()) {
        waitingStep_.reset();
        return true;
    }
    waitingStep_ = step;
    return false;
}

void SpeakerScript::runStep(PlayerState step) {
    switch (step) {
    case PlayerState::Idle:
        Idle();
        break;
    case PlayerState::Listening:
        Listen();
        break;
    case PlayerState::Talking:
        Talk();
        break;
    }
}

// Listening and talking both last recordTime seconds, however short the player's words were.
void SpeakerScript::scheduleSwitch() {
    invokeLater(static_cast<float>(recordTime), platform::ifAlive(this, &SpeakerScript::SwitchState));
}

void SpeakerScript::onToggle() {
    if (!UserData::Instance) return;
    if (!UserData::Instance->isVoiceRecording) {
        // Without permission the press only asks for it and leaves the voice off; it takes another
        // press to turn it on.
        if (!permissionGranted()) {
            checkAndroidPermission();
            return;
        }
        UserData::UpdateUserData([] { UserData::Instance->isVoiceRecording = true; });
        showToggle(true);
    } else {
        UserData::UpdateUserData([] { UserData::Instance->isVoiceRecording = false; });
        showToggle(false);
    }
}

void SpeakerScript::showToggle(bool on) {
    if (!recordVoice) return;
    platform::Image* image = recordVoice->image();
    if (!image) return;
    // The green tint has to be cleared here, because with the voice off the loudness test no
    // longer runs to reset it.
    if (!on) image->color = Color(1.0f);
    image->sprite = on ? recordVoiceOn : recordVoiceOff;
}
