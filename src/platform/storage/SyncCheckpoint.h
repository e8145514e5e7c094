#pragma once
// Flushes the save file to the disk now and then, on a worker thread: a save may run every
// frame and never waits for the disk, yet a power cut loses at most about a second of play.
// A checkpoint is taken at most once a second while saves happen, at once when asked (a room
// or scene change) and at exit. Where no thread can run (the browser), the main loop takes them.

#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

namespace platform {

class SyncCheckpoint {
public:
    /// A save of `file` has just replaced it: a checkpoint follows within about a second.
    static void saved(const std::filesystem::path& file);
    /// Takes a checkpoint soon (without waiting) when a save is not yet on the disk.
    static void requestNow();
    /// Takes any pending checkpoint on this thread and returns when it is on the disk (at exit).
    static void flush();
    /// Checkpoints taken so far (for tests).
    [[nodiscard]] static int count();

    /// Makes a file's saves durable; false with the reason. Storage::syncFile unless replaced.
    using SyncAction = std::function<bool(const std::filesystem::path& file, std::string* error)>;
    /// From now on no worker runs: pump(), called every frame, takes the checkpoints, through
    /// `sync`. An empty action goes back to the worker and Storage::syncFile.
    static void runFromMainLoop(SyncAction sync);
    /// Takes the checkpoint that is due: one is pending and a second has passed since the last
    /// one, or it was asked for now. Only while running from the main loop.
    static void pump(std::chrono::steady_clock::time_point now = std::chrono::steady_clock::now());

    ~SyncCheckpoint();

private:
    static SyncCheckpoint& instance();
    void run();
    // Syncs the pending file, if any; the lock is released around the disk calls.
    void syncPending(std::unique_lock<std::mutex>& lock);

    std::mutex mutex_;
    std::condition_variable wake_;
    std::thread worker_;
    std::filesystem::path file_;
    bool dirty_ = false;
    bool urgent_ = false;
    bool stopping_ = false;
    bool syncing_ = false;
    bool mainLoop_ = false;
    SyncAction sync_;
    int count_ = 0;
    std::chrono::steady_clock::time_point last_{};
};

} // namespace platform
