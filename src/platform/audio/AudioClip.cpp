/*
 * Stores a sound as interleaved floats and reads or writes it as a ring. The size of data_ is kept
 * at frames_ times channels_, so a frame index always turns into a valid value index.
 */
#include "platform/audio/AudioClip.h"

#include <algorithm>

namespace platform {

AudioClip::AudioClip(std::string name, int channels, int frequency, std::vector<float> samples)
    : name_(std::move(name)), channels_(std::max(channels, 1)), frequency_(std::max(frequency, 1)),
      frames_(static_cast<int>(samples.size() / static_cast<std::size_t>(channels_))),
      data_(std::move(samples)) {
    // Seven stereo values make 3 frames, so the seventh is cut off.
    data_.resize(static_cast<std::size_t>(frames_) * static_cast<std::size_t>(channels_));
}

std::shared_ptr<AudioClip> AudioClip::create(std::string name, int frames, int channels, int frequency) {
    const std::size_t values =
        static_cast<std::size_t>(std::max(frames, 0)) * static_cast<std::size_t>(std::max(channels, 1));
    return std::make_shared<AudioClip>(std::move(name), channels, frequency,
                                       std::vector<float>(values, 0.0f));
}

float AudioClip::length() const { return static_cast<float>(frames_) / static_cast<float>(frequency_); }

// The clip must have a frame, or the modulo divides by zero; both callers test for that. In a clip
// of 10 frames, offset -1 leaves remainder -1 and becomes frame 9.
std::size_t AudioClip::wrappedStart(int offset) const {
    const long long frames = frames_;
    long long frame = offset % frames;
    if (frame < 0) frame += frames;
    return static_cast<std::size_t>(frame) * static_cast<std::size_t>(channels_);
}

bool AudioClip::getData(std::span<float> buffer, int offsetSamples) const {
    if (data_.empty()) return false;
    std::size_t from = wrappedStart(offsetSamples);
    std::size_t done = 0;
    while (done < buffer.size()) {
        // A run ends where the buffer or the clip does: 10 values from index 6 of 8 take runs of 2
        // and 8.
        const std::size_t run = std::min(buffer.size() - done, data_.size() - from);
        std::copy_n(data_.begin() + static_cast<std::ptrdiff_t>(from), run,
                    buffer.begin() + static_cast<std::ptrdiff_t>(done));
        done += run;
        from = 0;
    }
    return true;
}

bool AudioClip::setData(std::span<const float> data, int offsetSamples) {
    if (data_.empty()) return false;
    std::size_t to = wrappedStart(offsetSamples);
    std::size_t done = 0;
    // Data longer than the clip overwrites its own earlier values, so the last ones written stay.
    while (done < data.size()) {
        const std::size_t run = std::min(data.size() - done, data_.size() - to);
        std::copy_n(data.begin() + static_cast<std::ptrdiff_t>(done), run,
                    data_.begin() + static_cast<std::ptrdiff_t>(to));
        done += run;
        to = 0;
    }
    ++version_;
    return true;
}

} // namespace platform
