#pragma once
// The system calls of the save path, behind one seam so that tests can make the N-th call fail
// the way a full, broken or read-only disk does. The game always uses the real calls.

#include <cstddef>
#include <sys/types.h>

namespace platform {

class FileCalls {
public:
    virtual ~FileCalls() = default;

    virtual int open(const char* path, int flags, mode_t mode);
    virtual ssize_t write(int fd, const void* data, std::size_t size);
    virtual int rename(const char* from, const char* to);
    /// rename() that fails with EEXIST instead of replacing (EINVAL where the file system cannot).
    virtual int renameNoReplace(const char* from, const char* to);
    virtual int fsync(int fd);
    virtual int close(int fd);

    /// The calls in use: the installed ones, else the real system calls.
    [[nodiscard]] static FileCalls& current();
    /// Routes the save path through `calls` (nullptr: back to the real calls). Tests only.
    static void install(FileCalls* calls);

private:
    static inline FileCalls* installed_ = nullptr;
};

} // namespace platform
