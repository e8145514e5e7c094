/*
 * Hands raw bytes to one reader at a time and aborts when the reader breaks a promise, such as
 * failing without a message or giving a value out of range. Input that a reader turns down is a
 * normal outcome, and the entry still returns 0. The two configuration entries first write the
 * bytes to a file in a folder of this process and let the reader load it from there, while the
 * others parse from memory. A name table at the end lets a caller pick an entry.
 */
#include "FuzzEntries.h"

#include "ads/AdConfig.h"
#include "app/ScriptRunner.h"
#include "core/UserDataJson.h"
#include "platform/audio/WavDecoder.h"
#include "platform/core/Engine.h"
#include "platform/desktop/WindowSettingsFile.h"
#include "platform/services/AppInfo.h"
#include "platform/storage/Resources.h"
#include "platform/storage/SpriteLoader.h"
#include "scenes/SceneCatalog.h"

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace fuzz {

namespace {

// The view borrows the caller's bytes and may contain zero bytes, so it must not outlive the call
// or be used as a C string.
std::string_view asText(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

// The configuration readers take their text from the assets folder, as the game does.
const std::filesystem::path& assetFolder() {
    static const std::filesystem::path folder = [] {
        // The process id keeps fuzzers running side by side from overwriting each other's input.
        std::filesystem::path p =
            std::filesystem::temp_directory_path() / ("pawhouse-fuzz-assets-" + std::to_string(::getpid()));
        std::filesystem::create_directories(p);
        return p;
    }();
    return folder;
}

void writeAsset(const char* name, const std::uint8_t* data, std::size_t size) {
    // The temporary stream closes at the end of this statement, so the bytes are written out
    // before a reader opens the file. Opening also truncates, so a short input keeps no tail of a
    // longer one before it.
    std::ofstream(assetFolder() / name, std::ios::binary)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    platform::Resources::setRoot(assetFolder());
}

} // namespace

int record(const std::uint8_t* data, std::size_t size) {
    std::string error;
    std::vector<std::string> repairs;
    std::optional<UserData> parsed = UserDataJson::parse(asText(data, size), &error, &repairs);
    if (parsed) {
        // Whatever was read must print and read back to the same record.
        std::optional<UserData> again = UserDataJson::parse(UserDataJson::serialise(*parsed));
        if (!again || !(*again == *parsed)) std::abort();
    }
    return 0;
}

int adConfig(const std::uint8_t* data, std::size_t size) {
    writeAsset("AdConfig.json", data, size);
    std::optional<AdConfig> config = AdConfig::Load();
    // No configuration at all is accepted, but a loaded one must keep its delay within 0 to 3600:
    // 3600 passes, 3601 aborts.
    if (config && (config->AdDelay() < 0 || config->AdDelay() > 3600)) std::abort();
    return 0;
}

int appConfig(const std::uint8_t* data, std::size_t size) {
    writeAsset("App.json", data, size);
    platform::AppInfo::reloadIdentifier();
    if (platform::AppInfo::identifier().empty()) std::abort();
    (void)platform::AppInfo::storePageUrl();
    return 0;
}

int wav(const std::uint8_t* data, std::size_t size) {
    platform::WavResult result =
        platform::WavDecoder::decode(std::span(reinterpret_cast<const std::byte*>(data), size), "fuzz");
    if (!result.clip && result.error.empty()) std::abort();
    return 0;
}

int picture(const std::uint8_t* data, std::size_t size) {
    std::string error;
    std::shared_ptr<platform::Texture> texture =
        platform::SpriteLoader::decode(asText(data, size), "fuzz", &error);
    if (!texture && error.empty()) std::abort();
    return 0;
}

int script(const std::uint8_t* data, std::size_t size) {
    // A script is read with the game's scenes registered, as the program does.
    static const bool scenes = [] {
        // Runs once per process. If the host already made an engine, it is kept and no scenes are
        // registered here; otherwise the static engine lives until exit.
        if (!platform::Engine::exists()) {
            static platform::Engine engine;
            SceneCatalog::registerAll();
        }
        return true;
    }();
    (void)scenes;
    std::string error;
    std::optional<ScriptRunner> parsed = ScriptRunner::parse(std::string(asText(data, size)), "fuzz", error);
    if (!parsed && error.empty()) std::abort();
    return 0;
}

int window(const std::uint8_t* data, std::size_t size) {
    std::string problem;
    const platform::WindowPlacement p = platform::WindowSettingsFile::parse(asText(data, size), &problem);
    // Whatever the file says, the window it opens has a size the game takes.
    if (p.width < platform::WindowSettingsFile::kMinWidth ||
        p.width > platform::WindowSettingsFile::kMaxSize ||
        p.height < platform::WindowSettingsFile::kMinHeight ||
        p.height > platform::WindowSettingsFile::kMaxSize || p.x.has_value() != p.y.has_value())
        std::abort();
    if (platform::WindowSettingsFile::parse(platform::WindowSettingsFile::serialise(p), &problem) != p)
        std::abort();
    return 0;
}

std::span<const Target> targets() {
    // Static storage keeps the returned span, and the pointers that find() takes from it, valid
    // after the call.
    static constexpr std::array kTargets{Target{"record", &record},       Target{"adconfig", &adConfig},
                                         Target{"appconfig", &appConfig}, Target{"wav", &wav},
                                         Target{"picture", &picture},     Target{"script", &script},
                                         Target{"window", &window}};
    return kTargets;
}

const Target* find(std::string_view name) {
    for (const Target& t : targets())
        if (t.name == name) return &t;
    return nullptr;
}

} // namespace fuzz
