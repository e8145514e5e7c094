#pragma once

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

    // The whole content of a file, or nothing when it cannot be opened or read (with the reason in error).
    static std::optional<std::string> readFile(const std::filesystem::path& file,
                                               std::string* error = nullptr);
    // Replaces the file's content with the bytes, all or nothing. On failure the target is
    // untouched, no temporary file is left and error (when given) holds a message naming the file.
    [[nodiscard]] static bool writeFileAtomic(const std::filesystem::path& target, std::string_view bytes,
                                              std::string* error = nullptr);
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
