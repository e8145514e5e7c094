/*
 * Flips the recorded sound switch on a click and makes the speaker picture follow it.
 */
#include "home/SoundButton.h"

#include "core/AudioManager.h"
#include "core/UserData.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

void SoundButton::Start() {
    if (auto* button = getComponent<platform::Button>()) button->onClick.addListener([] { switchSound(); });
    // Sets the picture at once instead of waiting for the first late update.
    LateUpdate();
}

void SoundButton::LateUpdate() {
    if (!icon || !UserData::Instance) return;
    const std::shared_ptr<platform::Sprite>& wanted = UserData::Instance->isMusicOn ? soundOn : soundOff;
    if (icon->sprite != wanted) icon->sprite = wanted;
}

void SoundButton::switchSound() {
    if (!UserData::Instance) return;
    UserData::UpdateUserData([] { UserData::Instance->isMusicOn = !UserData::Instance->isMusicOn; });
    // Only switching off goes on to the loop, which stops each registered sound by name.
    if (UserData::Instance->isMusicOn || !AudioManager::Instance) return;
    for (const AudioManager::Sound& sound : AudioManager::Instance->sounds)
        AudioManager::Instance->Stop(sound.name);
}
