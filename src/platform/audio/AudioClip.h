#pragma once
// A sound held in memory: interleaved float samples, a channel count and a sample rate.

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace platform {

class AudioClip {
public:
    /// A clip over the given interleaved samples; a trailing partial frame is dropped.
    AudioClip(std::string name, int channels, int frequency, std::vector<float> samples);

    /// A silent clip of `frames` sample frames (all values are clamped to at least 0 or 1).
    [[nodiscard]] static std::shared_ptr<AudioClip> create(std::string name, int frames, int channels,
                                                           int frequency);

    /// The asset name (the file name without extension for loaded clips).
    [[nodiscard]] const std::string& name() const { return name_; }
    /// Number of sample frames (one value per channel each).
    [[nodiscard]] int samples() const { return frames_; }
    [[nodiscard]] int channels() const { return channels_; }
    /// Sample frames per second.
    [[nodiscard]] int frequency() const { return frequency_; }
    /// Duration in seconds.
    [[nodiscard]] float length() const;

    /// Copies interleaved values starting at frame `offsetSamples` into `buffer`, wrapping
    /// round to the start as a looping read does. False (buffer untouched) for an empty clip.
    bool getData(std::span<float> buffer, int offsetSamples) const;
    /// Writes interleaved values starting at frame `offsetSamples`, wrapping round the end.
    /// False for an empty clip. Every successful write bumps version().
    bool setData(std::span<const float> data, int offsetSamples);

    /// All interleaved values, read-only (for devices that upload them).
    [[nodiscard]] std::span<const float> data() const { return data_; }
    /// Changes with every setData; devices compare it to know when to upload again.
    [[nodiscard]] std::uint64_t version() const { return version_; }

private:
    // Index of the first value of frame `offset`, taken modulo the clip.
    [[nodiscard]] std::size_t wrappedStart(int offset) const;

    std::string name_;
    int channels_;
    int frequency_;
    int frames_;
    std::vector<float> data_;
    std::uint64_t version_ = 0;
};

} // namespace platform
