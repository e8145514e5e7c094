#include "scenes/menu/TalkBack.h"

#include "platform/audio/AudioSource.h"
#include "platform/core/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "rooms/SpeakerScript.h"
#include "scenes/UiFactory.h"

using platform::Vec2;

namespace {

constexpr const char* kMicOn = "Images/UI/mic_on.png";
constexpr const char* kMicOff = "Images/UI/mic_off.png";
// Played this much faster, the player's voice comes back as a small cartoon dog's.
constexpr float kDogVoicePitch = 1.6f;

} // namespace

SpeakerScript& TalkBack::build(platform::Scene& scene, platform::GameObject& hud) {
    platform::GameObject& speaker =
        UiFactory::rect(scene, hud, "Speaker", UiFactory::kCentre, Vec2(0.0f), Vec2(0.0f)).gameObject();
    platform::AudioSource& voice = speaker.addComponent<platform::AudioSource>();
    voice.setPitch(kDogVoicePitch);
    voice.setVolume(1.0f);
    SpeakerScript& talk = speaker.addComponent<SpeakerScript>();
    talk.recordVoiceOn = UiFactory::picture(kMicOn);
    talk.recordVoiceOff = UiFactory::picture(kMicOff);
    // Under the skin button, opposite the daily quests, on a card like theirs.
    const Vec2 at(95.0f, -480.0f);
    UiFactory::image(scene, hud, "recordVoiceCard", UiFactory::kTopLeft, at, Vec2(130.0f, 130.0f),
                     "Images/UI/panel.png", platform::Color(1.0f, 0.99f, 0.96f, 0.92f))
        .raycastTarget = false;
    talk.recordVoice =
        &UiFactory::button(scene, hud, "recordVoice", UiFactory::kTopLeft, at, Vec2(104.0f, 104.0f), kMicOff);
    return talk;
}
