/*
 * Builds the whole PNG in memory before opening the output file, so a picture that cannot be
 * encoded leaves an existing file untouched. The file writer relies on the encoder returning an
 * empty string as its one sign of failure.
 */
#include "platform/desktop/PngWriter.h"

#include <fstream>

// Kept private to this file so it cannot clash with another copy of stb_image_write.
#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wall"
#pragma GCC diagnostic ignored "-Wextra"
#pragma GCC diagnostic ignored "-Wpedantic"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#include <stb_image_write.h>
#pragma GCC diagnostic pop

namespace platform {

namespace {
// The encoder's output callback: context is the string whose address encode() hands over, and
// appending works however many pieces the bytes arrive in.
void appendBytes(void* context, void* data, int size) {
    static_cast<std::string*>(context)->append(static_cast<const char*>(data),
                                               static_cast<std::size_t>(size));
}
} // namespace

std::string PngWriter::encode(int width, int height, const std::vector<std::uint8_t>& rgbaTopFirst) {
    // The factors are widened before multiplying so the product is not computed in int. A 2x3
    // picture must bring exactly 2 * 3 * 4 = 24 bytes.
    if (width <= 0 || height <= 0 ||
        rgbaTopFirst.size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4)
        return {};
    std::string bytes;
    if (!stbi_write_png_to_func(appendBytes, &bytes, width, height, 4, rgbaTopFirst.data(), width * 4))
        return {};
    return bytes;
}

bool PngWriter::write(const std::filesystem::path& file, int width, int height,
                      const std::vector<std::uint8_t>& rgbaTopFirst, std::string& error) {
    const std::string bytes = encode(width, height, rgbaTopFirst);
    if (bytes.empty()) {
        error = "cannot encode a " + std::to_string(width) + "x" + std::to_string(height) + " picture as PNG";
        return false;
    }
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Closing flushes the stream before the check, so an error that shows up only then, such as a
    // full disk, is reported; a failed open is caught here too.
    out.close();
    if (!out) {
        error = "cannot write " + file.string();
        return false;
    }
    return true;
}

} // namespace platform
