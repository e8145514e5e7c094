/*
 * Turns a clip into microphone input by reading a clock: how many samples a stream may deliver
 * follows from the time since the first open(). The mono sound, the clock and the start time sit
 * in one shared block, so streams hear the same moment of the sound and can outlive the backend.
 * Each stream keeps its own rate and read position and resamples as it reads.
 */
#include "platform/audio/WavFileCapture.h"

#include "platform/audio/WavDecoder.h"
#include "platform/core/Time.h"
#include "platform/storage/Storage.h"

#include <cmath>
#include <cstdint>

namespace platform {

namespace {

// A stream begins at the clock's current position, so one opened two seconds after the first joins
// the sound two seconds in.
class FileStream : public CaptureStream {
public:
    FileStream(std::shared_ptr<WavFileCapture::Sound> sound, int frequency)
        : sound_(std::move(sound)), frequency_(frequency), next_(heardUntil()) {}

    std::size_t read(std::span<float> out) override {
        const std::int64_t until = heardUntil();
        // At 16000 Hz, half a second makes 8000 samples due; a buffer of 4096 takes that many and
        // the other 3904 stay due. A clock that stands still or steps back gives 0, which ends a
        // loop that reads until nothing is left.
        const std::int64_t due = until > next_ ? until - next_ : 0;
        const std::size_t n = std::min<std::size_t>(out.size(), static_cast<std::size_t>(due));
        for (std::size_t k = 0; k < n; ++k)
            out[k] = sampleAt(static_cast<double>(next_ + static_cast<std::int64_t>(k)) / frequency_);
        next_ += static_cast<std::int64_t>(n);
        return n;
    }

private:
    // Samples at our rate that the clock has reached since the sound started.
    [[nodiscard]] std::int64_t heardUntil() const {
        const double elapsed = sound_->now() - sound_->start;
        return elapsed <= 0.0 ? 0 : static_cast<std::int64_t>(std::floor(elapsed * frequency_));
    }

    // The sound at `seconds`, linearly between its samples; silence outside it.
    [[nodiscard]] float sampleAt(double seconds) const {
        const std::vector<float>& mono = sound_->mono;
        // For a sound at 8000 Hz read at 16000 Hz, sample 3 falls at position 1.5, halfway between
        // mono[1] and mono[2]. The time must not be negative, which holds because next_ starts at
        // 0 or later and only grows. After the last sample the value slides towards 0.
        const double position = seconds * sound_->rate;
        const auto index = static_cast<std::size_t>(position);
        if (index >= mono.size()) return 0.0f;
        const float a = mono[index];
        const float b = index + 1 < mono.size() ? mono[index + 1] : 0.0f;
        const auto t = static_cast<float>(position - static_cast<double>(index));
        return a + (b - a) * t;
    }

    // The order of these fields matters: next_ is initialised by heardUntil(), which already uses
    // the two above it.
    std::shared_ptr<WavFileCapture::Sound> sound_;
    int frequency_;
    std::int64_t next_;
};

} // namespace

WavFileCapture::WavFileCapture(const std::shared_ptr<const AudioClip>& sound, std::string deviceName,
                               TimeSource now)
    : deviceName_(std::move(deviceName)), sound_(std::make_shared<Sound>()) {
    // Set before the early return, because a silent device needs the clock too: it delivers zeros
    // at the pace of time.
    sound_->now = now ? std::move(now) : TimeSource(&Time::timeAsDouble);
    if (!sound) return;
    sound_->rate = sound->frequency();
    const int channels = sound->channels();
    const std::span<const float> data = sound->data();
    sound_->mono.resize(static_cast<std::size_t>(sound->samples()));
    for (std::size_t frame = 0; frame < sound_->mono.size(); ++frame) {
        // Channels are averaged, not just added, which keeps the mix in the range of its inputs:
        // 0.5 and -0.1 give 0.2.
        float sum = 0.0f;
        for (int c = 0; c < channels; ++c)
            sum += data[frame * static_cast<std::size_t>(channels) + static_cast<std::size_t>(c)];
        sound_->mono[frame] = sum / static_cast<float>(channels);
    }
}

std::unique_ptr<WavFileCapture> WavFileCapture::silent(TimeSource now) {
    return std::make_unique<WavFileCapture>(nullptr, "Silent Microphone", std::move(now));
}

std::unique_ptr<WavFileCapture> WavFileCapture::load(const std::filesystem::path& file, std::string& error,
                                                     TimeSource now) {
    std::string reason;
    const std::optional<std::string> bytes = Storage::readFile(file, &reason);
    if (!bytes) {
        // The reason names the file already.
        error = reason.empty() ? "cannot read the microphone file " + file.string()
                               : "microphone file: " + reason;
        return nullptr;
    }
    // Only a view of the bytes, which stay owned by the string until decoding is done.
    const auto* begin = reinterpret_cast<const std::byte*>(bytes->data());
    WavResult wav =
        WavDecoder::decode(std::span<const std::byte>(begin, bytes->size()), file.stem().string());
    if (!wav.clip) {
        error = "the microphone file " + file.string() + " is not a WAV file we can play: " + wav.error;
        return nullptr;
    }
    return std::make_unique<WavFileCapture>(wav.clip, "File " + file.filename().string(), std::move(now));
}

double WavFileCapture::duration() const {
    // A silent device has no samples and keeps the initial rate of 1, so this gives 0 without
    // dividing by zero.
    return static_cast<double>(sound_->mono.size()) / static_cast<double>(sound_->rate);
}

std::unique_ptr<CaptureStream> WavFileCapture::open(const std::string& device, int frequency) {
    if (device != deviceName_ || frequency < 1) return nullptr;
    // Only the first open starts the sound; closing and reopening the device does not rewind it.
    // The start time must be set before the stream is built, since its constructor reads it.
    if (!sound_->started) {
        sound_->started = true;
        sound_->start = sound_->now();
    }
    return std::make_unique<FileStream>(sound_, frequency);
}

} // namespace platform
