/*
 * Runs the speaker button's switch when M goes down.
 */
#include "home/SoundButtonKey.h"

#include "home/SoundButton.h"
#include "platform/input/Input.h"

void SoundButtonKey::Update() {
    if (platform::Input::getKeyDown("m")) SoundButton::switchSound();
}
