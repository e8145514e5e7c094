#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// The persistent data directory and the file operations of the save path.
// Writes never leave a half-written target: the bytes go to a temporary file beside it,
// which is then renamed over it. Main thread only.
class Storage {
public:
    // The data directory: the one set by setDataDirectory(), else $XDG_DATA_HOME/pawhouse,
    // else $HOME/.local/share/pawhouse. Created (with its parents) the first time it is asked for.
    static const std::filesystem::path& dataDirectory();
    // Uses the given directory for the data from now on (the --data-dir option); an empty
    // path goes back to the default.
    static void setDataDirectory(std::filesystem::path directory);

    // Size caps for readFile(): the record and the JSON assets; a script; anything else.
    static constexpr std::size_t kRecordLimit = 1u << 20;
    static constexpr std::size_t kScriptLimit = 8u << 20;
    static constexpr std::size_t kAssetLimit = 64u << 20;

    // The whole content of a regular file of at most `limit` bytes, or nothing (with the reason in
    // error) when it cannot be opened or read, is no regular file (a FIFO, a device) or is larger.
    static std::optional<std::string> readFile(const std::filesystem::path& file,
                                               std::string* error = nullptr, std::size_t limit = kAssetLimit);
    // Replaces the file's content with the bytes, all or nothing. On failure the target is
    // untouched, no temporary file is left and error (when given) holds a message naming the file.
    [[nodiscard]] static bool writeFileAtomic(const std::filesystem::path& target, std::string_view bytes,
                                              std::string* error = nullptr);
    // Flushes the file and its folder to the disk: a checkpoint that survives a power cut.
    [[nodiscard]] static bool syncFile(const std::filesystem::path& file, std::string* error = nullptr);
    // Creates the folder when needed (private to the player) and proves it writable; the reason
    // why not, or nothing when it can hold the data.
    [[nodiscard]] static std::optional<std::string>
    checkWritableDirectory(const std::filesystem::path& directory);
    // Makes an over-limit write fail with EFBIG instead of killing the process (done by the writes).
    static void ignoreFileSizeSignal();
    // Removes temporary files that an interrupted writeFileAtomic() of this target left behind.
    static void removeStaleTemporaries(const std::filesystem::path& target);
    // Appends the line and a line break in one write, creating the file when needed.
    [[nodiscard]] static bool appendLine(const std::filesystem::path& file, std::string_view line,
                                         std::string* error = nullptr);
    // Renames the file to its name plus the suffix; when that name is taken, a counter is added
    // ("-1", "-2", ...). Never overwrites a file. False when the file cannot be moved.
    static bool moveAside(const std::filesystem::path& file, const std::string& suffix);
};

} // namespace platform
