#include "platform/storage/SpriteLoader.h"

#include "platform/storage/Resources.h"
#include "platform/storage/Storage.h"

#include <climits>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <map>
#include <optional>

// The one definition of stb_image in the program; other files include the header alone.
#define STB_IMAGE_IMPLEMENTATION
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wall"
#pragma GCC diagnostic ignored "-Wextra"
#pragma GCC diagnostic ignored "-Wpedantic"
#pragma GCC diagnostic ignored "-Wsign-compare"
#pragma GCC diagnostic ignored "-Wunused-but-set-variable"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wimplicit-fallthrough"
#include <stb_image.h>
#pragma GCC diagnostic pop

namespace platform {

namespace fs = std::filesystem;

namespace {

// What one path gave: the texture and its sprite, or nothing (a failure is remembered too, so
// a missing picture is reported once, not every frame).
struct Entry {
    std::shared_ptr<Texture> texture;
    std::shared_ptr<Sprite> sprite;
};

std::map<std::string, Entry>& cache() {
    static std::map<std::string, Entry> entries;
    return entries;
}

// The file a resource path names: the path as given, else with ".png" added.
fs::path resolve(std::string_view path) {
    const fs::path exact = Resources::pathOf(path);
    std::error_code error;
    if (fs::is_regular_file(exact, error) || exact.extension() == ".png") return exact;
    return fs::path(exact.native() + ".png");
}

const Entry& entryFor(std::string_view path) {
    const fs::path file = resolve(path);
    auto [it, added] = cache().try_emplace(file.native());
    if (!added) return it->second;
    ReadFailure failure;
    const std::optional<std::string> bytes = Storage::readFile(file, failure);
    if (!bytes) {
        if (Resources::firstReportOf(file))
            std::fprintf(stderr, "pawhouse: picture %s %s: %s\n", file.c_str(),
                         failure.kind == ReadFailure::Kind::Missing ? "is missing" : "cannot be read",
                         failure.reason.c_str());
        return it->second;
    }
    std::string reason;
    auto texture = SpriteLoader::decode(*bytes, std::string(path), &reason);
    if (!texture) {
        std::fprintf(stderr, "pawhouse: picture %s cannot be read: %s\n", file.c_str(), reason.c_str());
        return it->second;
    }
    std::string name = fs::path(path).filename().string();
    if (fs::path(name).extension() == ".png") name = fs::path(name).stem().string();
    it->second.sprite = Sprite::fromTexture(texture, std::nullopt, Vec2(0.5f), 100.0f, std::move(name));
    it->second.texture = std::move(texture);
    return it->second;
}

constexpr std::string_view kPngSignature("\x89PNG\r\n\x1a\n", 8);
// Length, type and checksum around a chunk's data.
constexpr std::size_t kChunkFrame = 12;

std::uint32_t bigEndian32(std::string_view bytes, std::size_t at) {
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < 4; ++i)
        value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
    return value;
}

// stb_image copies an empty image-data chunk that comes before any data into a null buffer
// (undefined behaviour). Such a chunk holds nothing, so the picture is the same without it.
// Nullopt when the bytes are not a PNG or have no such chunk; a damaged chunk list is left to stb.
std::optional<std::string> withoutEmptyDataChunks(std::string_view bytes) {
    if (!bytes.starts_with(kPngSignature)) return std::nullopt;
    std::string kept;
    std::size_t keptUpTo = 0;
    for (std::size_t at = kPngSignature.size(); bytes.size() - at >= kChunkFrame;) {
        const std::uint32_t length = bigEndian32(bytes, at);
        if (length > bytes.size() - at - kChunkFrame) break;
        if (length == 0 && bytes.substr(at + 4, 4) == "IDAT") {
            kept.append(bytes.substr(keptUpTo, at - keptUpTo));
            keptUpTo = at + kChunkFrame;
        }
        at += kChunkFrame + length;
    }
    if (keptUpTo == 0) return std::nullopt;
    kept.append(bytes.substr(keptUpTo));
    return kept;
}

} // namespace

std::shared_ptr<Sprite> SpriteLoader::load(std::string_view path) { return entryFor(path).sprite; }

std::shared_ptr<Texture> SpriteLoader::loadTexture(std::string_view path) { return entryFor(path).texture; }

std::shared_ptr<Texture> SpriteLoader::decode(std::string_view bytes, std::string name, std::string* error) {
    if (bytes.empty() || bytes.size() > static_cast<std::size_t>(INT_MAX)) {
        if (error) *error = bytes.empty() ? "the file is empty" : "the file is too large";
        return nullptr;
    }
    const std::optional<std::string> cleaned = withoutEmptyDataChunks(bytes);
    if (cleaned) bytes = *cleaned;
    int width = 0, height = 0, channels = 0;
    // A damaged header can claim a picture of billions of pixels: refuse it before decoding.
    constexpr int kMaxSide = 8192;
    if (stbi_info_from_memory(reinterpret_cast<const stbi_uc*>(bytes.data()), static_cast<int>(bytes.size()),
                              &width, &height, &channels) &&
        (width > kMaxSide || height > kMaxSide)) {
        if (error)
            *error =
                "the picture is too large (" + std::to_string(width) + "x" + std::to_string(height) + ")";
        return nullptr;
    }
    stbi_uc* decoded = stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(bytes.data()),
                                             static_cast<int>(bytes.size()), &width, &height, &channels, 4);
    if (!decoded) {
        const char* reason = stbi_failure_reason();
        if (error) *error = reason != nullptr && *reason != '\0' ? reason : "not a picture";
        return nullptr;
    }
    // stb gives the top row first; textures keep the bottom row first, as GL reads them.
    const std::size_t rowBytes = static_cast<std::size_t>(width) * 4;
    std::vector<std::uint8_t> rgba(rowBytes * static_cast<std::size_t>(height));
    for (int y = 0; y < height; ++y)
        std::memcpy(rgba.data() + static_cast<std::size_t>(height - 1 - y) * rowBytes,
                    decoded + static_cast<std::size_t>(y) * rowBytes, rowBytes);
    stbi_image_free(decoded);
    return Texture::create(width, height, std::move(rgba), std::move(name));
}

void SpriteLoader::clearCache() { cache().clear(); }

} // namespace platform
