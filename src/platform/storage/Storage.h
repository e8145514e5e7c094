#pragma once

#include "platform/storage/ReadFailure.h"

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// The persistent data directory and the file operations of the save path.
// Writes never leave a half-written target: the bytes go to a temporary file beside it,
// which is then renamed over it. Every folder and file the game creates is private to the player.
// Main thread only, but for the checkpoint's durable writes.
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

    // The whole content of a regular file of at most `limit` bytes, or nothing with what went
    // wrong in `failure`. Interrupted calls and I/O errors are tried again a few times first.
    static std::optional<std::string> readFile(const std::filesystem::path& file, ReadFailure& failure,
                                               std::size_t limit = kAssetLimit);
    // The same, with the reason as one line naming the file in `error`.
    static std::optional<std::string> readFile(const std::filesystem::path& file,
                                               std::string* error = nullptr, std::size_t limit = kAssetLimit);
    // Replaces the file's content with the bytes, all or nothing. On failure the target is
    // untouched, no temporary file is left and error (when given) holds a message naming the file.
    [[nodiscard]] static bool writeFileAtomic(const std::filesystem::path& target, std::string_view bytes,
                                              std::string* error = nullptr);

    // What a replace read back of the file it wrote. The storage is kept from one replace to the next.
    struct ReadBack {
        std::string storage; // the bytes read are its first `size`
        std::size_t size = 0;
        bool read = false; // false: `failure` says why
        ReadFailure failure;
        [[nodiscard]] std::string_view bytes() const { return {storage.data(), size}; }
    };
    // writeFileAtomic() of a file that is replaced again and again (the save file): its folder is
    // kept open, and the new file is read back whole (at most kRecordLimit bytes) through the
    // descriptor that wrote it before it takes the target's name, so `back` holds what the target
    // holds afterwards. A read that fails does not undo the write; `back` says why.
    [[nodiscard]] static bool writeFileAtomic(const std::filesystem::path& target, std::string_view bytes,
                                              ReadBack& back, std::string* error = nullptr);
    // writeFileAtomic() that survives a power cut once it returns: the bytes reach the disk before
    // the rename, the folder after it.
    [[nodiscard]] static bool writeFileDurable(const std::filesystem::path& target, std::string_view bytes,
                                               std::string* error = nullptr);
    // Why the system could not take this path for the data folder (too long as a whole, or a
    // name in it), or nothing. Checks the text only: creates nothing.
    [[nodiscard]] static std::optional<std::string> checkPathLength(const std::filesystem::path& path);
    // Creates the folder and its missing parents, each private to the player (0700, whatever the
    // umask); false with the reason in `error`. Folders that exist are left as they are.
    [[nodiscard]] static bool createPrivateFolder(const std::filesystem::path& folder,
                                                  std::error_code& error);
    // Creates the folder when needed (private to the player) and proves it writable; the reason
    // why not, or nothing when it can hold the data.
    [[nodiscard]] static std::optional<std::string>
    checkWritableDirectory(const std::filesystem::path& directory);
    // The system's words for an errno value.
    [[nodiscard]] static std::string errnoText(int error);
    // Makes an over-limit write fail with EFBIG instead of killing the process (done by the writes).
    static void ignoreFileSizeSignal();
    // Removes temporary files that an interrupted writeFileAtomic() of this target left behind.
    static void removeStaleTemporaries(const std::filesystem::path& target);
    // Opens the file for appending, never through a link; a new one is private to the player
    // (0600, whatever the umask). The descriptor, or -1 with errno set.
    [[nodiscard]] static int openToAppend(const std::filesystem::path& file);
    // Appends the line and a line break in one write, creating the file when needed.
    [[nodiscard]] static bool appendLine(const std::filesystem::path& file, std::string_view line,
                                         std::string* error = nullptr);
    // Renames the file to its name plus the suffix; when that name is taken, a counter is added
    // ("-1", "-2", ...). Never overwrites a file. False when the file cannot be moved.
    static bool moveAside(const std::filesystem::path& file, const std::string& suffix);
    // Whether anything (a file, a folder, a dangling link) has this name.
    [[nodiscard]] static bool exists(const std::filesystem::path& path);
};

} // namespace platform
