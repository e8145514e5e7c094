#pragma once
// A file system in memory behind the FileCalls seam that can lose power. It keeps, per file, the
// bytes written apart from the bytes synced, and per folder, its names as they are apart from the
// names as they were at its last sync plus the changes since, in order. After a power cut a
// folder holds its synced names with some first part of the later changes (a journal keeps their
// order, and may have written any number of them), and each file holds its synced bytes, or all
// or part of what was written after them (written back or not, in any amount).

#include "platform/storage/FileCalls.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace testsupport {

class MemoryFileSystem : public platform::FileCalls {
public:
    struct File {
        std::string bytes;  // as written
        std::string synced; // as on the disk after the last fsync
        mode_t mode = 0600;
    };
    // A change of a folder's names: `name` now names `file` (-1: the name is gone), and `from`
    // (when not empty) names nothing any more: a rename is one change.
    struct Change {
        std::string name;
        int file = -1;
        std::string from;
    };
    struct Folder {
        std::map<std::string, int> names;  // as they are
        std::map<std::string, int> synced; // as on the disk after the last fsync
        std::vector<Change> changes;       // since the last fsync, in order
    };

    /// A file system holding the given (synced) folders.
    explicit MemoryFileSystem(const std::vector<std::string>& folders) {
        for (const std::string& f : folders)
            folders_[f];
    }

    /// Runs after every call, with the call's name (for power cuts between the calls).
    std::function<void(const char*)> afterCall;

    /// The disk as it is now, without open files and without files no name can bring back.
    [[nodiscard]] MemoryFileSystem snapshot() const {
        MemoryFileSystem copy(*this);
        copy.open_.clear();
        copy.afterCall = nullptr;
        std::set<int> reachable;
        for (const auto& [path, folder] : folders_) {
            for (const auto& [name, id] : folder.names)
                reachable.insert(id);
            for (const auto& [name, id] : folder.synced)
                reachable.insert(id);
            for (const Change& c : folder.changes)
                reachable.insert(c.file);
        }
        std::erase_if(copy.files_, [&](const auto& entry) { return !reachable.count(entry.first); });
        return copy;
    }

    /// Every state the disk can be in when the power goes now, each as a file system whose
    /// contents are all synced.
    [[nodiscard]] std::vector<MemoryFileSystem> afterPowerCut() const {
        std::vector<MemoryFileSystem> states;
        std::vector<std::string> folderNames;
        for (const auto& [path, folder] : folders_)
            folderNames.push_back(path);
        // Each folder keeps some first part of its changes; every combination is a state.
        std::vector<std::size_t> kept(folderNames.size(), 0);
        while (true) {
            MemoryFileSystem names(*this);
            for (std::size_t i = 0; i < folderNames.size(); ++i) {
                Folder& f = names.folders_[folderNames[i]];
                std::map<std::string, int> result = f.synced;
                for (std::size_t c = 0; c < kept[i]; ++c)
                    apply(result, f.changes[c]);
                f.names = f.synced = result;
                f.changes.clear();
            }
            names.addFileStates(states);
            std::size_t i = 0;
            while (i < folderNames.size() && kept[i] == folders_.at(folderNames[i]).changes.size()) {
                kept[i] = 0;
                ++i;
            }
            if (i == folderNames.size()) break;
            ++kept[i];
        }
        return states;
    }

    /// The bytes a name holds now, or nothing.
    [[nodiscard]] std::optional<std::string> contentOf(const std::string& path) const {
        const int id = lookup(path);
        if (id < 0) return std::nullopt;
        return files_.at(id).bytes;
    }
    /// The names in a folder now.
    [[nodiscard]] std::set<std::string> namesIn(const std::string& folder) const {
        std::set<std::string> out;
        if (auto it = folders_.find(folder); it != folders_.end())
            for (const auto& [name, id] : it->second.names)
                out.insert(name);
        return out;
    }
    /// Calls made so far.
    [[nodiscard]] long calls() const { return calls_; }

