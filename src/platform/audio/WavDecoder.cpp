/*
 * Walks the chunks of the file, remembers the format, stops at the first data chunk and converts
 * its values to floats. The format chunk must therefore come before the samples. All checks on
 * format, channels, rate and size come before the sample buffer is allocated, and a failure
 * returns a null clip with a reason instead of throwing one.
 */
#include "platform/audio/WavDecoder.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string_view>
#include <vector>

namespace platform {

namespace {

constexpr std::uint16_t kFormatPcm = 1;
constexpr std::uint16_t kFormatFloat = 3;
constexpr std::uint16_t kFormatExtensible = 0xFFFE;

// Puts the value together byte by byte, low byte first, so neither alignment nor the host's byte
// order matters: 0x34 0x12 reads as 0x1234.
std::uint16_t readU16(const std::byte* p) {
    return static_cast<std::uint16_t>(std::to_integer<unsigned>(p[0]) |
                                      (std::to_integer<unsigned>(p[1]) << 8));
}

std::uint32_t readU32(const std::byte* p) {
    return static_cast<std::uint32_t>(readU16(p)) | (static_cast<std::uint32_t>(readU16(p + 2)) << 16);
}

// Compares exactly four bytes, so both the tag and the data at p must have that many.
bool hasTag(const std::byte* p, std::string_view tag) { return std::memcmp(p, tag.data(), 4) == 0; }

struct Format {
    std::uint16_t code = 0;
    std::uint16_t channels = 0;
    std::uint32_t rate = 0;
    std::uint16_t bits = 0;
    std::uint16_t blockAlign = 0;
};

std::optional<Format> readFormat(std::span<const std::byte> chunk) {
    // The fields read below end at byte 16. An extensible header too short to hold the sub-format
    // keeps its own code and is refused later by decode().
    if (chunk.size() < 16) return std::nullopt;
    Format f;
    f.code = readU16(chunk.data());
    f.channels = readU16(chunk.data() + 2);
    f.rate = readU32(chunk.data() + 4);
    f.blockAlign = readU16(chunk.data() + 12);
    f.bits = readU16(chunk.data() + 14);
    // The extensible header names the real format in the first two bytes of its sub-format GUID.
    if (f.code == kFormatExtensible && chunk.size() >= 26) f.code = readU16(chunk.data() + 24);
    return f;
}

float decodeValue(const Format& f, const std::byte* p) {
    if (f.code == kFormatFloat) {
        float v;
        // Copied because a sample in the file's bytes need not be aligned for a float.
        std::memcpy(&v, p, sizeof v);
        return v;
    }
    // 8-bit samples are unsigned with silence at 128: 0 gives -1, 128 gives 0 and 255 about 0.992.
    // 16-bit ones are signed, so -32768 gives -1.
    if (f.bits == 8) return (static_cast<float>(std::to_integer<unsigned>(*p)) - 128.0f) / 128.0f;
    return static_cast<float>(static_cast<std::int16_t>(readU16(p))) / 32768.0f;
}

} // namespace

WavResult WavDecoder::decode(std::span<const std::byte> bytes, std::string name) {
    if (bytes.size() < 12 || !hasTag(bytes.data(), "RIFF") || !hasTag(bytes.data() + 8, "WAVE"))
        return {nullptr, "not a RIFF/WAVE file"};

    std::optional<Format> format;
    std::span<const std::byte> data;
    bool haveData = false;
    std::size_t at = 12;
    // Runs while a whole 8-byte chunk header is left; fewer trailing bytes are ignored.
    while (at + 8 <= bytes.size()) {
        const std::byte* header = bytes.data() + at;
        const std::size_t declared = readU32(header + 4);
        const std::size_t available = bytes.size() - at - 8;
        // A writer that stopped early leaves a size beyond the end; keep what is there.
        const std::span<const std::byte> body = bytes.subspan(at + 8, std::min(declared, available));
        if (hasTag(header, "fmt ")) {
            format = readFormat(body);
            if (!format) return {nullptr, "format chunk too short"};
        } else if (hasTag(header, "data")) {
            data = body;
            haveData = true;
            break;
        }
        if (declared > available) break;
        // Chunks start at even offsets, so an odd size is followed by a padding byte: a declared
        // size of 5 moves on by 8 + 5 + 1 = 14.
        at += 8 + declared + (declared & 1);
    }
    if (!format) return {nullptr, "no format chunk before the samples"};
    if (!haveData) return {nullptr, "no data chunk"};

    const Format& f = *format;
    const bool supported =
        (f.code == kFormatPcm && (f.bits == 8 || f.bits == 16)) || (f.code == kFormatFloat && f.bits == 32);
    if (!supported)
        return {nullptr, "unsupported sample format (code " + std::to_string(f.code) + ", " +
                             std::to_string(f.bits) + " bits)"};
    if (f.channels != 1 && f.channels != 2)
        return {nullptr, "unsupported channel count " + std::to_string(f.channels)};
    if (f.rate == 0 || f.rate > 1'000'000) return {nullptr, "bad sample rate " + std::to_string(f.rate)};

    const std::size_t bytesPerValue = f.bits / 8;
    const std::size_t frameBytes = bytesPerValue * f.channels;
    // The division drops an incomplete last frame: 10 bytes of 16-bit stereo make 2 frames, and 2
    // bytes are left out.
    const std::size_t frames = data.size() / frameBytes;
    // Dividing the limit instead of multiplying the frames tests the total count of values without
    // overflow.
    if (frames > static_cast<std::size_t>(INT32_MAX / f.channels)) return {nullptr, "too many samples"};
    std::vector<float> samples(frames * f.channels);
    for (std::size_t i = 0; i < samples.size(); ++i)
        samples[i] = decodeValue(f, data.data() + i * bytesPerValue);
    return {std::make_shared<AudioClip>(std::move(name), f.channels, static_cast<int>(f.rate),
                                        std::move(samples)),
            {}};
}

} // namespace platform
