#pragma once
// Why a file could not be read, told apart the way the save path needs it: nothing there; there
// but no regular file; there but it cannot be opened or read (it may be whole: never replace it);
// or too large to be one of ours.

#include <filesystem>
#include <string>

namespace platform {

class ReadFailure {
public:
    enum class Kind { Missing, Unreadable, NotRegular, TooLarge };

    Kind kind = Kind::Unreadable;
    /// errno of the call that failed (Missing and Unreadable).
    int error = 0;
    /// The failed step: "open" or "read".
    const char* step = "read";
    /// Why, without the file's name: "Permission denied", "not a regular file (a FIFO)".
    std::string reason;
    /// For NotRegular: what is there instead ("a FIFO", "a folder").
    std::string type;
    /// How many times the whole read was tried.
    int attempts = 1;

    /// "cannot open <file>: <reason>", the line the readers print.
    [[nodiscard]] std::string message(const std::filesystem::path& file) const;
    /// One line for a file the game must leave alone: which file, why, and what the player can do
    /// (for a permission problem, who owns it).
    [[nodiscard]] std::string explain(const std::filesystem::path& file) const;
    /// What to do about a file or folder the player may not open: who owns it, and the command that
    /// gives it back (or fixes its permissions).
    [[nodiscard]] static std::string permissionHint(const std::filesystem::path& file);
    /// The owner of a path as a user name ("root"), or "user <uid>" when the system has no name for it.
    [[nodiscard]] static std::string ownerName(unsigned uid);
    /// The kind of file a mode names, for messages: "a FIFO", "a folder", "a device", "a socket".
    [[nodiscard]] static std::string typeName(unsigned mode);
};

} // namespace platform
