#pragma once
// Where microphone samples come from: the desktop's OpenAL capture, or a test feed.

#include <cstddef>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace platform {

/// One open capture device, recording mono samples in -1..1.
class CaptureStream {
public:
    virtual ~CaptureStream() = default;
    /// Moves up to out.size() samples captured since the last read into `out`; returns how many.
    [[nodiscard]] virtual std::size_t read(std::span<float> out) = 0;
};

class CaptureBackend {
public:
    virtual ~CaptureBackend() = default;
    /// The names of the capture devices, the default one first; empty when there are none.
    [[nodiscard]] virtual std::vector<std::string> devices() = 0;
    /// Opens a listed device at `frequency` samples per second and starts capturing; nullptr
    /// when it cannot be opened.
    [[nodiscard]] virtual std::unique_ptr<CaptureStream> open(const std::string& device, int frequency) = 0;
};

} // namespace platform
