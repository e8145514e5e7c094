/*
 * Plays each AudioSource through an OpenAL source of its own, called a voice here. start() makes
 * the voice on first use and gives it a buffer from bufferFor(); the voice then survives stops and
 * restarts until release(). Once a clip's version changes, pump() moves its sounding voices to a
 * fresh buffer. The voices are keyed by the owner's address and pump() reads through that key, so
 * a source must be released before it is destroyed. OpenAL refuses to delete a buffer that is
 * still attached, which is why sources are always detached or deleted before their buffer is let
 * go.
 */
#include "platform/desktop/OpenAlDevice.h"

#include "platform/audio/AudioSource.h"

#include <AL/al.h>
#include <AL/alc.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <map>

namespace platform {

namespace {

// One OpenAL buffer; deleted when the last voice and the cache let go of it.
struct Buffer {
    // Stays 0 until a buffer was really made, and then the destructor has nothing to delete.
    ALuint id = 0;
    Buffer() = default;
    Buffer(const Buffer&) = delete;
    Buffer& operator=(const Buffer&) = delete;
    ~Buffer() {
        if (id) alDeleteBuffers(1, &id);
    }
};

// Both pointers are weak, so the cache keeps neither clip nor buffer alive: voices alone own
// buffers, and sources playing the same clip share one.
struct CachedBuffer {
    std::weak_ptr<const AudioClip> clip;
    std::uint64_t version = 0;
    std::weak_ptr<Buffer> buffer;
};

// version is that of the clip when its data was uploaded, order ranks the voices by their latest
// start, and clipName is a copy taken at that start.
struct Voice {
    ALuint source = 0;
    std::shared_ptr<Buffer> buffer;
    std::uint64_t version = 0;
    std::uint64_t order = 0;
    std::string clipName;
};

std::int16_t toPcm16(float v) {
    // The clamp keeps louder samples from overflowing 16 bits: 1.5 becomes 32767, and 0.5 gives
    // 16383.5, rounded to 16384.
    return static_cast<std::int16_t>(std::lround(std::clamp(v, -1.0f, 1.0f) * 32767.0f));
}

} // namespace

struct OpenAlDevice::Impl {
    ALCdevice* device = nullptr;
    ALCcontext* context = nullptr;
    bool floatFormat = false;
    std::map<const AudioSource*, Voice> voices;
    std::map<const AudioClip*, CachedBuffer> buffers;
    std::uint64_t nextOrder = 0;

    ~Impl() {
        // The order matters: sources go first to free their buffers, buffers next while the
        // context is still current, then the context, and the device last. After a failed
        // tryCreate() the maps are empty and only what was opened is closed.
        for (auto& [owner, voice] : voices) {
            alSourceStop(voice.source);
            alDeleteSources(1, &voice.source);
        }
        voices.clear(); // the buffers go with their last voice
        buffers.clear();
        alcMakeContextCurrent(nullptr);
        if (context) alcDestroyContext(context);
        if (device) alcCloseDevice(device);
    }

    // The clip's data as an OpenAL buffer, uploaded again when its version moved on.
    std::shared_ptr<Buffer> bufferFor(const std::shared_ptr<AudioClip>& clip) {
        if (clip->samples() == 0) return nullptr;
        CachedBuffer& cached = buffers[clip.get()];
        // Comparing the locked clip as well as the version catches a new clip that was given the
        // address of a dead one.
        if (cached.clip.lock() == clip && cached.version == clip->version())
            if (auto existing = cached.buffer.lock()) return existing;

        auto buffer = std::make_shared<Buffer>();
        // Clears any older error, so that the check below sees only what alGenBuffers reports.
        alGetError();
        alGenBuffers(1, &buffer->id);
        if (alGetError() != AL_NO_ERROR) {
            buffer->id = 0;
            return nullptr;
        }
        upload(*buffer, *clip);
        cached = {clip, clip->version(), buffer};
        // Drops entries whose clip or buffer is gone. The new entry stays, as the local pointer
        // still holds its buffer.
        std::erase_if(buffers, [](const auto& entry) {
            return entry.second.clip.expired() || entry.second.buffer.expired();
        });
        return buffer;
    }

