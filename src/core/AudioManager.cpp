/*
 * Keeps one audio source per loaded clip and plays or stops it by name. The first manager to wake
 * fills the list; later calls search it, and an unknown name does nothing.
 */
#include "core/AudioManager.h"

#include "core/UserData.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/storage/ClipLoader.h"

void AudioManager::Awake() {
    // A second manager, say from a reloaded scene, loads nothing and leaves the first one
    // registered.
    if (Instance) return;
    Instance = this;
    platform::dontDestroyOnLoad(gameObject());
    GetAudio();
}

void AudioManager::GetAudio() {
    std::vector<std::shared_ptr<platform::AudioClip>> clips = platform::ClipLoader::loadFolder("Sounds");
    sounds.clear();
    sounds.reserve(clips.size());
    for (auto& clip : clips) {
        auto& source = gameObject().addComponent<platform::AudioSource>();
        source.setClip(clip);
        source.setVolume(1.0f);
        source.setPitch(1.0f);
        source.setLoop(false);
        source.playOnAwake = false;
        sounds.push_back(Sound{clip->name(), &source});
    }
}

AudioManager::Sound* AudioManager::find(const std::string& name) {
    // Names must match exactly, case included; of duplicates the first is used.
    for (Sound& s : sounds)
        if (s.name == name) return &s;
    return nullptr;
}

void AudioManager::Play(const std::string& name, bool loop, float volume) {
    // Without a user record nothing plays either.
    if (!UserData::Instance || !UserData::Instance->isMusicOn) return;
    if (Sound* s = find(name)) {
        s->source->setLoop(loop);
        s->source->setVolume(volume);
        s->source->play();
    }
}

void AudioManager::Stop(const std::string& name) {
    if (Sound* s = find(name)) s->source->stop();
}
