/*
 * Turns finished pixels and samples into PNG and WAV bytes in memory. PNG goes through
 * stb_image_write, whose implementation is compiled here and so must not be compiled into a second
 * source file; its output arrives through the collect callback. WAV is written by hand: a 44-byte
 * header, then the samples.
 */
#include "Encoders.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wsign-compare"
#pragma GCC diagnostic ignored "-Wunused-parameter"
#pragma GCC diagnostic ignored "-Wunused-function"
#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STBI_WRITE_NO_STDIO
#include <stb_image_write.h>
#pragma GCC diagnostic pop

namespace assetgen {
namespace {

// Copies exactly four characters, so a shorter chunk tag needs padding, as the format tag's
// trailing space shows.
void appendBytes(std::vector<std::uint8_t>& out, const char* text) {
    for (int i = 0; i < 4; ++i)
        out.push_back(static_cast<std::uint8_t>(text[i]));
}

// Low byte first, as RIFF wants: 0x1234 in two bytes becomes 34 12.
void appendLittle(std::vector<std::uint8_t>& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i)
        out.push_back(static_cast<std::uint8_t>((value >> (8 * i)) & 0xff));
}

// Appends, so the encoder may deliver the file in pieces.
void collect(void* context, void* data, int size) {
    auto* out = static_cast<std::vector<std::uint8_t>*>(context);
    const auto* bytes = static_cast<const std::uint8_t*>(data);
    out->insert(out->end(), bytes, bytes + size);
}

} // namespace

std::vector<std::uint8_t> encodePng(const std::vector<std::uint8_t>& rgba, int width, int height) {
    std::vector<std::uint8_t> out;
    // Rows are tightly packed, so rgba must hold width * height * 4 bytes.
    if (stbi_write_png_to_func(collect, &out, width, height, 4, rgba.data(), width * 4) == 0)
        throw std::runtime_error("PNG encoding failed for a " + std::to_string(width) + "x" +
                                 std::to_string(height) + " picture");
    return out;
}

std::vector<std::uint8_t> encodeWav(const std::vector<float>& samples, int sampleRate) {
    const auto dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
    std::vector<std::uint8_t> out;
    out.reserve(44 + dataBytes);
    appendBytes(out, "RIFF");
    // The RIFF size leaves out the file's first 8 bytes: 1000 samples give 2000 data bytes, 2036
    // here and a 2044-byte file.
    appendLittle(out, 36 + dataBytes, 4);
    appendBytes(out, "WAVE");
    appendBytes(out, "fmt ");
    appendLittle(out, 16, 4);                                         // format chunk size
    appendLittle(out, 1, 2);                                          // PCM
    appendLittle(out, 1, 2);                                          // mono
    appendLittle(out, static_cast<std::uint32_t>(sampleRate), 4);     // frames per second
    appendLittle(out, static_cast<std::uint32_t>(sampleRate) * 2, 4); // bytes per second
    appendLittle(out, 2, 2);                                          // bytes per frame
    appendLittle(out, 16, 2);                                         // bits per sample
    appendBytes(out, "data");
    appendLittle(out, dataBytes, 4);
    for (float s : samples) {
        // Scaling by 32767 keeps both ends symmetric, so -1.0 becomes -32767. The casts below keep
        // the two's complement bits: an integer -1 is written as FF FF.
        const long v = std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f);
        appendLittle(out,
                     static_cast<std::uint32_t>(static_cast<std::uint16_t>(static_cast<std::int16_t>(v))), 2);
    }
    return out;
}

} // namespace assetgen
