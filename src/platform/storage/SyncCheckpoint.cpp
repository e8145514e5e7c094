#include "platform/storage/SyncCheckpoint.h"

#include "platform/storage/Storage.h"

#include <cstdio>

namespace platform {

namespace {
constexpr std::chrono::seconds kInterval{1};
}

SyncCheckpoint& SyncCheckpoint::instance() {
    static SyncCheckpoint checkpoint;
    return checkpoint;
}

SyncCheckpoint::~SyncCheckpoint() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    if (worker_.joinable()) worker_.join();
}

void SyncCheckpoint::saved(const std::filesystem::path& file) {
    SyncCheckpoint& c = instance();
    bool idle = false;
    {
        std::lock_guard lock(c.mutex_);
        if (c.file_.native() != file.native()) c.file_ = file;
        // The worker waits for work only while nothing is pending; once something is, it is
        // already counting down to the checkpoint, and waking it at every save costs more
        // than the save.
        idle = !c.dirty_;
        c.dirty_ = true;
        if (c.mainLoop_) return;
        if (!c.worker_.joinable()) c.worker_ = std::thread([&c] { c.run(); });
    }
    if (idle) c.wake_.notify_one();
}

void SyncCheckpoint::requestNow() {
    SyncCheckpoint& c = instance();
    {
        std::lock_guard lock(c.mutex_);
        if (!c.dirty_) return;
        c.urgent_ = true;
    }
    c.wake_.notify_one();
}

void SyncCheckpoint::flush() {
    SyncCheckpoint& c = instance();
    std::unique_lock lock(c.mutex_);
    c.wake_.wait(lock, [&c] { return !c.syncing_; });
    c.syncPending(lock);
}

void SyncCheckpoint::runFromMainLoop(SyncAction sync) {
    SyncCheckpoint& c = instance();
    {
        std::lock_guard lock(c.mutex_);
        c.mainLoop_ = static_cast<bool>(sync);
        c.sync_ = std::move(sync);
    }
    // A worker still waiting on a pending save takes it now, or leaves it to the main loop.
    c.wake_.notify_all();
}

void SyncCheckpoint::pump(std::chrono::steady_clock::time_point now) {
    SyncCheckpoint& c = instance();
    std::unique_lock lock(c.mutex_);
    if (!c.mainLoop_ || !c.dirty_ || c.syncing_) return;
    if (!c.urgent_ && now < c.last_ + kInterval) return;
    c.syncPending(lock);
    c.last_ = now;
}

int SyncCheckpoint::count() {
    SyncCheckpoint& c = instance();
    std::lock_guard lock(c.mutex_);
    return c.count_;
}

void SyncCheckpoint::syncPending(std::unique_lock<std::mutex>& lock) {
    if (!dirty_) return;
    dirty_ = false; // a save during the sync marks it again
    urgent_ = false;
    syncing_ = true;
    const std::filesystem::path file = file_;
    const SyncAction sync = sync_;
    lock.unlock();
    std::string error;
    std::error_code ec;
    const bool synced = sync ? sync(file, &error) : Storage::syncFile(file, &error);
    // A file that is gone (a test folder removed, the player deleting it) has nothing to flush.
    const bool ok = synced || !std::filesystem::exists(file, ec);
    lock.lock();
    syncing_ = false;
    last_ = std::chrono::steady_clock::now();
    ++count_;
    if (!ok) std::fprintf(stderr, "pawhouse: checkpoint not taken: %s\n", error.c_str());
    wake_.notify_all();
}

void SyncCheckpoint::run() {
    std::unique_lock lock(mutex_);
    while (true) {
        wake_.wait(lock, [this] { return stopping_ || (dirty_ && !mainLoop_); });
        if (stopping_) return;
        // At most one checkpoint a second, unless one is asked for now.
        const auto due = last_ + kInterval;
        wake_.wait_until(lock, due, [this] { return stopping_ || urgent_ || mainLoop_; });
        if (stopping_) return;
        if (!mainLoop_) syncPending(lock);
    }
}

} // namespace platform
