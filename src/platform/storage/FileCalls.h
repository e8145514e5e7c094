#pragma once
// The system calls of the save path, behind one seam so that tests can make the N-th call fail
// the way a full, broken or read-only disk does, or run the save over a file system in memory
// that can lose power. The game always uses the real calls.

#include <atomic>
#include <cstddef>
#include <string>
#include <sys/stat.h>
#include <sys/types.h>
#include <vector>

namespace platform {

class FileCalls {
public:
    virtual ~FileCalls() = default;

    virtual int open(const char* path, int flags, mode_t mode);
    /// open() of `name` in the folder open as `folder` (AT_FDCWD: `name` is a path).
    virtual int openat(int folder, const char* name, int flags, mode_t mode);
    /// Opens a folder for the calls that take one (read-only, never inherited by a child).
    virtual int openFolder(const char* path);
    virtual ssize_t read(int fd, void* data, std::size_t size);
    virtual ssize_t pread(int fd, void* data, std::size_t size, off_t offset);
    virtual ssize_t write(int fd, const void* data, std::size_t size);
    virtual int fstat(int fd, struct stat* info);
    virtual int fchmod(int fd, mode_t mode);
    virtual int fsync(int fd);
    virtual int close(int fd);
    virtual int rename(const char* from, const char* to);
    virtual int renameat(int fromFolder, const char* from, int toFolder, const char* to);
    /// rename() that fails with EEXIST instead of replacing (EINVAL where the file system cannot).
    virtual int renameNoReplace(const char* from, const char* to);
    virtual int unlink(const char* path);
    virtual int unlinkat(int folder, const char* name, int flags);
    virtual int mkdir(const char* path, mode_t mode);
    virtual int chmod(const char* path, mode_t mode);
    virtual int stat(const char* path, struct stat* info);
    virtual int lstat(const char* path, struct stat* info);
    /// The names in a folder (without "." and ".."); -1 with errno when it cannot be listed.
    virtual int list(const char* folder, std::vector<std::string>& names);

    /// The calls in use: the installed ones, else the real system calls.
    [[nodiscard]] static FileCalls& current();
    /// Routes the save path through `calls` (nullptr: back to the real calls). Tests only. What
    /// was opened through the calls in use and kept (the KeptFolder) is closed through them first.
    static void install(FileCalls* calls);

private:
    // Read by the checkpoint's and the analytics check's threads too.
    static inline std::atomic<FileCalls*> installed_ = nullptr;
};

} // namespace platform
