/*
 * Turns the window's placement into a small JSON text and back, and keeps it in a file of the data
 * folder. Reading goes from load through Storage::readFile to parse, which checks the members one
 * by one and starts from a default placement, so a bad value costs just itself or its pair.
 * Writing goes from save through serialise to an atomic write. Problems are gathered as short
 * phrases and joined into one line for the caller.
 */
#include "platform/desktop/WindowSettingsFile.h"

#include "platform/storage/Storage.h"

#include <nlohmann/json.hpp>

#include <vector>

namespace platform {

namespace {

// The file holds five small members; anything bigger is no window file of ours.
constexpr std::size_t kFileLimit = 4096;

using Json = nlohmann::json;

// A whole number within [low, high], or nothing with the reason noted.
std::optional<int> wholeIn(const Json& object, const char* name, int low, int high,
                           std::vector<std::string>& problems) {
    const auto at = object.find(name);
    // A missing member is not noted as a problem; the caller just keeps its default.
    if (at == object.end()) return std::nullopt;
    if (!at->is_number_integer()) {
        problems.push_back(std::string(name) + " is not a whole number");
        return std::nullopt;
    }
    // A number too big for a signed one is read unsigned, and is out of range either way.
    const bool huge = at->is_number_unsigned() && at->get<std::uint64_t>() > static_cast<std::uint64_t>(high);
    // The unsigned check must come before the signed read: 18446744073709551615 would turn into
    // -1, which is a legal x. A huge number becomes high + 1 instead and fails the range test
    // below.
    const std::int64_t value = huge ? high + 1LL : at->get<std::int64_t>();
    if (value < low || value > high) {
        problems.push_back(std::string(name) + " is out of range");
        return std::nullopt;
    }
    return static_cast<int>(value);
}

std::string joined(const std::vector<std::string>& parts) {
    std::string out;
    for (const std::string& p : parts) {
        if (!out.empty()) out += ", ";
        out += p;
    }
    return out;
}

} // namespace

std::filesystem::path WindowSettingsFile::path() { return Storage::dataDirectory() / kFileName; }

WindowPlacement WindowSettingsFile::parse(std::string_view text, std::string* problem) {
    WindowPlacement placement;
    // With exceptions turned off, bad or empty text gives a discarded value instead of a throw.
    const Json json = Json::parse(text.begin(), text.end(), nullptr, false);
    if (json.is_discarded() || !json.is_object()) {
        if (problem) *problem = json.is_discarded() ? "not valid JSON" : "not a JSON object";
        return placement;
    }
    std::vector<std::string> problems;
    // Both members are read before either is used, so both can be reported. A width of 100 beside
    // a height of 800 notes "width is out of range", and the size stays 540 by 960.
    const std::optional<int> width = wholeIn(json, "width", kMinWidth, kMaxSize, problems);
    const std::optional<int> height = wholeIn(json, "height", kMinHeight, kMaxSize, problems);
    // A size is taken whole or not at all, so that the window keeps a shape it once had.
    if (width && height) {
        placement.width = *width;
        placement.height = *height;
    }
    const std::optional<int> x = wholeIn(json, "x", -kMaxOffset, kMaxOffset, problems);
    const std::optional<int> y = wholeIn(json, "y", -kMaxOffset, kMaxOffset, problems);
    if (x && y) {
        placement.x = x;
        placement.y = y;
    }
    if (const auto at = json.find("fullScreen"); at != json.end()) {
        if (at->is_boolean()) {
            placement.fullScreen = at->get<bool>();
        } else {
            problems.emplace_back("fullScreen is not true or false");
        }
    }
    // Written even when nothing was wrong; load takes an empty string to mean a clean parse.
    if (problem) *problem = joined(problems);
    return placement;
}

WindowPlacement WindowSettingsFile::load(const std::filesystem::path& file, std::string* problem) {
    std::error_code ec;
    // symlink_status does not follow links, so a dangling link still counts as present and goes on
    // to the read. A missing file leaves `problem` untouched.
    if (!std::filesystem::exists(std::filesystem::symlink_status(file, ec))) return {};
    std::string reason;
    const std::optional<std::string> text = Storage::readFile(file, &reason, kFileLimit);
    if (!text) {
        if (problem) *problem = reason;
        return {};
    }
    std::string bad;
    WindowPlacement placement = parse(*text, &bad);
    if (problem && !bad.empty()) *problem = file.string() + ": " + bad;
    return placement;
}

std::string WindowSettingsFile::serialise(const WindowPlacement& placement) {
    Json json = Json::object();
    json["width"] = placement.width;
    json["height"] = placement.height;
    // A lone coordinate is dropped, matching parse, which takes both or neither.
    if (placement.x && placement.y) {
        json["x"] = *placement.x;
        json["y"] = *placement.y;
    }
    json["fullScreen"] = placement.fullScreen;
    return json.dump(2) + "\n";
}

bool WindowSettingsFile::save(const std::filesystem::path& file, const WindowPlacement& placement,
                              std::string* error) {
    return Storage::writeFileAtomic(file, serialise(placement), error);
}

} // namespace platform