    // --- FileCalls ----------------------------------------------------------------------------
    int open(const char* path, int flags, mode_t mode) override {
        const int result = doOpen(path, flags, mode);
        return done("open", result);
    }
    int openat(int folder, const char* name, int flags, mode_t mode) override {
        const std::optional<std::string> path = resolve(folder, name);
        return done("openat", path ? doOpen(*path, flags, mode) : fail(EBADF));
    }
    int openFolder(const char* path) override {
        if (!folders_.count(path)) return done("openFolder", fail(lookup(path) >= 0 ? ENOTDIR : ENOENT));
        open_[next_] = {-1, path, O_RDONLY | O_DIRECTORY, 0};
        return done("openFolder", next_++);
    }
    ssize_t read(int fd, void* data, std::size_t size) override {
        auto it = open_.find(fd);
        if (it == open_.end() || it->second.file < 0) return done("read", fail(EBADF));
        const std::string& bytes = files_[it->second.file].bytes;
        const std::size_t at = std::min(it->second.offset, bytes.size());
        const std::size_t n = std::min(size, bytes.size() - at);
        bytes.copy(static_cast<char*>(data), n, at);
        it->second.offset = at + n;
        return done("read", static_cast<ssize_t>(n));
    }
    ssize_t pread(int fd, void* data, std::size_t size, off_t offset) override {
        auto it = open_.find(fd);
        if (it == open_.end() || it->second.file < 0) return done("pread", fail(EBADF));
        if (offset < 0) return done("pread", fail(EINVAL));
        const std::string& bytes = files_[it->second.file].bytes;
        const std::size_t at = std::min(static_cast<std::size_t>(offset), bytes.size());
        const std::size_t n = std::min(size, bytes.size() - at);
        bytes.copy(static_cast<char*>(data), n, at);
        return done("pread", static_cast<ssize_t>(n));
    }
    ssize_t write(int fd, const void* data, std::size_t size) override {
        auto it = open_.find(fd);
        if (it == open_.end() || it->second.file < 0) return done("write", fail(EBADF));
        std::string& bytes = files_[it->second.file].bytes;
        std::size_t at = (it->second.flags & O_APPEND) != 0 ? bytes.size() : it->second.offset;
        if (bytes.size() < at + size) bytes.resize(at + size);
        bytes.replace(at, size, static_cast<const char*>(data), size);
        it->second.offset = at + size;
        return done("write", static_cast<ssize_t>(size));
    }
    int fstat(int fd, struct stat* info) override {
        auto it = open_.find(fd);
        if (it == open_.end()) return done("fstat", fail(EBADF));
        fill(it->second.file, info);
        return done("fstat", 0);
    }
    int fchmod(int fd, mode_t mode) override {
        auto it = open_.find(fd);
        if (it == open_.end()) return done("fchmod", fail(EBADF));
        if (it->second.file >= 0) files_[it->second.file].mode = mode;
        return done("fchmod", 0);
    }
    int fsync(int fd) override {
        auto it = open_.find(fd);
        if (it == open_.end()) return done("fsync", fail(EBADF));
        if (it->second.file >= 0) {
            files_[it->second.file].synced = files_[it->second.file].bytes;
        } else {
            Folder& f = folders_[it->second.folder];
            f.synced = f.names;
            f.changes.clear();
        }
        return done("fsync", 0);
    }
    int close(int fd) override { return done("close", open_.erase(fd) == 1 ? 0 : fail(EBADF)); }
    int rename(const char* from, const char* to) override { return done("rename", doRename(from, to, true)); }
    int renameat(int fromFolder, const char* from, int toFolder, const char* to) override {
        const std::optional<std::string> source = resolve(fromFolder, from);
        const std::optional<std::string> target = resolve(toFolder, to);
        return done("renameat", source && target ? doRename(*source, *target, true) : fail(EBADF));
    }
    int renameNoReplace(const char* from, const char* to) override {
        return done("renameNoReplace", doRename(from, to, false));
    }
    int unlink(const char* path) override { return done("unlink", doUnlink(path)); }
    int unlinkat(int folder, const char* name, int flags) override {
        const std::optional<std::string> path = resolve(folder, name);
        if (flags != 0) return done("unlinkat", fail(EINVAL)); // folders are never removed here
        return done("unlinkat", path ? doUnlink(*path) : fail(EBADF));
    }
    int mkdir(const char* path, mode_t) override {
        if (folders_.count(path) || lookup(path) >= 0) return done("mkdir", fail(EEXIST));
        if (!folders_.count(split(path).first)) return done("mkdir", fail(ENOENT));
        folders_[path];
        return done("mkdir", 0);
    }
    int chmod(const char* path, mode_t mode) override {
        const int id = lookup(path);
        if (id >= 0) files_[id].mode = mode;
        return done("chmod", id >= 0 || folders_.count(path) ? 0 : fail(ENOENT));
    }
    int stat(const char* path, struct stat* info) override { return done("stat", doStat(path, info)); }
    int lstat(const char* path, struct stat* info) override { return done("lstat", doStat(path, info)); }
    int list(const char* folder, std::vector<std::string>& names) override {
        auto it = folders_.find(folder);
        if (it == folders_.end()) return done("list", fail(ENOENT));
        for (const auto& [name, id] : it->second.names)
            names.push_back(name);
        return done("list", 0);
    }

private:
    struct Open {
        int file = -1;      // -1: a folder
        std::string folder; // for a folder
        int flags = 0;
        std::size_t offset = 0;
    };

    static void apply(std::map<std::string, int>& names, const Change& c) {
        if (!c.from.empty()) names.erase(c.from);
        if (c.file < 0) {
            names.erase(c.name);
        } else {
            names[c.name] = c.file;
        }
    }

