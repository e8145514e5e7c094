#pragma once
// Keeps a copy of the save file that a power cut cannot take, on a worker thread: a save may run
// every frame and never waits for the disk, yet a power cut loses at most about a second of play.
// Saves rename a new file over the old one without waiting for the disk, and after a power cut
// such a rename may be on the disk without its bytes; so a checkpoint does not trust the file
// itself but writes its bytes as they are now to a copy beside it ("User.json.checkpoint") and
// waits until the copy and its folder are on the disk. Loading falls back to the copy when the file
// is damaged. A checkpoint is taken at most once a second while saves happen, at once when asked
// (a room or scene change) and at exit. Where no thread can run (the browser), the main loop
// takes them and an action of the host's makes the copy durable.

#include "platform/storage/RepeatedFailure.h"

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
    /// Checkpoints taken (or tried) so far (for tests).
    [[nodiscard]] static int count();
    /// The copy of `file` that checkpoints keep on the disk.
    [[nodiscard]] static std::filesystem::path copyOf(const std::filesystem::path& file);
    /// Removes what an interrupted checkpoint of `file` left behind, never one being written.
    static void removeStaleTemporaries(const std::filesystem::path& file);
    /// Whether checkpoints are taken on the worker (the game, by default) or only by flush()
    /// (tests that must see every storage call in order).
    static void runOnWorker(bool on);

    /// Makes the checkpoint's copy durable where writing it is not enough (the browser's storage);
    /// false with the reason.
    using SyncAction = std::function<bool(const std::filesystem::path& file, std::string* error)>;
    /// From now on no worker runs: pump(), called every frame, takes the checkpoints, through
    /// `sync` after each copy. An empty action goes back to the worker.
    static void runFromMainLoop(SyncAction sync);
    /// Takes the checkpoint that is due: one is pending and a second has passed since the last
    /// one, or it was asked for now. Only while running from the main loop.
    static void pump(std::chrono::steady_clock::time_point now = std::chrono::steady_clock::now());

    ~SyncCheckpoint();

private:
    SyncCheckpoint();
    static SyncCheckpoint& instance();
    void run();
    // Copies the pending file, if any; the lock is released around the disk calls.
    void syncPending(std::unique_lock<std::mutex>& lock);

    std::mutex mutex_;
    std::condition_variable wake_;
    std::thread worker_;
    std::filesystem::path file_;
    bool dirty_ = false;
    bool urgent_ = false;
    bool stopping_ = false;
    bool syncing_ = false;
    bool onWorker_ = true;
    bool mainLoop_ = false;
    SyncAction sync_;
    int count_ = 0;
    std::chrono::steady_clock::time_point last_{};
    RepeatedFailure trouble_;
};

} // namespace platform
