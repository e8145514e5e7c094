#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace testtools {

// A decoded picture, always expanded to RGBA; channels tells what the file itself holds.
struct Picture {
    int width = 0;
    int height = 0;
    int channels = 0;
    std::vector<unsigned char> rgba;
};

// Decodes a PNG file. On failure returns false and says why in error.
[[nodiscard]] bool readPng(const std::filesystem::path& path, Picture& picture, std::string& error);

} // namespace testtools