    void upload(const Buffer& buffer, const AudioClip& clip) const {
        const std::span<const float> data = clip.data();
        const int channels = clip.channels();
        const std::size_t frames = static_cast<std::size_t>(clip.samples());
        // Mono and stereo go as they are; other layouts are mixed down to mono.
        std::vector<float> mixed;
        std::span<const float> values = data;
        int outChannels = channels;
        if (channels > 2) {
            mixed.resize(frames);
            for (std::size_t f = 0; f < frames; ++f) {
                float sum = 0.0f;
                for (int c = 0; c < channels; ++c)
                    sum += data[f * static_cast<std::size_t>(channels) + static_cast<std::size_t>(c)];
                // The plain average cannot exceed the loudest channel: 0.4, 0.2, 0.0 and 0.2 give
                // 0.2.
                mixed[f] = sum / static_cast<float>(channels);
            }
            values = mixed;
            outChannels = 1;
        }
        const ALsizei rate = clip.frequency();
        // Float data goes to OpenAL unchanged when the extension is there; otherwise it is
        // converted to 16 bits. Either way alBufferData takes its own copy, so the local vectors
        // may go afterwards.
        if (floatFormat) {
            const ALenum format = outChannels == 1 ? alGetEnumValue("AL_FORMAT_MONO_FLOAT32")
                                                   : alGetEnumValue("AL_FORMAT_STEREO_FLOAT32");
            alBufferData(buffer.id, format, values.data(), static_cast<ALsizei>(values.size_bytes()), rate);
            return;
        }
        std::vector<std::int16_t> pcm(values.size());
        std::transform(values.begin(), values.end(), pcm.begin(), toPcm16);
        alBufferData(buffer.id, outChannels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, pcm.data(),
                     static_cast<ALsizei>(pcm.size() * sizeof(std::int16_t)), rate);
    }

    static void applySettings(ALuint source, const AudioSource& owner) {
        alSourcef(source, AL_GAIN, owner.volume());
        alSourcef(source, AL_PITCH, owner.pitch());
        alSourcei(source, AL_LOOPING, owner.loop() ? AL_TRUE : AL_FALSE);
    }

    Voice* find(const AudioSource& owner) {
        auto it = voices.find(&owner);
        return it == voices.end() ? nullptr : &it->second;
    }

    static PlayState stateOf(const Voice& voice) {
        ALint state = AL_STOPPED;
        alGetSourcei(voice.source, AL_SOURCE_STATE, &state);
        if (state == AL_PLAYING) return PlayState::Playing;
        if (state == AL_PAUSED) return PlayState::Paused;
        // Also covers a source that has never played, which OpenAL reports as AL_INITIAL.
        return PlayState::Stopped;
    }

