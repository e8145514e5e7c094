#pragma once
// A capture backend for tests: its devices record exactly the samples fed to it.

#include "platform/audio/CaptureBackend.h"

#include <deque>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace platform {

class TestCapture : public CaptureBackend {
public:
    /// A backend with these device names (none: no capture device at all).
    explicit TestCapture(std::vector<std::string> names = {"Test Microphone"});

    /// Hands samples to every open stream, as if the microphone had just heard them.
    void feed(std::span<const float> samples);
    /// Streams open now.
    [[nodiscard]] int openStreams() const;
    /// The rate asked for by the last open().
    [[nodiscard]] int lastFrequency() const { return lastFrequency_; }

    [[nodiscard]] std::vector<std::string> devices() override { return names_; }
    [[nodiscard]] std::unique_ptr<CaptureStream> open(const std::string& device, int frequency) override;

private:
    using Queue = std::deque<float>;
    std::vector<std::string> names_;
    // Shared with the streams; a stream that is gone leaves an expired entry.
    std::vector<std::weak_ptr<Queue>> queues_;
    int lastFrequency_ = 0;
};

} // namespace platform
