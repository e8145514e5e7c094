#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace testtools {

// A decoded PCM WAV file.
struct Wav {
    int channels = 0;
    int sampleRate = 0;
    int bitsPerSample = 0;
    std::vector<float> samples; // interleaved, -1..1
};

// Reads a 16-bit PCM RIFF/WAVE file. On failure returns false and says why in error.
[[nodiscard]] bool readWav(const std::filesystem::path& path, Wav& wav, std::string& error);
// The same from bytes already in memory.
[[nodiscard]] bool parseWav(const std::vector<unsigned char>& bytes, Wav& wav, std::string& error);

} // namespace testtools
