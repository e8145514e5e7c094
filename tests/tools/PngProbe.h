#pragma once

#include <cstddef>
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

// The alpha of the pixel at (x, y), counted from the top left.
inline unsigned char alphaAt(const Picture& p, int x, int y) {
    return p.rgba[(static_cast<std::size_t>(y) * static_cast<std::size_t>(p.width) +
                   static_cast<std::size_t>(x)) *
                      4 +
                  3];
}

// Decodes a PNG file. On failure returns false and says why in error.
[[nodiscard]] bool readPng(const std::filesystem::path& path, Picture& picture, std::string& error);

} // namespace testtools
