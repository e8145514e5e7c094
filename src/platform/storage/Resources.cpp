/*
 * Locates the assets folder and serves paths, sorted file lists and parsed JSON from below it.
 * Lookups go through root(), which settles on a default at first use and keeps it until setRoot()
 * changes it. The chosen root and the set of reported files are process-wide and have no lock.
 */
#include "platform/storage/Resources.h"

#include "platform/storage/Storage.h"

#include <algorithm>
#include <cstdio>
#include <string>

namespace platform {

namespace fs = std::filesystem;

namespace {

// While `chosen` is false, `path` means nothing yet and the next root() works it out.
struct RootState {
    fs::path path;
    bool chosen = false;
};

RootState& rootState() {
    static RootState state;
    return state;
}

// Starts from the executable's own location, so the working directory matters only when that link
// cannot be read.
fs::path defaultRoot() {
    std::error_code error;
    const fs::path executable = fs::read_symlink("/proc/self/exe", error);
    if (error) return fs::path("assets");
    const fs::path folder = executable.parent_path();
    const fs::path beside = folder / "assets";
    if (fs::is_directory(beside, error)) return beside;
    // Folds the ".." textually: an executable in /usr/bin gives /usr/share/pawhouse.
    const fs::path installed = (folder / ".." / "share" / "pawhouse").lexically_normal();
    if (fs::is_directory(installed, error)) return installed;
    // Neither exists: name the first place, so that messages about missing assets point there.
    return beside;
}

char asciiLower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

bool sameIgnoringCase(std::string_view a, std::string_view b) {
    // The sizes must match first, since std::equal reads as many characters of b as a has.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(),
                                              [](char x, char y) { return asciiLower(x) == asciiLower(y); });
}

bool hasExtension(const fs::path& file, std::initializer_list<std::string_view> extensions) {
    if (extensions.size() == 0) return true;
    const std::string extension = file.extension().string();
    // extension() keeps its dot, so a name without one gives "" and a name ending in a dot gives
    // "."; neither can match.
    if (extension.size() < 2) return false;
    const std::string_view bare = std::string_view(extension).substr(1);
    return std::any_of(extensions.begin(), extensions.end(), [&](std::string_view wanted) {
        if (!wanted.empty() && wanted.front() == '.') wanted.remove_prefix(1);
        return sameIgnoringCase(bare, wanted);
    });
}

} // namespace

void Resources::setRoot(fs::path root) {
    reported_.clear(); // other assets, other reports
    RootState& state = rootState();
    // Must come before the move, which leaves `root` unspecified.
    state.chosen = !root.empty();
    state.path = std::move(root);
}

const fs::path& Resources::root() {
    RootState& state = rootState();
    if (!state.chosen) {
        state.path = defaultRoot();
        state.chosen = true;
    }
    return state.path;
}

// An absolute argument replaces the root instead of being joined to it.
fs::path Resources::pathOf(std::string_view relative) { return root() / fs::path(relative); }

std::vector<fs::path> Resources::listFolder(std::string_view folder,
                                            std::initializer_list<std::string_view> extensions) {
    const fs::path directory = pathOf(folder);
    std::vector<fs::path> files;
    std::error_code error;
    fs::directory_iterator it(directory, error);
    if (error) {
        std::fprintf(stderr, "pawhouse: cannot list asset folder %s: %s\n", directory.c_str(),
                     error.message().c_str());
        return files;
    }
    for (fs::directory_iterator end; it != end; it.increment(error)) {
        if (error) break;
        // Kept apart from `error`, so one entry whose type cannot be read does not end the whole
        // listing.
        std::error_code typeError;
        // Tested before the type, so subfolders with other names are passed over without a report.
        if (!hasExtension(it->path(), extensions)) continue;
        if (!it->is_regular_file(typeError)) {
            // Named like an asset but not a file (a folder, a device): say so rather than lose it quietly.
            if (firstReportOf(it->path()))
                std::fprintf(stderr, "pawhouse: asset %s is not a regular file; skipped\n",
                             it->path().c_str());
            continue;
        }
        files.push_back(it->path());
    }
    // A listing that fails midway still returns the files found so far, sorted.
    if (error)
        std::fprintf(stderr, "pawhouse: cannot list asset folder %s: %s\n", directory.c_str(),
                     error.message().c_str());
    // Directory order is unspecified; byte order makes it repeatable, with "B.wav" before "a.wav".
    std::sort(files.begin(), files.end(), [](const fs::path& a, const fs::path& b) {
        return a.filename().native() < b.filename().native();
    });
    return files;
}

std::optional<nlohmann::ordered_json> Resources::loadConfig(std::string_view name) {
    const fs::path file = pathOf(std::string(name) + ".json");
    std::string reason;
    const std::optional<std::string> text = Storage::readFile(file, &reason, Storage::kRecordLimit);
    if (!text) {
        std::fprintf(stderr, "pawhouse: configuration '%.*s' cannot be used: %s\n",
                     static_cast<int>(name.size()), name.data(), reason.c_str());
        return std::nullopt;
    }
    try {
        return nlohmann::ordered_json::parse(*text);
    } catch (const nlohmann::json::exception& failure) {
        std::fprintf(stderr, "pawhouse: configuration %s is not valid JSON: %s\n", file.c_str(),
                     failure.what());
        return std::nullopt;
    }
}

// Normalising makes "a/./b.png" and "a/b.png" one entry; links are not resolved. setRoot() empties
// the set, so files can be reported again.
bool Resources::firstReportOf(const fs::path& file) {
    return reported_.insert(file.lexically_normal().native()).second;
}

} // namespace platform
