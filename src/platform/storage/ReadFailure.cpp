/*
 * Builds the one-line messages for a file that could not be read. explain() picks a hint from the
 * kind and errno, asking the file system again for the owner, mode or link target, and falls back
 * to a general hint. The state seen is therefore that of the moment the message is made, not of
 * the failed read.
 */
#include "platform/storage/ReadFailure.h"

#include "platform/storage/FileCalls.h"

#include <cerrno>
#include <cstdio>
#include <pwd.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace platform {

namespace {

// The path quoted for a shell command the player can paste.
std::string quoted(const std::filesystem::path& file) {
    // Nothing is special inside single quotes except the quote itself, which is closed, escaped
    // and reopened: a'b becomes 'a'\''b'.
    std::string out = "'";
    for (const char c : file.native())
        out += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return out + "'";
}

std::string modeText(mode_t mode) {
    char buffer[8];
    // The mask drops the file type bits and leaves at most four octal digits, so the buffer
    // suffices: 0100644 gives "0644".
    std::snprintf(buffer, sizeof buffer, "%04o", static_cast<unsigned>(mode & 07777));
    return buffer;
}

} // namespace

std::string ReadFailure::permissionHint(const std::filesystem::path& file) {
    struct stat info {};
    std::filesystem::path target = file;
    if (FileCalls::current().stat(file.c_str(), &info) != 0) {
        // The file itself cannot even be looked at: its folder keeps the player out.
        target = file.parent_path();
        if (FileCalls::current().stat(target.c_str(), &info) != 0)
            return "check the permissions of its folders";
    }
    // The effective user is the one the kernel checks file access against, so it is compared with
    // the owner.
    const std::string me = ReadFailure::ownerName(static_cast<unsigned>(::geteuid()));
    const std::string owner = ReadFailure::ownerName(static_cast<unsigned>(info.st_uid));
    const char* what = target == file ? "it" : "its folder";
    const bool folder = S_ISDIR(info.st_mode);
    // Ownership is tested first because chmod on another user's file is refused unless the caller
    // is privileged.
    if (info.st_uid != ::geteuid())
        return std::string(what) + " belongs to " + owner + ", not to " + me +
               " (maybe from a game started with sudo); give it back with: sudo chown " +
               (folder ? "-R " : "") + me + ": " + quoted(target);
    // A folder also needs x, without which the files in it cannot be reached even when it is
    // readable.
    return std::string(what) + " is yours but its permissions (" + modeText(info.st_mode) +
           ") keep you out; fix them with: chmod " + (folder ? "u+rwx " : "u+rw ") + quoted(target);
}

namespace {

std::string linkHint(const std::filesystem::path& file) {
    std::error_code ec;
    const std::filesystem::path target = std::filesystem::read_symlink(file, ec);
    // Not a link, or unreadable as one: the empty hint makes explain() use its general advice.
    if (ec) return {};
    return "it is a link to " + target.string() +
           ", which cannot be opened; restore that file or remove the link";
}

} // namespace

std::string ReadFailure::message(const std::filesystem::path& file) const {
    return std::string("cannot ") + step + " " + file.string() + ": " + reason;
}

std::string ReadFailure::explain(const std::filesystem::path& file) const {
    constexpr const char* kUntouched = "; the game has not changed it";
    // Handled before errno is looked at, since `error` is set only for the Missing and Unreadable
    // kinds.
    if (kind == Kind::NotRegular)
        return file.string() + " is " + type + ", not a file: move it away, then start the game again" +
               kUntouched;
    std::string hint;
    if (error == EACCES || error == EPERM) {
        hint = ReadFailure::permissionHint(file);
    } else if (error == ENOENT || error == ELOOP) {
        // A link whose target is gone gives ENOENT although the link itself is there.
        hint = linkHint(file);
    } else if (error == EIO) {
        hint = "the disk may be failing; copy the file somewhere safe and check the disk";
    }
    if (hint.empty()) hint = "fix that, then start the game again";
    std::string line = message(file);
    if (attempts > 1) line += " (tried " + std::to_string(attempts) + " times)";
    return line + "; " + hint + kUntouched;
}

std::string ReadFailure::ownerName(unsigned uid) {
    // Backs the strings that `entry` points to, so it must live until the name is copied into the
    // result. An entry too large for it makes the lookup fail, and the number is used instead.
    std::string buffer(16384, '\0');
    passwd entry{};
    passwd* found = nullptr;
    if (getpwuid_r(static_cast<uid_t>(uid), &entry, buffer.data(), buffer.size(), &found) == 0 &&
        found != nullptr && found->pw_name != nullptr && *found->pw_name != '\0')
        return found->pw_name;
    return "user " + std::to_string(uid);
}

std::string ReadFailure::typeName(unsigned mode) {
    // The type is a value within the S_IFMT bits, not a set of flags, so it is masked and compared
    // whole.
    switch (mode & S_IFMT) {
    case S_IFIFO:
        return "a FIFO";
    case S_IFDIR:
        return "a folder";
    case S_IFCHR:
    case S_IFBLK:
        return "a device";
    case S_IFSOCK:
        return "a socket";
    default:
        return "no regular file";
    }
}

} // namespace platform
