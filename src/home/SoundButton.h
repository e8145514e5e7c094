#pragma once
// The speaker on the home screen: switches the record's sound switch (isMusicOn) and saves it,
// and shows the speaker's on or off picture. switchSound() is also what the M key runs.

#include "platform/core/Component.h"

#include <memory>

namespace platform {
class Image;
class Sprite;
} // namespace platform

class SoundButton : public platform::Component {
public:
    /// The pictures of sound on and off, and the image that shows them.
    std::shared_ptr<platform::Sprite> soundOn;
    std::shared_ptr<platform::Sprite> soundOff;
    platform::Image* icon = nullptr;

    /// Binds the switch to the Button on this object.
    void Start() override;
    /// Keeps the picture in step with the switch, whatever changed it.
    void LateUpdate() override;

    /// Turns the sound switch over and saves the record; turned off, the sounds that are
    /// playing stop too, so that a loop does not go on after the player asked for quiet.
    static void switchSound();
};
