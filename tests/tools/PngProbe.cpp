#include "PngProbe.h"

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wsign-compare"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
// Static, so this copy of the decoder cannot clash with one linked in from the engine.
#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#include <stb_image.h>
#pragma GCC diagnostic pop

namespace testtools {

bool readPng(const std::filesystem::path& path, Picture& picture, std::string& error) {
    int w = 0;
    int h = 0;
    int n = 0;
    unsigned char* data = stbi_load(path.string().c_str(), &w, &h, &n, 4);
    if (data == nullptr) {
        error = path.string() + ": " + stbi_failure_reason();
        return false;
    }
    picture.width = w;
    picture.height = h;
    picture.channels = n;
    picture.rgba.assign(data, data + static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4);
    stbi_image_free(data);
    return true;
}

} // namespace testtools
