#pragma once

#include <cstdint>
#include <vector>

namespace assetgen {

// The bytes of a PNG file holding 8-bit RGBA rows (top row first).
[[nodiscard]] std::vector<std::uint8_t> encodePng(const std::vector<std::uint8_t>& rgba, int width,
                                                  int height);

// The bytes of a 16-bit PCM mono WAV file; samples are clamped to -1..1 and rounded.
[[nodiscard]] std::vector<std::uint8_t> encodeWav(const std::vector<float>& samples, int sampleRate);

} // namespace assetgen
