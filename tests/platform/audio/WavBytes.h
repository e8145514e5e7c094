#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace testsupport {

// The bytes of a WAV file with a plain format header; `values` are raw sample values
// (bits 8: 0..255, 16: signed, 32 with float: bit patterns of floats).
inline std::string wavBytes(std::uint16_t format, std::uint16_t channels, std::uint32_t rate,
                            std::uint16_t bits, const std::vector<std::uint32_t>& values) {
    std::string out;
    auto put = [&out](std::uint32_t v, int bytes) {
        for (int i = 0; i < bytes; ++i)
            out.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
    };
    const std::uint32_t dataBytes = static_cast<std::uint32_t>(values.size()) * (bits / 8u);
    out += "RIFF";
    put(4 + 8 + 16 + 8 + dataBytes, 4);
    out += "WAVEfmt ";
    put(16, 4);
    put(format, 2);
    put(channels, 2);
    put(rate, 4);
    put(rate * channels * (bits / 8u), 4);
    put(channels * (bits / 8u), 2);
    put(bits, 2);
    out += "data";
    put(dataBytes, 4);
    for (std::uint32_t v : values)
        put(v, bits / 8);
    return out;
}

// 16-bit PCM from signed values.
inline std::string wav16(std::uint16_t channels, std::uint32_t rate, const std::vector<int>& values) {
    std::vector<std::uint32_t> raw;
    for (int v : values)
        raw.push_back(static_cast<std::uint16_t>(static_cast<std::int16_t>(v)));
    return wavBytes(1, channels, rate, 16, raw);
}

// Writes bytes to a file with plain streams.
inline void writeBytes(const std::filesystem::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary) << bytes;
}

// Reads a whole file with plain streams; empty when it cannot be opened.
inline std::string readBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

} // namespace testsupport
