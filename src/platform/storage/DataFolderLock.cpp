#include "platform/storage/DataFolderLock.h"

#include "platform/storage/Storage.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <string>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

// The process id the holder wrote into the lock file, for the message; empty when unknown.
std::string holderOf(int fd) {
    char buffer[32] = {};
    const ssize_t n = ::pread(fd, buffer, sizeof buffer - 1, 0);
    if (n <= 0) return {};
    std::string text(buffer, static_cast<std::size_t>(n));
    while (!text.empty() && (text.back() == '\n' || text.back() == ' '))
        text.pop_back();
    return text.find_first_not_of("0123456789") == std::string::npos ? text : std::string();
}

// Read and written (the holder's process id), never through a link, new ones private.
int openLockFile(const std::filesystem::path& file) {
    constexpr int kFlags = O_RDWR | O_NOFOLLOW | O_CLOEXEC;
    for (int attempt = 0; attempt < 2; ++attempt) {
        const int fd = ::open(file.c_str(), kFlags);
        if (fd >= 0 || errno != ENOENT) return fd;
        const int created = ::open(file.c_str(), kFlags | O_CREAT | O_EXCL, 0600);
        if (created >= 0) {
            (void)::fchmod(created, 0600);
            return created;
        }
        if (errno != EEXIST) return -1;
    }
    return -1;
}

} // namespace

DataFolderLock::~DataFolderLock() { release(); }

void DataFolderLock::release() {
    if (fd_ < 0) return;
    ::close(fd_); // lets go of the lock
    fd_ = -1;
}

std::optional<std::string> DataFolderLock::acquire(const std::filesystem::path& folder) {
    release();
    const std::filesystem::path file = folder / kFileName;
    const int fd = openLockFile(file);
    if (fd < 0)
        return "cannot open the lock file " + file.string() + ": " + Storage::errnoText(errno) +
               "; fix that or choose another folder with --data-dir";
    constexpr int kInterruptedTries = 64;
    int result = ::flock(fd, LOCK_EX | LOCK_NB);
    for (int tries = 1; result != 0 && errno == EINTR && tries < kInterruptedTries; ++tries)
        result = ::flock(fd, LOCK_EX | LOCK_NB);
    if (result != 0 && (errno == EWOULDBLOCK || errno == EAGAIN)) {
        const std::string holder = holderOf(fd);
        ::close(fd);
        return "Pawhouse is already running on the data folder " + folder.string() +
               (holder.empty() ? std::string() : " (process " + holder + ")") +
               "; two games there would save over each other. Close the other one first, or use "
               "--data-dir for another folder";
    }
    if (result != 0) {
        // Refusing to start over a missing feature would keep the player from the game.
        std::fprintf(stderr,
                     "pawhouse: the data folder %s cannot be locked (%s); do not start a second game on it\n",
                     folder.c_str(), Storage::errnoText(errno).c_str());
    }
    // Who holds it, for the message a second game gives.
    const std::string pid = std::to_string(::getpid()) + "\n";
    if (::ftruncate(fd, 0) == 0) (void)::pwrite(fd, pid.data(), pid.size(), 0);
    fd_ = fd;
    return std::nullopt;
}

} // namespace platform
