#pragma once
// One game per data folder: two games on one folder would each save over the other's progress.
// The lock is an advisory flock() on a file in the folder, held while the object lives; the
// kernel lets go of it when the process ends in any way, kill -9 included.

#include <filesystem>
#include <optional>
#include <string>

namespace platform {

class DataFolderLock {
public:
    /// The lock file's name in the data folder.
    static constexpr const char* kFileName = "pawhouse.lock";

    DataFolderLock() = default;
    ~DataFolderLock();
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;

    /// Takes the folder (which must exist) for this process: nothing when taken, else why not, as
    /// one line ("already running ..."). A file system without locks is used unlocked, with a line
    /// on stderr.
    [[nodiscard]] std::optional<std::string> acquire(const std::filesystem::path& folder);
    /// Lets go of the folder (the destructor does it too).
    void release();
    /// Whether this object holds a folder.
    [[nodiscard]] bool held() const { return fd_ >= 0; }

private:
    int fd_ = -1;
};

} // namespace platform
