#pragma once
// PNG files from RGBA8 pixels (screenshots, generated test pictures).

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace platform {

class PngWriter {
public:
    /// The PNG bytes of width × height RGBA8 pixels given top row first; empty when the sizes disagree.
    [[nodiscard]] static std::string encode(int width, int height,
                                            const std::vector<std::uint8_t>& rgbaTopFirst);
    /// Writes those bytes to a file; false with the reason (naming the file) when it cannot.
    [[nodiscard]] static bool write(const std::filesystem::path& file, int width, int height,
                                    const std::vector<std::uint8_t>& rgbaTopFirst, std::string& error);
};

} // namespace platform
