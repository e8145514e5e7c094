/*
 * Settles where the player's data lives and does the file work there: size-limited reads,
 * replacement through a temporary file, syncing, log appends and clean-up. writeFileAtomic() does
 * not sync, so syncFile() has to follow it before the new content can be counted on after a power
 * cut. Opens, writes, renames and syncs go through FileCalls, where tests can make them fail, and
 * are repeated when a signal interrupts them. Failures come back as a return value, mostly with a
 * message the caller may decline by passing null.
 */
#include "platform/storage/Storage.h"

#include "platform/storage/FileCalls.h"

#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <pwd.h>
#include <random>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace platform {

namespace fs = std::filesystem;

namespace {

// chosen means the path is settled, created that the folder is known to exist there. They are
// separate so that a failed creation is tried again on the next call while the path stays the
// same.
struct DataDirectory {
    fs::path path;
    bool chosen = false;
    bool created = false;
};

DataDirectory& dataDirectoryState() {
    static DataDirectory state;
    return state;
}

fs::path homeDirectory() {
    if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0') return home;
    // No HOME (a service account, a stripped environment): ask the password database.
    std::string buffer(16384, '\0');
    passwd entry{};
    passwd* found = nullptr;
    // A user without an entry gives result 0 with found still null, so both are tested. pw_dir
    // points into buffer; returning it copies the text into a path before buffer is destroyed.
    if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found != nullptr &&
        found->pw_dir != nullptr && *found->pw_dir != '\0')
        return found->pw_dir;
    return {};
}

fs::path defaultDataDirectory() {
    // Relative XDG paths are invalid and are ignored, as the base-directory rules ask.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg != nullptr && *xdg == '/')
        return fs::path(xdg) / "pawhouse";
    // With HOME=/home/player this gives /home/player/.local/share/pawhouse.
    if (fs::path home = homeDirectory(); !home.empty()) return home / ".local" / "share" / "pawhouse";
    return fs::current_path() / "pawhouse-data";
}

std::string describeErrno(int error) { return std::error_code(error, std::generic_category()).message(); }

void setError(std::string* error, const std::string& message) {
    if (error != nullptr) *error = message;
}

// Writes all bytes, retrying short writes and interrupted calls; false with errno set on failure.
bool writeAll(int fd, std::string_view bytes) {
    const char* data = bytes.data();
    std::size_t remaining = bytes.size();
    // After a short write the rest goes out in the next round: of 100 bytes with 60 written, 40
    // remain. Empty input makes no call and succeeds.
    while (remaining > 0) {
        const ssize_t written = FileCalls::current().write(fd, data, remaining);
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        // A zero result sets no errno, so EIO supplies a reason for the message; trying again
        // could loop forever.
        if (written == 0) {
            errno = EIO;
            return false;
        }
        data += written;
        remaining -= static_cast<std::size_t>(written);
    }
    return true;
}

// Closes the descriptor; on Linux an interrupted close has still released it, so it is never
// retried (that could close a descriptor another open just received).
bool closeChecked(int fd) { return FileCalls::current().close(fd) == 0 || errno == EINTR; }

// Repeats the open only when a signal interrupted it, in which case no descriptor was handed out.
// On any other failure errno is left for the caller, who must read it before making another call.
// The rename and sync helpers below work the same way.
int openRetrying(const char* path, int flags, mode_t mode) {
    int fd = -1;
    do {
        fd = FileCalls::current().open(path, flags, mode);
    } while (fd < 0 && errno == EINTR);
    return fd;
}

int renameRetrying(const char* from, const char* to) {
    int result = -1;
    do {
        result = FileCalls::current().rename(from, to);
    } while (result != 0 && errno == EINTR);
    return result;
}

int fsyncRetrying(int fd) {
    int result = -1;
    do {
        result = FileCalls::current().fsync(fd);
    } while (result != 0 && errno == EINTR);
    return result;
}

constexpr const char* kTemporaryMarker = ".tmp-";
// randomTail() builds names from this length and alphabet, and isTemporaryTail() recognises them
// by the same two. After a change to either, leftovers with the former kind of tail may no longer
// be cleaned up. Ten places of 62 characters give about 8.4e17 names.
constexpr std::size_t kRandomTailLength = 10;
constexpr std::string_view kTailAlphabet = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";

