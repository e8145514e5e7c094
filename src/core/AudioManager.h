#pragma once
// The game's one player of short effects and themes, addressed by sound name. Lives for the
// whole process, so a sound started in one scene can be stopped in another.

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

#include <string>
#include <vector>

namespace platform {
class AudioSource;
}

class AudioManager : public platform::Component {
public:
    /// One clip with its own source: a sound never overlaps itself.
    struct Sound {
        std::string name;
        platform::AudioSource* source = nullptr;
    };

    /// One entry per clip of "Sounds", in the order the folder gives them.
    std::vector<Sound> sounds;

    /// The registered sound player.
    static inline platform::Ref<AudioManager> Instance;

    AudioManager() = default;
    // A copy starts without sounds: its sources belong to the original's object.
    AudioManager(const AudioManager& other) : Component(other) {}

    void Awake() override;

    /// Loads every clip of "Sounds", each with its own source on this object.
    void GetAudio();
    /// Plays a sound from its start, looping or once, at a volume of 0..1; nothing when sound is off.
    void Play(const std::string& name, bool loop, float volume);
    /// Stops a sound (whatever the sound switch says).
    void Stop(const std::string& name);

private:
    [[nodiscard]] Sound* find(const std::string& name);
};
