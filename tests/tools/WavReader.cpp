/*
 * Decodes 16-bit PCM WAV data into floats. readWav loads the whole file and hands the bytes to
 * parseWav, which checks the 12-byte header, then walks the chunks: "fmt " fills in the format,
 * "data" yields the samples and ends the walk, and others are skipped. The format must come before
 * the data. On failure wav may already hold the format fields.
 */
#include "WavReader.h"

#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>

namespace testtools {
namespace {

// Builds the number from its last byte down, as WAV stores the lowest byte first: 0x22, 0x56 gives
// 0x5622, which is 22050. The caller must have checked that the bytes exist.
std::uint32_t little(const std::vector<unsigned char>& b, std::size_t at, int bytes) {
    std::uint32_t v = 0;
    for (int i = bytes - 1; i >= 0; --i)
        v = (v << 8) | b[at + static_cast<std::size_t>(i)];
    return v;
}

bool tagIs(const std::vector<unsigned char>& b, std::size_t at, const char* tag) {
    return std::memcmp(b.data() + at, tag, 4) == 0;
}

} // namespace

bool parseWav(const std::vector<unsigned char>& b, Wav& wav, std::string& error) {
    if (b.size() < 12 || !tagIs(b, 0, "RIFF") || !tagIs(b, 8, "WAVE")) {
        error = "not a RIFF/WAVE file";
        return false;
    }
    bool haveFormat = false;
    std::size_t at = 12;
    while (at + 8 <= b.size()) {
        const std::uint32_t size = little(b, at + 4, 4);
        const std::size_t body = at + 8;
        // Checked before the body is read, so the code below may use any offset under size.
        if (body + size > b.size()) {
            error = "chunk runs past the end of the file";
            return false;
        }
        if (tagIs(b, at, "fmt ")) {
            // The fields read below end at byte 16 of the body. Format code 1 is plain PCM.
            if (size < 16 || little(b, body, 2) != 1) {
                error = "format is not plain PCM";
                return false;
            }
            wav.channels = static_cast<int>(little(b, body + 2, 2));
            wav.sampleRate = static_cast<int>(little(b, body + 4, 4));
            wav.bitsPerSample = static_cast<int>(little(b, body + 14, 2));
            haveFormat = true;
        } else if (tagIs(b, at, "data")) {
            // wav may carry values from an earlier call, so haveFormat, not bitsPerSample, shows
            // that this file had a format chunk.
            if (!haveFormat || wav.bitsPerSample != 16) {
                error = "data before a 16-bit format chunk";
                return false;
            }
            wav.samples.clear();
            // A single odd byte at the end is dropped. The cast to int16_t restores the sign, so
            // 0x8000 becomes -1.0 and 0x7FFF just under 1.0.
            for (std::size_t i = 0; i + 1 < size; i += 2)
                wav.samples.push_back(static_cast<float>(static_cast<std::int16_t>(little(b, body + i, 2))) /
                                      32768.0f);
            return true;
        }
        // A body of 5 bytes at offset 20 puts the next chunk at 26.
        at = body + size + (size % 2); // chunks are padded to even sizes
    }
    error = "no data chunk";
    return false;
}

bool readWav(const std::filesystem::path& path, Wav& wav, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "cannot open " + path.string();
        return false;
    }
    const std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)),
                                           std::istreambuf_iterator<char>());
    return parseWav(bytes, wav, error);
}

} // namespace testtools
