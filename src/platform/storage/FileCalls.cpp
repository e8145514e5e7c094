/*
 * Passes each file operation to the system call behind it, leaving result and errno as the system
 * set them, so callers handle errors as with the plain calls. Only the folder listing and the
 * non-replacing rename add logic of their own. Callers reach the object through current(), which
 * picks the installed calls or the real ones.
 */
#include "platform/storage/FileCalls.h"

#include "platform/storage/KeptFolder.h"

#include <cerrno>
#include <cstdio>
#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

namespace platform {

int FileCalls::open(const char* path, int flags, mode_t mode) { return ::open(path, flags, mode); }

int FileCalls::openat(int folder, const char* name, int flags, mode_t mode) {
    return ::openat(folder, name, flags, mode);
}

// O_DIRECTORY makes this fail with ENOTDIR when the path names something other than a folder.
int FileCalls::openFolder(const char* path) { return ::open(path, O_RDONLY | O_DIRECTORY | O_CLOEXEC); }

ssize_t FileCalls::read(int fd, void* data, std::size_t size) { return ::read(fd, data, size); }

ssize_t FileCalls::pread(int fd, void* data, std::size_t size, off_t offset) {
    return ::pread(fd, data, size, offset);
}

ssize_t FileCalls::write(int fd, const void* data, std::size_t size) { return ::write(fd, data, size); }

int FileCalls::fstat(int fd, struct stat* info) { return ::fstat(fd, info); }

int FileCalls::fchmod(int fd, mode_t mode) { return ::fchmod(fd, mode); }

int FileCalls::fsync(int fd) { return ::fsync(fd); }

int FileCalls::close(int fd) { return ::close(fd); }

int FileCalls::rename(const char* from, const char* to) { return ::rename(from, to); }

int FileCalls::renameat(int fromFolder, const char* from, int toFolder, const char* to) {
    return ::renameat(fromFolder, from, toFolder, to);
}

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

int FileCalls::unlink(const char* path) { return ::unlink(path); }

int FileCalls::unlinkat(int folder, const char* name, int flags) { return ::unlinkat(folder, name, flags); }

int FileCalls::mkdir(const char* path, mode_t mode) { return ::mkdir(path, mode); }

int FileCalls::chmod(const char* path, mode_t mode) { return ::chmod(path, mode); }

int FileCalls::stat(const char* path, struct stat* info) { return ::stat(path, info); }

int FileCalls::lstat(const char* path, struct stat* info) { return ::lstat(path, info); }

// Appends to `names` without clearing it; after a failure midway, the names read so far stay in
// it.
int FileCalls::list(const char* folder, std::vector<std::string>& names) {
    DIR* dir = ::opendir(folder);
    if (dir == nullptr) return -1;
    int error = 0;
    while (true) {
        errno = 0; // readdir() tells the end from a failure only by errno
        const dirent* entry = ::readdir(dir);
        if (entry == nullptr) {
            error = errno;
            break;
        }
        const std::string name = entry->d_name;
        if (name != "." && name != "..") names.push_back(name);
    }
    ::closedir(dir);
    // closedir() may overwrite errno, so the value saved from readdir() is put back for the
    // caller.
    errno = error;
    return error == 0 ? 0 : -1;
}

FileCalls& FileCalls::current() {
    // Never destroyed: the checkpoint's worker may still sync while the process exits.
    static FileCalls& real = *new FileCalls;
    // Loaded once, so the null test and the dereference see the same pointer even if another
    // thread installs in between.
    FileCalls* installed = installed_.load();
    return installed != nullptr ? *installed : real;
}

void FileCalls::install(FileCalls* calls) {
    // Must come before the swap: KeptFolder closes through current(), and its descriptor means
    // nothing to other calls. The installed object is not owned and has to outlive its use.
    KeptFolder::close();
    installed_ = calls;
}

} // namespace platform
