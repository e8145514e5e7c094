#pragma once
// Reads RIFF/WAVE data: PCM 8-bit and 16-bit or 32-bit float, mono or stereo (plain or
// extensible format header).

#include "platform/audio/AudioClip.h"

#include <cstddef>
#include <memory>
#include <span>
#include <string>

namespace platform {

/// The outcome of a decode: a clip, or the reason there is none.
struct WavResult {
    std::shared_ptr<AudioClip> clip;
    std::string error;
};

class WavDecoder {
public:
    /// Decodes a whole file's bytes into a clip called `name`.
    [[nodiscard]] static WavResult decode(std::span<const std::byte> bytes, std::string name);
};

} // namespace platform
