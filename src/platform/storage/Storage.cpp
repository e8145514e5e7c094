#include "platform/storage/Storage.h"

#include "platform/storage/FileCalls.h"
#include "platform/storage/KeptFolder.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <climits>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <mutex>
#include <pwd.h>
#include <random>
#include <sys/stat.h>
#include <system_error>
#include <thread>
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

FileCalls& calls() { return FileCalls::current(); }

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

void setError(std::string* error, const std::string& message) {
    if (error != nullptr) *error = message;
}

// An interrupted call is tried again, but not for ever: a signal storm ends in the failure path.
constexpr int kInterruptedTries = 64;
// A whole read that met an I/O error is tried this often, a moment apart, before it counts.
constexpr int kReadTries = 3;
constexpr std::chrono::milliseconds kReadRetryPause{20};

template <class Call> auto retryInterrupted(Call call) {
    auto result = call();
    for (int tries = 1; result < 0 && errno == EINTR && tries < kInterruptedTries; ++tries)
        result = call();
    return result;
}

// Writes all bytes, retrying short writes and interrupted calls; false with errno set on failure.
bool writeAll(int fd, std::string_view bytes) {
    const char* data = bytes.data();
    std::size_t remaining = bytes.size();
    int interrupted = 0;
    while (remaining > 0) {
        const ssize_t written = calls().write(fd, data, remaining);
        if (written < 0) {
            if (errno == EINTR && ++interrupted < kInterruptedTries) continue;
            return false;
        }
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
bool closeChecked(int fd) { return calls().close(fd) == 0 || errno == EINTR; }

int openRetrying(const char* path, int flags, mode_t mode) {
    return retryInterrupted([&] { return calls().open(path, flags, mode); });
}

int renameRetrying(const char* from, const char* to) {
    return retryInterrupted([&] { return calls().rename(from, to); });
}

int renameRetrying(int folder, const char* from, const char* to) {
    return retryInterrupted([&] { return calls().renameat(folder, from, folder, to); });
}

int fsyncRetrying(int fd) {
    return retryInterrupted([&] { return calls().fsync(fd); });
}

// Creates a file no one else can read, whatever the umask; -1 with errno set.
int createPrivate(const char* path, int flags) {
    const int fd = openRetrying(path, flags | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd >= 0) (void)calls().fchmod(fd, 0600); // a file system without modes keeps its own
    return fd;
}

// The same, `name` in the folder open as `folder` (AT_FDCWD: `name` is a path). In the kept
// folder, the first new file tells whether the mode comes out as asked; while it does, the
// chmod (a call at every save) is left out.
int createPrivate(int folder, const char* name, int flags, bool kept) {
    const int fd = retryInterrupted([&] {
        return calls().openat(folder, name, flags | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    });
    if (fd < 0) return fd;
    if (kept && KeptFolder::newFiles() == KeptFolder::NewFiles::Unknown) {
        struct stat info {};
        const bool asAsked = calls().fstat(fd, &info) == 0 && (info.st_mode & 07777) == 0600;
        KeptFolder::learnNewFiles(asAsked ? KeptFolder::NewFiles::Private : KeptFolder::NewFiles::NeedChmod);
    }
    if (!kept || KeptFolder::newFiles() != KeptFolder::NewFiles::Private) (void)calls().fchmod(fd, 0600);
    return fd;
}

fs::path folderOf(const fs::path& file) {
    return file.has_parent_path() ? file.parent_path() : fs::path(".");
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

// An unguessable temporary name beside the target, as mkstemp would pick: ten letters or digits
// from one draw (62^10 < 2^64).
std::string randomTail() {
    static std::mt19937_64 generator{std::random_device{}()};
    static std::mutex guard; // the checkpoint's worker names its temporaries too
    std::uint64_t draw = 0;
    {
        std::lock_guard lock(guard);
        draw = generator();
    }
    std::string tail(kRandomTailLength, 'x');
    for (char& c : tail) {
        c = kTailAlphabet[draw % kTailAlphabet.size()];
        draw /= kTailAlphabet.size();
    }
    return tail;
}

bool isDirectory(const fs::path& path, int& error) {
    struct stat info {};
    if (calls().stat(path.c_str(), &info) != 0) {
        error = errno;
        return false;
    }
    error = S_ISDIR(info.st_mode) ? 0 : ENOTDIR;
    return error == 0;
}

} // namespace

bool Storage::createPrivateFolder(const fs::path& folder, std::error_code& error) {
    int code = 0;
    if (isDirectory(folder, code)) return true;
    fs::path partial;
    for (const fs::path& part : folder) {
        partial /= part;
        if (part.empty() || part == "/" || part == "." || part == "..") continue;
        if (isDirectory(partial, code)) continue;
        if (code != ENOENT) break;
        if (retryInterrupted([&] { return calls().mkdir(partial.c_str(), 0700); }) == 0) {
            (void)calls().chmod(partial.c_str(), 0700); // the umask may have taken bits away
            code = 0;
            continue;
        }
        code = errno;
        // Made by someone else meanwhile: fine, if it is a folder.
        if (code != EEXIST || !isDirectory(partial, code)) break;
    }
    if (code == 0) isDirectory(folder, code);
    error = std::error_code(code, std::generic_category());
    return code == 0;
}

namespace {

std::optional<std::string> readOnce(const fs::path& file, ReadFailure& failure, std::size_t limit) {
    failure = ReadFailure{};
    auto fail = [&](ReadFailure::Kind kind, int error, const char* step, std::string reason) {
        failure.kind = kind;
        failure.error = error;
        failure.step = step;
        failure.reason = std::move(reason);
    };
    // Non-blocking, so that a FIFO planted at the path cannot hang the game before the type check.
    const int fd = openRetrying(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK, 0);
    if (fd < 0) {
        const int error = errno;
        struct stat link {};
        // A name that is there (a dangling link, say) is not a missing file.
        const bool absent = error == ENOENT && calls().lstat(file.c_str(), &link) != 0;
        fail(absent ? ReadFailure::Kind::Missing : ReadFailure::Kind::Unreadable, error, "open",
             Storage::errnoText(error));
        return std::nullopt;
    }
    struct stat info {};
    std::optional<std::string> content;
    if (calls().fstat(fd, &info) != 0) {
        fail(ReadFailure::Kind::Unreadable, errno, "read", Storage::errnoText(errno));
    } else if (!S_ISREG(info.st_mode)) {
        failure.type = ReadFailure::typeName(info.st_mode);
        fail(ReadFailure::Kind::NotRegular, 0, "read", "not a regular file (" + failure.type + ")");
    } else if (static_cast<std::uintmax_t>(info.st_size) > limit) {
        fail(ReadFailure::Kind::TooLarge, 0, "read", "larger than " + std::to_string(limit) + " bytes");
    } else {
        content.emplace();
        content->reserve(static_cast<std::size_t>(info.st_size));
        char buffer[16384];
        int interrupted = 0;
        while (true) {
            const ssize_t count = calls().read(fd, buffer, sizeof buffer);
            if (count < 0 && errno == EINTR && ++interrupted < kInterruptedTries) continue;
            if (count < 0) {
                fail(ReadFailure::Kind::Unreadable, errno, "read", Storage::errnoText(errno));
                content.reset();
                break;
            }
            if (count == 0) break;
            // The file may grow while it is read.
            if (content->size() + static_cast<std::size_t>(count) > limit) {
                fail(ReadFailure::Kind::TooLarge, 0, "read",
                     "larger than " + std::to_string(limit) + " bytes");
                content.reset();
                break;
            }
            content->append(buffer, static_cast<std::size_t>(count));
        }
    }
    calls().close(fd);
    return content;
}

bool syncFolder(const fs::path& directory, std::string* error) {
    const int dirFd = openRetrying(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC, 0);
    if (dirFd < 0) {
        setError(error, "cannot sync " + directory.string() + ": " + Storage::errnoText(errno));
        return false;
    }
    const bool synced = fsyncRetrying(dirFd) == 0;
    const int syncError = errno;
    closeChecked(dirFd);
    if (!synced) setError(error, "cannot sync " + directory.string() + ": " + Storage::errnoText(syncError));
    return synced;
}

// One reading of the whole file open as `fd`, from its start, as readOnce() reads one by name.
bool readOnceAt(int fd, std::size_t expected, Storage::ReadBack& back) {
    auto fail = [&](ReadFailure::Kind kind, int error, std::string_view reason) {
        back.failure.kind = kind;
        back.failure.error = error;
        back.failure.step = "read";
        back.failure.reason.assign(reason);
        return false;
    };
    // A byte of room beyond what was written: the storage is sized once for a file that keeps
    // its size, and a read that ends short of the room is at the end of the file (a regular file
    // reads short only there), so one read takes it whole.
    if (back.storage.size() < expected + 1) back.storage.resize(expected + 1);
    back.size = 0;
    int interrupted = 0;
    while (true) {
        const std::size_t room = back.storage.size() - back.size;
        const ssize_t count =
            calls().pread(fd, back.storage.data() + back.size, room, static_cast<off_t>(back.size));
        if (count < 0 && errno == EINTR && ++interrupted < kInterruptedTries) continue;
        if (count < 0) return fail(ReadFailure::Kind::Unreadable, errno, Storage::errnoText(errno));
        back.size += static_cast<std::size_t>(count);
        if (back.size > Storage::kRecordLimit)
            return fail(ReadFailure::Kind::TooLarge, 0,
                        "larger than " + std::to_string(Storage::kRecordLimit) + " bytes");
        if (static_cast<std::size_t>(count) < room) return true;
        // The file grew while it was read.
        back.storage.resize(std::min(back.storage.size() * 2, Storage::kRecordLimit + 1));
    }
}

// The whole file open as `fd` into `back`; I/O errors are tried again as readFile() tries them.
void readBackAt(int fd, std::size_t expected, Storage::ReadBack& back) {
    for (int attempt = 1;; ++attempt) {
        back.failure = ReadFailure{};
        back.failure.attempts = attempt;
        back.read = readOnceAt(fd, expected, back);
        const bool transient = back.failure.kind == ReadFailure::Kind::Unreadable &&
                               (back.failure.error == EIO || back.failure.error == EINTR);
        if (back.read || !transient || attempt >= kReadTries) return;
        std::this_thread::sleep_for(kReadRetryPause);
    }
}

// Where a replace makes its calls: in its kept folder by names, or by whole paths.
struct Place {
    int folder = AT_FDCWD;
    std::string target; // the target's name in `folder`, or its path
};

Place placeOf(const fs::path& target, bool keep) {
    if (keep) {
        if (const int folder = KeptFolder::open(target); folder >= 0) return {folder, KeptFolder::name()};
    }
    return {AT_FDCWD, target.native()};
}

// The bytes into a new temporary beside the target, then renamed over it; with `durable`, the
// temporary reaches the disk before the rename and the folder after it; with `back`, the folder
// is kept open and the temporary is read back before the rename.
bool replaceFile(const fs::path& target, std::string_view bytes, bool durable, std::string* error,
                 Storage::ReadBack* back) {
    if (target.empty() || !target.has_filename()) {
        setError(error, "cannot write '" + target.string() + "': not a file name");
        return false;
    }
    Storage::ignoreFileSizeSignal();
    Place place = placeOf(target, back != nullptr);
    bool reopened = false;
    std::string temporary;
    int fd = -1;
    // A name someone planted beside the target is passed over, never written through.
    for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
        temporary = place.target + kTemporaryMarker + randomTail();
        fd = createPrivate(place.folder, temporary.c_str(), back != nullptr ? O_RDWR : O_WRONLY,
                           place.folder != AT_FDCWD);
        if (fd < 0 && errno == ENOENT && place.folder != AT_FDCWD && !reopened) {
            // The kept folder was removed (maybe made again since): open it anew.
            KeptFolder::close();
            place = placeOf(target, true);
            reopened = true;
            continue;
        }
        if (fd < 0 && errno != EEXIST) break;
    }
    if (fd < 0) {
        setError(error, "cannot write " + target.string() + ": " + Storage::errnoText(errno));
        return false;
    }
    bool written = writeAll(fd, bytes);
    int writeError = errno;
    if (written && durable && fsyncRetrying(fd) != 0) {
        written = false;
        writeError = errno;
    }
    if (back != nullptr) {
        back->read = false;
        if (written) readBackAt(fd, bytes.size(), *back);
    }
    const bool closed = closeChecked(fd);
    const int closeError = errno;
    if (!written || !closed) {
        setError(error, "cannot write " + target.string() + ": " +
                            Storage::errnoText(written ? closeError : writeError));
        calls().unlinkat(place.folder, temporary.c_str(), 0);
        return false;
    }
    if (renameRetrying(place.folder, temporary.c_str(), place.target.c_str()) != 0) {
        setError(error, "cannot replace " + target.string() + ": " + Storage::errnoText(errno));
        calls().unlinkat(place.folder, temporary.c_str(), 0);
        return false;
    }
    return !durable || syncFolder(folderOf(target), error);
}

} // namespace

const fs::path& Storage::dataDirectory() {
    DataDirectory& state = dataDirectoryState();
    if (!state.chosen) {
        state.path = defaultDataDirectory();
        state.chosen = true;
    }
    if (!state.created && !checkPathLength(state.path)) {
        std::error_code error;
        // Failures show up, with their reason, at the first read or write.
        state.created = createPrivateFolder(state.path, error);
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

std::optional<std::string> Storage::readFile(const fs::path& file, ReadFailure& failure, std::size_t limit) {
    for (int attempt = 1;; ++attempt) {
        std::optional<std::string> content = readOnce(file, failure, limit);
        failure.attempts = attempt;
        const bool transient =
            failure.kind == ReadFailure::Kind::Unreadable && (failure.error == EIO || failure.error == EINTR);
        if (content || !transient || attempt >= kReadTries) return content;
        std::this_thread::sleep_for(kReadRetryPause);
    }
}

std::optional<std::string> Storage::readFile(const fs::path& file, std::string* error, std::size_t limit) {
    ReadFailure failure;
    std::optional<std::string> content = readFile(file, failure, limit);
    if (!content) setError(error, failure.message(file));
    return content;
}

bool Storage::writeFileAtomic(const fs::path& target, std::string_view bytes, std::string* error) {
    return replaceFile(target, bytes, false, error, nullptr);
}

bool Storage::writeFileAtomic(const fs::path& target, std::string_view bytes, ReadBack& back,
                              std::string* error) {
    return replaceFile(target, bytes, false, error, &back);
}

bool Storage::writeFileDurable(const fs::path& target, std::string_view bytes, std::string* error) {
    return replaceFile(target, bytes, true, error, nullptr);
}

std::string Storage::errnoText(int error) {
    return std::error_code(error, std::generic_category()).message();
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

std::optional<std::string> Storage::checkPathLength(const fs::path& path) {
    // Room for the longest name the game puts in the folder ("User.json.checkpoint.tmp-…").
    constexpr std::size_t kRoomForNames = 64;
    if (path.native().size() + kRoomForNames >= PATH_MAX)
        return "the path " + path.native().substr(0, 40) + "… is " + std::to_string(path.native().size()) +
               " bytes long; the longest the system takes for the data folder is " +
               std::to_string(PATH_MAX - kRoomForNames - 1);
    for (const fs::path& part : path)
        if (part.native().size() > NAME_MAX)
            return "the folder name " + part.native().substr(0, 40) + "… is " +
                   std::to_string(part.native().size()) + " bytes long; the longest the system takes is " +
                   std::to_string(NAME_MAX);
    return std::nullopt;
}

std::optional<std::string> Storage::checkWritableDirectory(const fs::path& directory) {
    if (directory.empty()) return "the data folder is empty";
    // Before anything is created: a path the system cannot take must not leave folders behind.
    if (std::optional<std::string> tooLong = checkPathLength(directory))
        return "the data folder's path is too long: " + *tooLong;
    std::error_code error;
    if (!createPrivateFolder(directory, error))
        return "cannot create the data folder " + directory.string() + ": " + error.message();
    // Only a real write tells (read-only mounts, ACLs, full disks).
    const fs::path probe = directory / (".pawhouse-probe-" + randomTail());
    const int fd = createPrivate(probe.c_str(), O_WRONLY);
    if (fd < 0) {
        const int writeError = errno;
        std::string problem =
            "cannot write in the data folder " + directory.string() + ": " + Storage::errnoText(writeError);
        if (writeError == EACCES || writeError == EPERM)
            problem += "; " + ReadFailure::permissionHint(directory);
        return problem;
    }
    closeChecked(fd);
    calls().unlink(probe.c_str());
    return std::nullopt;
}

void Storage::removeStaleTemporaries(const fs::path& target) {
    const fs::path directory = folderOf(target);
    const std::string prefix = target.filename().string() + kTemporaryMarker;
    std::vector<std::string> names;
    if (calls().list(directory.c_str(), names) != 0) return;
    for (const std::string& name : names) {
        if (name.size() <= prefix.size() || name.compare(0, prefix.size(), prefix) != 0) continue;
        if (!isTemporaryTail(std::string_view(name).substr(prefix.size()))) continue;
        const fs::path stale = directory / name;
        if (calls().unlink(stale.c_str()) != 0 && errno != ENOENT)
            std::fprintf(stderr, "pawhouse: cannot remove stale file %s: %s\n", stale.c_str(),
                         Storage::errnoText(errno).c_str());
    }
}

int Storage::openToAppend(const fs::path& file) {
    // Logs never follow a link: a planted one could make the game append to any file of the player's.
    constexpr int kFlags = O_WRONLY | O_APPEND | O_NOFOLLOW | O_CLOEXEC;
    for (int attempt = 0; attempt < 2; ++attempt) {
        const int fd = openRetrying(file.c_str(), kFlags, 0);
        if (fd >= 0 || errno != ENOENT) return fd;
        const int created = createPrivate(file.c_str(), kFlags);
        if (created >= 0 || errno != EEXIST) return created;
        // Created by someone else in between: open that one.
    }
    return -1;
}

bool Storage::appendLine(const fs::path& file, std::string_view line, std::string* error) {
    ignoreFileSizeSignal();
    const int fd = openToAppend(file);
    if (fd < 0) {
        setError(error, "cannot open " + file.string() + ": " + Storage::errnoText(errno));
        return false;
    }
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
                            Storage::errnoText(written ? closeError : writeError));
        return false;
    }
    return true;
}

bool Storage::moveAside(const fs::path& file, const std::string& suffix) {
    const std::string base = file.string() + suffix;
    int interrupted = 0;
    for (int attempt = 0; attempt < 10000; ++attempt) {
        const std::string candidate = attempt == 0 ? base : base + "-" + std::to_string(attempt);
        if (calls().renameNoReplace(file.c_str(), candidate.c_str()) == 0) return true;
        if (errno == EINTR && ++interrupted < kInterruptedTries) {
            --attempt;
            continue;
        }
        if (errno == EEXIST) continue;
        if (errno != EINVAL && errno != ENOSYS) return false;
        // The file system cannot refuse to replace; check first, then rename.
        struct stat info {};
        if (calls().lstat(candidate.c_str(), &info) == 0) continue;
        return renameRetrying(file.c_str(), candidate.c_str()) == 0;
    }
    return false;
}

bool Storage::exists(const fs::path& path) {
    struct stat info {};
    return calls().lstat(path.c_str(), &info) == 0;
}

} // namespace platform