bool isTemporaryTail(std::string_view tail) {
    // Ours: ten letters or digits. Older runs wrote "<pid>-<counter>", both decimal.
    if (tail.size() == kRandomTailLength && tail.find_first_not_of(kTailAlphabet) == std::string_view::npos)
        return true;
    // "4321-7" passes: its dash is at index 4 and the rest are digits. "-7", "4321-" and "43-2-1"
    // are refused.
    const std::size_t dash = tail.find('-');
    if (dash == std::string_view::npos || dash == 0 || dash + 1 == tail.size()) return false;
    for (std::size_t i = 0; i < tail.size(); ++i)
        if (i != dash && (tail[i] < '0' || tail[i] > '9')) return false;
    return true;
}

// An unguessable temporary name beside the target, as mkstemp would pick.
std::string randomTail() {
    static std::mt19937_64 generator{std::random_device{}()};
    // Both bounds are inclusive, hence the - 1: indexes run from 0 to 61.
    std::uniform_int_distribution<std::size_t> pick(0, kTailAlphabet.size() - 1);
    std::string tail(kRandomTailLength, 'x');
    for (char& c : tail)
        c = kTailAlphabet[pick(generator)];
    return tail;
}

// Creates the folder and its missing parents, the last one private to the player.
bool createPrivateDirectory(const fs::path& directory, std::error_code& error) {
    if (fs::is_directory(directory, error)) return true;
    // A missing folder can set error as well, and at this point that is no failure.
    error.clear();
    // A bare relative name has no parent, and "/" is its own parent; neither leaves anything to
    // create first.
    if (directory.has_parent_path() && directory.parent_path() != directory) {
        fs::create_directories(directory.parent_path(), error);
        if (error) return false;
    }
    // mkdir() is used for the last folder because it takes a mode, which create_directories() does
    // not. EEXIST is let through, since another process may have made the folder after the first
    // check; the test below decides whether it really is one.
    if (::mkdir(directory.c_str(), 0700) != 0 && errno != EEXIST) {
        error = std::error_code(errno, std::generic_category());
        return false;
    }
    if (!fs::is_directory(directory, error)) {
        // Finding something other than a folder is no error to is_directory(), so a reason is
        // filled in for the caller's message.
        if (!error) error = std::make_error_code(std::errc::not_a_directory);
        return false;
    }
    return true;
}

} // namespace

const fs::path& Storage::dataDirectory() {
    DataDirectory& state = dataDirectoryState();
    if (!state.chosen) {
        state.path = defaultDataDirectory();
        state.chosen = true;
    }
    // Creation is attempted on each call until it succeeds, so a folder that becomes possible
    // later is still made.
    if (!state.created) {
        std::error_code error;
        // Failures show up, with their reason, at the first read or write.
        state.created = createPrivateDirectory(state.path, error);
    }
    return state.path;
}

void Storage::setDataDirectory(fs::path directory) {
    DataDirectory& state = dataDirectoryState();
    // Tested before the move below empties directory. Clearing created makes the next
    // dataDirectory() call create the new folder.
    state.chosen = !directory.empty();
    state.path = std::move(directory);
    state.created = false;
}

std::optional<std::string> Storage::readFile(const fs::path& file, std::string* error, std::size_t limit) {
    // Non-blocking, so that a FIFO planted at the path cannot hang the game before the type check.
    const int fd = openRetrying(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK, 0);
    if (fd < 0) {
        setError(error, "cannot open " + file.string() + ": " + describeErrno(errno));
        return std::nullopt;
    }
    struct stat info {};
    // The open descriptor is examined, not the path, so the file checked is the very file that is
    // read.
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        setError(error, "cannot read " + file.string() + ": not a regular file");
        ::close(fd);
        return std::nullopt;
    }
    // The limit is inclusive: a file of exactly limit bytes is accepted.
    if (static_cast<std::uintmax_t>(info.st_size) > limit) {
        setError(error, "cannot read " + file.string() + ": larger than " + std::to_string(limit) + " bytes");
        ::close(fd);
        return std::nullopt;
    }
    std::string content;
    content.reserve(static_cast<std::size_t>(info.st_size));
    char buffer[16384];
    while (true) {
        const ssize_t count = ::read(fd, buffer, sizeof buffer);
        if (count < 0) {
            if (errno == EINTR) continue;
            setError(error, "cannot read " + file.string() + ": " + describeErrno(errno));
            ::close(fd);
            return std::nullopt;
        }
        // Reading goes on to the end of the file instead of stopping at st_size, which is only the
        // size at the time of the check.
        if (count == 0) break;
        // The file may grow while it is read.
        if (content.size() + static_cast<std::size_t>(count) > limit) {
            setError(error,
                     "cannot read " + file.string() + ": larger than " + std::to_string(limit) + " bytes");
            ::close(fd);
            return std::nullopt;
        }
        content.append(buffer, static_cast<std::size_t>(count));
    }
    ::close(fd);
    return content;
}

