/*
 * Records from microphones through OpenAL's capture API and offers them as a backend to
 * Microphone. devices() lists names with the default first, open() turns a name into a stream, and
 * the stream's read() hands out whatever samples have arrived, converted to floats, without
 * waiting for more.
 */
#include "platform/desktop/OpenAlCapture.h"

#include "platform/audio/Microphone.h"

#include <AL/al.h>
#include <AL/alc.h>

#include <algorithm>
#include <array>
#include <cstdint>

namespace platform {

namespace {

// Owns the open device and records for as long as it lives; a copy would close the device twice,
// hence no copying.
class OpenAlStream : public CaptureStream {
public:
    explicit OpenAlStream(ALCdevice* device) : device_(device) { alcCaptureStart(device_); }
    OpenAlStream(const OpenAlStream&) = delete;
    OpenAlStream& operator=(const OpenAlStream&) = delete;
    ~OpenAlStream() override {
        alcCaptureStop(device_);
        alcCaptureCloseDevice(device_);
    }

    std::size_t read(std::span<float> out) override {
        ALCint available = 0;
        alcGetIntegerv(device_, ALC_CAPTURE_SAMPLES, 1, &available);
        // Bounded by the caller's space, the samples waiting and the 4096-sample buffer. With 6000
        // waiting and room for 8000, one call returns 4096 and the rest stays in the ring for the
        // next.
        const std::size_t n =
            std::min({out.size(), static_cast<std::size_t>(std::max(available, 0)), pcm_.size()});
        if (n == 0) return 0;
        alcCaptureSamples(device_, pcm_.data(), static_cast<ALCsizei>(n));
        // Dividing by 32768 maps -32768 to exactly -1, while 32767 stays just under 1.
        std::transform(pcm_.begin(), pcm_.begin() + static_cast<std::ptrdiff_t>(n), out.begin(),
                       [](std::int16_t v) { return static_cast<float>(v) / 32768.0f; });
        return n;
    }

private:
    ALCdevice* device_;
    std::array<std::int16_t, 4096> pcm_{};
};

// A device's capture ring, holding one second so that a slow frame loses nothing.
ALCdevice* openDevice(const std::string& name, int frequency) {
    return alcCaptureOpenDevice(name.c_str(), static_cast<ALCuint>(frequency), AL_FORMAT_MONO16,
                                static_cast<ALCsizei>(frequency));
}

std::vector<std::string> listedDevices() {
    std::vector<std::string> names;
    // A list of strings ended by an empty one.
    for (const ALCchar* p = alcGetString(nullptr, ALC_CAPTURE_DEVICE_SPECIFIER); p && *p;
         p += names.back().size() + 1)
        names.emplace_back(p);
    const ALCchar* fallback = alcGetString(nullptr, ALC_CAPTURE_DEFAULT_DEVICE_SPECIFIER);
    if (fallback && *fallback) {
        auto it = std::find(names.begin(), names.end(), std::string(fallback));
        // Moves the default to the front and keeps the others in order: A, B, C with C as default
        // becomes C, A, B.
        if (it != names.end()) std::rotate(names.begin(), it, it + 1);
    }
    return names;
}

} // namespace

std::vector<std::string> OpenAlCapture::devices() {
    // The list is made once and then reused, so a device plugged in later does not appear in it.
    if (!devices_ && listing_ == Listing::AsListed) devices_ = listedDevices();
    if (!devices_) {
        // OpenAL lists devices it cannot open (no sound card behind ALSA's default); keep the real ones.
        std::vector<std::string> usable;
        // A device is kept if it opens at 44100 Hz, and is closed again at once. The order is
        // kept, so a usable default stays first.
        for (const std::string& name : listedDevices()) {
            if (ALCdevice* device = openDevice(name, 44100)) {
                alcCaptureCloseDevice(device);
                usable.push_back(name);
            }
        }
        devices_ = std::move(usable);
    }
    return *devices_;
}

std::unique_ptr<CaptureStream> OpenAlCapture::open(const std::string& device, int frequency) {
    // From here the stream owns the device; a failed open gives nullptr and leaves nothing to
    // close.
    ALCdevice* opened = openDevice(device, frequency);
    if (!opened) return nullptr;
    return std::make_unique<OpenAlStream>(opened);
}

void OpenAlCapture::install(Listing listing) {
    Microphone::installBackend(std::make_unique<OpenAlCapture>(listing));
}

} // namespace platform