    // Each file with bytes not yet synced holds its synced bytes, half of what was written, or all.
    void addFileStates(std::vector<MemoryFileSystem>& states) const {
        std::vector<int> dirty;
        std::set<int> named;
        for (const auto& [path, folder] : folders_)
            for (const auto& [name, id] : folder.names)
                named.insert(id);
        for (int id : named)
            if (files_.at(id).synced != files_.at(id).bytes) dirty.push_back(id);
        std::vector<int> choice(dirty.size(), 0);
        while (true) {
            MemoryFileSystem state(*this);
            state.open_.clear();
            state.afterCall = nullptr;
            for (auto& [id, file] : state.files_) {
                const auto at = std::find(dirty.begin(), dirty.end(), id);
                const int c = at == dirty.end() ? 0 : choice[static_cast<std::size_t>(at - dirty.begin())];
                if (c == 1) file.synced = file.bytes.substr(0, file.bytes.size() / 2);
                if (c == 2) file.synced = file.bytes;
                file.bytes = file.synced;
            }
            states.push_back(std::move(state));
            std::size_t i = 0;
            while (i < choice.size() && choice[i] == 2) {
                choice[i] = 0;
                ++i;
            }
            if (i == choice.size()) break;
            ++choice[i];
        }
    }

    // The path that `name` in the folder open as `folder` stands for (AT_FDCWD: `name` is one).
    [[nodiscard]] std::optional<std::string> resolve(int folder, const std::string& name) const {
        if (folder == AT_FDCWD) return name;
        auto it = open_.find(folder);
        if (it == open_.end() || it->second.file >= 0) return std::nullopt;
        const std::string& path = it->second.folder;
        return (path == "/" ? "" : path) + "/" + name;
    }
    int doUnlink(const std::string& path) {
        const auto [folder, name] = split(path);
        auto it = folders_.find(folder);
        if (it == folders_.end() || !it->second.names.count(name)) return fail(ENOENT);
        it->second.names.erase(name);
        it->second.changes.push_back({name, -1, {}});
        return 0;
    }
    static std::pair<std::string, std::string> split(const std::string& path) {
        const std::size_t slash = path.rfind('/');
        if (slash == std::string::npos) return {".", path};
        return {slash == 0 ? "/" : path.substr(0, slash), path.substr(slash + 1)};
    }
    [[nodiscard]] int lookup(const std::string& path) const {
        const auto [folder, name] = split(path);
        auto it = folders_.find(folder);
        if (it == folders_.end()) return -1;
        auto n = it->second.names.find(name);
        return n == it->second.names.end() ? -1 : n->second;
    }
    void fill(int id, struct stat* info) const {
        *info = {};
        if (id < 0) {
            info->st_mode = S_IFDIR | 0700;
            return;
        }
        info->st_mode = S_IFREG | files_.at(id).mode;
        info->st_size = static_cast<off_t>(files_.at(id).bytes.size());
        info->st_ino = static_cast<ino_t>(id);
    }
    int doStat(const std::string& path, struct stat* info) const {
        if (folders_.count(path)) {
            fill(-1, info);
            return 0;
        }
        const int id = lookup(path);
        if (id < 0) return fail(ENOENT);
        fill(id, info);
        return 0;
    }
    int doOpen(const std::string& path, int flags, mode_t mode) {
        if (folders_.count(path)) {
            if ((flags & O_ACCMODE) != O_RDONLY) return fail(EISDIR);
            open_[next_] = {-1, path, flags, 0};
            return next_++;
        }
        if ((flags & O_DIRECTORY) != 0) return fail(ENOTDIR);
        const auto [folder, name] = split(path);
        auto f = folders_.find(folder);
        if (f == folders_.end()) return fail(ENOENT);
        int id = lookup(path);
        if (id >= 0 && (flags & O_CREAT) != 0 && (flags & O_EXCL) != 0) return fail(EEXIST);
        if (id < 0) {
            if ((flags & O_CREAT) == 0) return fail(ENOENT);
            id = nextFile_++;
            files_[id].mode = mode;
            f->second.names[name] = id;
            f->second.changes.push_back({name, id, {}});
        }
        if ((flags & O_TRUNC) != 0) files_[id].bytes.clear();
        open_[next_] = {id, {}, flags, 0};
        return next_++;
    }
    int doRename(const std::string& from, const std::string& to, bool replace) {
        const auto [fromFolder, fromName] = split(from);
        const auto [toFolder, toName] = split(to);
        if (fromFolder != toFolder) return fail(EXDEV);
        const int id = lookup(from);
        if (id < 0) return fail(ENOENT);
        Folder& f = folders_[fromFolder];
        if (!replace && f.names.count(toName)) return fail(EEXIST);
        f.names.erase(fromName);
        f.names[toName] = id;
        f.changes.push_back({toName, id, fromName});
        return 0;
    }
    static int fail(int error) {
        errno = error;
        return -1;
    }
    template <class T> T done(const char* call, T result) {
        const int error = errno;
        ++calls_;
        if (afterCall) afterCall(call);
        errno = error;
        return result;
    }

    std::map<std::string, Folder> folders_;
    std::map<int, File> files_;
    std::map<int, Open> open_;
    int next_ = 1000;
    int nextFile_ = 1;
    long calls_ = 0;
};

} // namespace testsupport