// Writes the bytes to a new file beside the target and renames it over the target, so a reader
// finds either the old content or the new, not a mixture. The temporary must be in the same folder
// because rename() cannot cross file systems. On failure the target keeps its old content. On
// success it is a new file open to its owner alone, and a link at that path is replaced, not
// followed.
bool Storage::writeFileAtomic(const fs::path& target, std::string_view bytes, std::string* error) {
    if (target.empty() || !target.has_filename()) {
        setError(error, "cannot write '" + target.string() + "': not a file name");
        return false;
    }
    ignoreFileSizeSignal();
    std::string temporary;
    int fd = -1;
    // A name someone planted beside the target is passed over, never written through.
    for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
        temporary = target.string() + kTemporaryMarker + randomTail();
        fd = openRetrying(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        // Only a taken name is worth another try with a fresh tail; other errors would most likely
        // meet the next name too.
        if (fd < 0 && errno != EEXIST) break;
    }
    if (fd < 0) {
        setError(error, "cannot write " + target.string() + ": " + describeErrno(errno));
        return false;
    }
    const bool written = writeAll(fd, bytes);
    // Saved at once, because the close below may overwrite errno. The value has a meaning only
    // when written is false.
    const int writeError = errno;
    // The descriptor is closed even after a failed write. A close error counts as a failed write,
    // since some file systems report a delayed write error only here.
    const bool closed = closeChecked(fd);
    const int closeError = errno;
    if (!written || !closed) {
        setError(error,
                 "cannot write " + target.string() + ": " + describeErrno(written ? closeError : writeError));
        ::unlink(temporary.c_str());
        return false;
    }
    if (renameRetrying(temporary.c_str(), target.c_str()) != 0) {
        setError(error, "cannot replace " + target.string() + ": " + describeErrno(errno));
        ::unlink(temporary.c_str());
        return false;
    }
    return true;
}

// Flushes the file first and its folder second, and succeeds only when both did. A read-only
// descriptor is enough: fsync() flushes the file's data whichever descriptor wrote it.
bool Storage::syncFile(const fs::path& file, std::string* error) {
    const int fd = openRetrying(file.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW, 0);
    if (fd < 0) {
        setError(error, "cannot sync " + file.string() + ": " + describeErrno(errno));
        return false;
    }
    const bool synced = fsyncRetrying(fd) == 0;
    const int syncError = errno;
    // The result is ignored because nothing was written through this descriptor.
    closeChecked(fd);
    if (!synced) {
        setError(error, "cannot sync " + file.string() + ": " + describeErrno(syncError));
        return false;
    }
    // The rename lives in the folder: sync it too, or a power cut may bring back the old name.
    const fs::path directory = file.has_parent_path() ? file.parent_path() : fs::path(".");
    const int dirFd = openRetrying(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC, 0);
    if (dirFd < 0) {
        setError(error, "cannot sync " + directory.string() + ": " + describeErrno(errno));
        return false;
    }
    const bool dirSynced = fsyncRetrying(dirFd) == 0;
    const int dirError = errno;
    closeChecked(dirFd);
    if (!dirSynced) {
        setError(error, "cannot sync " + directory.string() + ": " + describeErrno(dirError));
        return false;
    }
    return true;
}

// The static's initialiser runs once per process, even when several threads arrive together, so
// callers can call this before each write. The setting applies to the whole process.
void Storage::ignoreFileSizeSignal() {
    // Over a file-size limit the kernel would kill the game; ignored, the write fails with EFBIG
    // and takes the same path as a full disk.
    static const bool ignored = [] {
        std::signal(SIGXFSZ, SIG_IGN);
        return true;
    }();
    (void)ignored;
}