    // Puts a new buffer under a sounding voice, keeping its position and state.
    void swapBuffer(Voice& voice, std::shared_ptr<Buffer> buffer, std::uint64_t version) {
        // State and offset have to be read before the stop, which resets both. The stop itself is
        // needed because OpenAL does not change the buffer of a playing or paused source.
        const PlayState was = stateOf(voice);
        ALint offset = 0;
        alGetSourcei(voice.source, AL_SAMPLE_OFFSET, &offset);
        alSourceStop(voice.source);
        alSourcei(voice.source, AL_BUFFER, 0);
        alSourcei(voice.source, AL_BUFFER, static_cast<ALint>(buffer->id));
        // The old buffer may be deleted here, which works because the source already uses the new
        // one.
        voice.buffer = std::move(buffer);
        voice.version = version;
        alSourcei(voice.source, AL_SAMPLE_OFFSET, offset);
        alSourcePlay(voice.source);
        // Pausing only works on a playing source, so a paused voice is played first and paused
        // again at once.
        if (was == PlayState::Paused) alSourcePause(voice.source);
    }
};

OpenAlDevice::OpenAlDevice(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}

OpenAlDevice::~OpenAlDevice() = default;

std::unique_ptr<OpenAlDevice> OpenAlDevice::tryCreate() {
    auto impl = std::make_unique<Impl>();
    impl->device = alcOpenDevice(nullptr);
    if (!impl->device) {
        std::fprintf(stderr, "pawhouse: no sound output device; sound is off\n");
        return nullptr;
    }
    impl->context = alcCreateContext(impl->device, nullptr);
    // From here on an early return lets Impl's destructor close the device and destroy the
    // context, if there is one.
    if (!impl->context || alcMakeContextCurrent(impl->context) != ALC_TRUE) {
        std::fprintf(stderr, "pawhouse: the sound output device gave no context; sound is off\n");
        return nullptr;
    }
    impl->floatFormat = alIsExtensionPresent("AL_EXT_FLOAT32") == AL_TRUE;
    return std::unique_ptr<OpenAlDevice>(new OpenAlDevice(std::move(impl)));
}

bool OpenAlDevice::installOrSilent() {
    std::unique_ptr<OpenAlDevice> device = tryCreate();
    // Noted before the move empties the pointer. A failed tryCreate() passes null to install().
    const bool opened = device != nullptr;
    AudioDevice::install(std::move(device));
    return opened;
}

void OpenAlDevice::start(AudioSource& source, double fromFrame) {
    const std::shared_ptr<AudioClip>& clip = source.clip();
    if (!clip) return;
    Voice* voice = impl_->find(source);
    if (!voice) {
        ALuint id = 0;
        alGetError();
        alGenSources(1, &id);
        if (alGetError() != AL_NO_ERROR) return; // out of OpenAL sources: this one stays quiet
        voice = &impl_->voices[&source];
        voice->source = id;
        // Placed at the listener itself, so distance and direction do not change the sound.
        alSourcei(id, AL_SOURCE_RELATIVE, AL_TRUE);
        alSource3f(id, AL_POSITION, 0.0f, 0.0f, 0.0f);
    }
    // Stopped before the buffer is looked up, so a source whose clip has no samples falls silent
    // instead of playing its former sound on.
    alSourceStop(voice->source);
    std::shared_ptr<Buffer> buffer = impl_->bufferFor(clip);
    if (!buffer) return;
    alSourcei(voice->source, AL_BUFFER, 0);
    alSourcei(voice->source, AL_BUFFER, static_cast<ALint>(buffer->id));
    // Replaces the former buffer only after the source has let go of it.
    voice->buffer = std::move(buffer);
    voice->version = clip->version();
    voice->order = impl_->nextOrder++;
    voice->clipName = clip->name();
    Impl::applySettings(voice->source, source);
    // An offset set on a stopped source takes effect when it plays.
    alSourcei(voice->source, AL_SAMPLE_OFFSET, static_cast<ALint>(std::max(fromFrame, 0.0)));
    alSourcePlay(voice->source);
}

void OpenAlDevice::stop(AudioSource& source) {
    if (Voice* voice = impl_->find(source)) alSourceStop(voice->source);
}

void OpenAlDevice::pause(AudioSource& source) {
    if (Voice* voice = impl_->find(source)) alSourcePause(voice->source);
}

void OpenAlDevice::resume(AudioSource& source) {
    // Only a paused voice may be played here: alSourcePlay would restart a playing or stopped one
    // from the beginning.
    if (Voice* voice = impl_->find(source); voice && Impl::stateOf(*voice) == PlayState::Paused)
        alSourcePlay(voice->source);
}

void OpenAlDevice::update(AudioSource& source) {
    if (Voice* voice = impl_->find(source)) Impl::applySettings(voice->source, source);
}

void OpenAlDevice::seek(AudioSource& source, double frame) {
    // Negative frames count as 0 and fractions are cut off, so 100.9 becomes 100. A playing voice
    // jumps at once.
    if (Voice* voice = impl_->find(source))
        alSourcei(voice->source, AL_SAMPLE_OFFSET, static_cast<ALint>(std::max(frame, 0.0)));
}

PlayState OpenAlDevice::state(const AudioSource& source) {
    const Voice* voice = impl_->find(source);
    return voice ? Impl::stateOf(*voice) : PlayState::Stopped;
}

double OpenAlDevice::position(const AudioSource& source) {
    const Voice* voice = impl_->find(source);
    // A source without a voice and a stopped one both report 0, so the end of a clip cannot be
    // told from its start by position alone.
    if (!voice || Impl::stateOf(*voice) == PlayState::Stopped) return 0.0;
    ALfloat offset = 0.0f;
    alGetSourcef(voice->source, AL_SAMPLE_OFFSET, &offset);
    return offset;
}

void OpenAlDevice::release(AudioSource& source) {
    auto it = impl_->voices.find(&source);
    if (it == impl_->voices.end()) return;
    alSourceStop(it->second.source);
    // The OpenAL source goes before the map entry, since erasing the entry may delete the buffer
    // it was using.
    alDeleteSources(1, &it->second.source);
    impl_->voices.erase(it);
}

void OpenAlDevice::pump() {
    for (auto& [owner, voice] : impl_->voices) {
        const std::shared_ptr<AudioClip>& clip = owner->clip();
        // Stopped voices are passed over, because start() fetches the current data anyway.
        if (!clip || clip->version() == voice.version || Impl::stateOf(voice) == PlayState::Stopped) continue;
        // If no buffer can be made, the voice plays on with the old data, and its unchanged
        // version makes the next pump() try again.
        if (std::shared_ptr<Buffer> buffer = impl_->bufferFor(clip))
            impl_->swapBuffer(voice, std::move(buffer), clip->version());
    }
}

std::vector<std::string> OpenAlDevice::playingClipNames() {
    std::vector<const Voice*> playing;
    for (const auto& [owner, voice] : impl_->voices)
        if (Impl::stateOf(voice) == PlayState::Playing) playing.push_back(&voice);
    // The map is ordered by address, so the names are sorted by start, earliest first; a restarted
    // source moves to the end.
    std::sort(playing.begin(), playing.end(),
              [](const Voice* a, const Voice* b) { return a->order < b->order; });
    std::vector<std::string> names;
    for (const Voice* v : playing)
        names.push_back(v->clipName);
    return names;
}

std::string OpenAlDevice::deviceName() const {
    const ALCchar* name = alcGetString(impl_->device, ALC_DEVICE_SPECIFIER);
    return name ? name : "";
}

} // namespace platform
