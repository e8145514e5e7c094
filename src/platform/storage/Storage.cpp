#include "platform/storage/Storage.h"

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace platform {

namespace fs = std::filesystem;

namespace {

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
    if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found != nullptr &&
        found->pw_dir != nullptr && *found->pw_dir != '\0')
        return found->pw_dir;
    return {};
}

fs::path defaultDataDirectory() {
    // Relative XDG paths are invalid and are ignored, as the base-directory rules ask.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg != nullptr && *xdg == '/')
        return fs::path(xdg) / "pawhouse";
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
    while (remaining > 0) {
        const ssize_t written = ::write(fd, data, remaining);
        if (written < 0) {
            if (errno == EINTR) continue;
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

// Closes the descriptor; on Linux an interrupted close has still released it.
bool closeChecked(int fd) { return ::close(fd) == 0 || errno == EINTR; }

bool isTemporaryTail(std::string_view tail) {
    // "<pid>-<counter>", both decimal.
    const std::size_t dash = tail.find('-');
    if (dash == std::string_view::npos || dash == 0 || dash + 1 == tail.size()) return false;
    for (std::size_t i = 0; i < tail.size(); ++i)
        if (i != dash && (tail[i] < '0' || tail[i] > '9')) return false;
    return true;
}

constexpr const char* kTemporaryMarker = ".tmp-";

} // namespace

const fs::path& Storage::dataDirectory() {
    DataDirectory& state = dataDirectoryState();
    if (!state.chosen) {
        state.path = defaultDataDirectory();
        state.chosen = true;
    }
    if (!state.created) {
        std::error_code error;
        fs::create_directories(state.path, error);
        // Failures show up, with their reason, at the first read or write.
        state.created = !error;
    }
    return state.path;
}

void Storage::setDataDirectory(fs::path directory) {
    DataDirectory& state = dataDirectoryState();
    state.chosen = !directory.empty();
    state.path = std::move(directory);
    state.created = false;
}

std::optional<std::string> Storage::readFile(const fs::path& file, std::string* error) {
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        setError(error, "cannot open " + file.string() + ": " + describeErrno(errno));
        return std::nullopt;
    }
    std::string content;
    struct stat info {};
    if (::fstat(fd, &info) == 0 && info.st_size > 0) content.reserve(static_cast<std::size_t>(info.st_size));
    char buffer[16384];
    while (true) {
        const ssize_t count = ::read(fd, buffer, sizeof buffer);
        if (count < 0) {
            if (errno == EINTR) continue;
            setError(error, "cannot read " + file.string() + ": " + describeErrno(errno));
            ::close(fd);
            return std::nullopt;
        }
        if (count == 0) break;
        content.append(buffer, static_cast<std::size_t>(count));
    }
    ::close(fd);
    return content;
}

bool Storage::writeFileAtomic(const fs::path& target, std::string_view bytes, std::string* error) {
    static std::atomic<unsigned long> counter{0};
    if (target.empty() || !target.has_filename()) {
        setError(error, "cannot write '" + target.string() + "': not a file name");
        return false;
    }
    const std::string temporary = target.string() + kTemporaryMarker + std::to_string(::getpid()) + "-" +
                                  std::to_string(counter.fetch_add(1));
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0) {
        setError(error, "cannot write " + target.string() + ": " + describeErrno(errno));
        return false;
    }
    const bool written = writeAll(fd, bytes);
    const int writeError = errno;
    const bool closed = closeChecked(fd);
    const int closeError = errno;
    if (!written || !closed) {
        setError(error,
                 "cannot write " + target.string() + ": " + describeErrno(written ? closeError : writeError));
        ::unlink(temporary.c_str());
        return false;
    }
    if (::rename(temporary.c_str(), target.c_str()) != 0) {
        setError(error, "cannot replace " + target.string() + ": " + describeErrno(errno));
        ::unlink(temporary.c_str());
        return false;
    }
    return true;
}

void Storage::removeStaleTemporaries(const fs::path& target) {
    const fs::path directory = target.has_parent_path() ? target.parent_path() : fs::path(".");
    const std::string prefix = target.filename().string() + kTemporaryMarker;
    std::error_code error;
    for (fs::directory_iterator it(directory, error), end; !error && it != end; it.increment(error)) {
        const std::string name = it->path().filename().string();
        if (name.size() <= prefix.size() || name.compare(0, prefix.size(), prefix) != 0) continue;
        if (!isTemporaryTail(std::string_view(name).substr(prefix.size()))) continue;
        std::error_code removeError;
        fs::remove(it->path(), removeError);
        if (removeError)
            std::fprintf(stderr, "pawhouse: cannot remove stale file %s: %s\n", it->path().c_str(),
                         removeError.message().c_str());
    }
}

bool Storage::appendLine(const fs::path& file, std::string_view line, std::string* error) {
    const int fd = ::open(file.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0666);
    if (fd < 0) {
        setError(error, "cannot open " + file.string() + ": " + describeErrno(errno));
        return false;
    }
    std::string bytes;
    bytes.reserve(line.size() + 1);
    bytes.append(line);
    bytes.push_back('\n');
    const bool written = writeAll(fd, bytes);
    const int writeError = errno;
    const bool closed = closeChecked(fd);
    if (!written || !closed) {
        setError(error,
                 "cannot append to " + file.string() + ": " + describeErrno(written ? errno : writeError));
        return false;
    }
    return true;
}

bool Storage::moveAside(const fs::path& file, const std::string& suffix) {
    const std::string base = file.string() + suffix;
    for (int attempt = 0; attempt < 10000; ++attempt) {
        const std::string candidate = attempt == 0 ? base : base + "-" + std::to_string(attempt);
        if (::renameat2(AT_FDCWD, file.c_str(), AT_FDCWD, candidate.c_str(), RENAME_NOREPLACE) == 0)
            return true;
        if (errno == EEXIST) continue;
        if (errno != EINVAL && errno != ENOSYS) return false;
        // The file system cannot refuse to replace; check first, then rename.
        struct stat info {};
        if (::lstat(candidate.c_str(), &info) == 0) continue;
        return ::rename(file.c_str(), candidate.c_str()) == 0;
    }
    return false;
}

} // namespace platform