// An empty result means the folder is usable; otherwise the text says why not. The folder is
// created if missing.
std::optional<std::string> Storage::checkWritableDirectory(const fs::path& directory) {
    if (directory.empty()) return "the data folder is empty";
    // PATH_MAX is 4096 on Linux, so paths of 4032 bytes or more are refused. The 64 bytes leave
    // room for names added below the folder; the probe takes 27 with its slash.
    if (directory.native().size() >= PATH_MAX - 64) return "the data folder's path is too long";
    std::error_code error;
    if (!createPrivateDirectory(directory, error))
        return "cannot create the data folder " + directory.string() + ": " + error.message();
    // Only a real write tells (read-only mounts, ACLs, full disks).
    const fs::path probe = directory / (".pawhouse-probe-" + randomTail());
    const int fd = openRetrying(probe.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0) return "cannot write in the data folder " + directory.string() + ": " + describeErrno(errno);
    closeChecked(fd);
    ::unlink(probe.c_str());
    return std::nullopt;
}

// Deletes files named after the target plus the marker and a recognised tail: for "save.json",
// "save.json.tmp-4321-7" goes while "save.json.tmp-old" stays. It must not run during a write to
// the same target, whose temporary looks just like a leftover.
void Storage::removeStaleTemporaries(const fs::path& target) {
    const fs::path directory = target.has_parent_path() ? target.parent_path() : fs::path(".");
    const std::string prefix = target.filename().string() + kTemporaryMarker;
    std::error_code error;
    for (fs::directory_iterator it(directory, error), end; !error && it != end; it.increment(error)) {
        const std::string name = it->path().filename().string();
        if (name.size() <= prefix.size() || name.compare(0, prefix.size(), prefix) != 0) continue;
        if (!isTemporaryTail(std::string_view(name).substr(prefix.size()))) continue;
        // A separate error code, so that one file that cannot be removed does not end the loop.
        std::error_code removeError;
        fs::remove(it->path(), removeError);
        if (removeError)
            std::fprintf(stderr, "pawhouse: cannot remove stale file %s: %s\n", it->path().c_str(),
                         removeError.message().c_str());
    }
}

bool Storage::appendLine(const fs::path& file, std::string_view line, std::string* error) {
    ignoreFileSizeSignal();
    // Logs never follow a link: a planted one could make the game append to any file of the player's.
    const int fd = openRetrying(file.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0) {
        setError(error, "cannot open " + file.string() + ": " + describeErrno(errno));
        return false;
    }
    // The line and its newline go out in one buffer, so a single append normally carries both and
    // other writers cannot slip in between.
    std::string bytes;
    bytes.reserve(line.size() + 1);
    bytes.append(line);
    bytes.push_back('\n');
    const bool written = writeAll(fd, bytes);
    const int writeError = errno;
    const bool closed = closeChecked(fd);
    const int closeError = errno;
    if (!written || !closed) {
        setError(error, "cannot append to " + file.string() + ": " +
                            describeErrno(written ? closeError : writeError));
        return false;
    }
    return true;
}

// Renames the file to its name plus suffix, or to the first numbered name that is free: with
// ".bad", "save.json" becomes "save.json.bad", then "save.json.bad-1", up to "-9999". Gives false
// when the rename fails for another reason or all 10000 names are taken.
bool Storage::moveAside(const fs::path& file, const std::string& suffix) {
    const std::string base = file.string() + suffix;
    for (int attempt = 0; attempt < 10000; ++attempt) {
        const std::string candidate = attempt == 0 ? base : base + "-" + std::to_string(attempt);
        if (FileCalls::current().renameNoReplace(file.c_str(), candidate.c_str()) == 0) return true;
        if (errno == EINTR) {
            // Cancels the loop's increment, so an interrupted call tries the same name again.
            --attempt;
            continue;
        }
        if (errno == EEXIST) continue;
        // EINVAL and ENOSYS mean that the file system or the kernel lacks the no-replace rename;
        // other errors end the search.
        if (errno != EINVAL && errno != ENOSYS) return false;
        // The file system cannot refuse to replace; check first, then rename.
        struct stat info {};
        // lstat() does not follow links, so even a dangling link counts as a taken name.
        if (::lstat(candidate.c_str(), &info) == 0) continue;
        return renameRetrying(file.c_str(), candidate.c_str()) == 0;
    }
    return false;
}

} // namespace platform
