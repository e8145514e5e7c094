#pragma once
// Makes the N-th call of one kind on the save path fail the way a bad disk does, for as long as
// the object lives. Only calls from the thread that installed it count, so the checkpoint's own
// worker thread cannot steal the fault.

#include "platform/storage/FileCalls.h"

#include <cerrno>
#include <map>
#include <thread>

namespace testsupport {

class FaultyFileCalls : public platform::FileCalls {
public:
    // Open covers openat, Read pread and Rename renameat: each is the same step by another call.
    enum class Call { Open, OpenFolder, Read, Write, Rename, RenameNoReplace, Fsync, Close };
    struct Fault {
        Call call = Call::Write;
        int nth = 1;             // the first matching call is 1
        int error = EIO;         // errno of the failed call
        bool shortWrite = false; // a write that takes only part of the bytes instead of failing
        bool sticky = false;     // every matching call from the N-th on fails
    };

    explicit FaultyFileCalls(Fault fault) : fault_(fault), owner_(std::this_thread::get_id()) {
        install(this);
    }
    ~FaultyFileCalls() override { install(nullptr); }
    FaultyFileCalls(const FaultyFileCalls&) = delete;
    FaultyFileCalls& operator=(const FaultyFileCalls&) = delete;

    int open(const char* path, int flags, mode_t mode) override {
        if (hit(Call::Open)) return failed();
        return FileCalls::open(path, flags, mode);
    }
    int openat(int folder, const char* name, int flags, mode_t mode) override {
        if (hit(Call::Open)) return failed();
        return FileCalls::openat(folder, name, flags, mode);
    }
    int openFolder(const char* path) override {
        if (hit(Call::OpenFolder)) return failed();
        return FileCalls::openFolder(path);
    }
    ssize_t read(int fd, void* data, std::size_t size) override {
        if (hit(Call::Read)) return failed();
        return FileCalls::read(fd, data, size);
    }
    ssize_t pread(int fd, void* data, std::size_t size, off_t offset) override {
        if (hit(Call::Read)) return failed();
        return FileCalls::pread(fd, data, size, offset);
    }
    ssize_t write(int fd, const void* data, std::size_t size) override {
        if (hit(Call::Write)) {
            if (fault_.shortWrite) return FileCalls::write(fd, data, size > 1 ? size / 2 : size);
            return failed();
        }
        return FileCalls::write(fd, data, size);
    }
    int rename(const char* from, const char* to) override {
        if (hit(Call::Rename)) return failed();
        return FileCalls::rename(from, to);
    }
    int renameat(int fromFolder, const char* from, int toFolder, const char* to) override {
        if (hit(Call::Rename)) return failed();
        return FileCalls::renameat(fromFolder, from, toFolder, to);
    }
    int renameNoReplace(const char* from, const char* to) override {
        if (hit(Call::RenameNoReplace)) return failed();
        return FileCalls::renameNoReplace(from, to);
    }
    int fsync(int fd) override {
        if (hit(Call::Fsync)) return failed();
        return FileCalls::fsync(fd);
    }
    int close(int fd) override {
        if (hit(Call::Close)) {
            FileCalls::close(fd); // the descriptor is gone either way, as on Linux
            return failed();
        }
        return FileCalls::close(fd);
    }

    /// How many times the fault struck.
    [[nodiscard]] int strikes() const { return strikes_; }

private:
    bool hit(Call call) {
        if (call != fault_.call || std::this_thread::get_id() != owner_) return false;
        const int n = ++seen_[call];
        const bool strike = fault_.sticky ? n >= fault_.nth : n == fault_.nth;
        if (strike) ++strikes_;
        return strike;
    }
    int failed() const {
        errno = fault_.error;
        return -1;
    }

    Fault fault_;
    std::thread::id owner_;
    std::map<Call, int> seen_;
    int strikes_ = 0;
};

} // namespace testsupport
