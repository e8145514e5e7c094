#include "platform/storage/FileCalls.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

namespace platform {

int FileCalls::open(const char* path, int flags, mode_t mode) { return ::open(path, flags, mode); }

ssize_t FileCalls::write(int fd, const void* data, std::size_t size) { return ::write(fd, data, size); }

int FileCalls::rename(const char* from, const char* to) { return ::rename(from, to); }

int FileCalls::renameNoReplace(const char* from, const char* to) {
#ifdef RENAME_NOREPLACE
    return ::renameat2(AT_FDCWD, from, AT_FDCWD, to, RENAME_NOREPLACE);
#else
    // A C library without renameat2 (the browser build's): the caller checks, then renames.
    (void)from;
    (void)to;
    errno = ENOSYS;
    return -1;
#endif
}

int FileCalls::fsync(int fd) { return ::fsync(fd); }

int FileCalls::close(int fd) { return ::close(fd); }

FileCalls& FileCalls::current() {
    // Never destroyed: the checkpoint's worker may still sync while the process exits.
    static FileCalls& real = *new FileCalls;
    return installed_ != nullptr ? *installed_ : real;
}

void FileCalls::install(FileCalls* calls) { installed_ = calls; }

} // namespace platform
