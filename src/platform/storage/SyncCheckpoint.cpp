#include "platform/storage/SyncCheckpoint.h"

#include "platform/storage/Storage.h"

#include <cstdio>

namespace platform {

namespace {
constexpr std::chrono::seconds kInterval{1};

double secondsOf(std::chrono::steady_clock::time_point t) {
    return std::chrono::duration<double>(t.time_since_epoch()).count();
}
} // namespace

SyncCheckpoint::SyncCheckpoint()
    : trouble_({"pawhouse: checkpoint not taken", "it is tried again in a second", "failed checkpoints",
                "pawhouse: checkpoint taken again"}) {}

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

std::filesystem::path SyncCheckpoint::copyOf(const std::filesystem::path& file) {
    return std::filesystem::path(file.native() + ".checkpoint");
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

void SyncCheckpoint::removeStaleTemporaries(const std::filesystem::path& file) {
    SyncCheckpoint& c = instance();
    std::unique_lock lock(c.mutex_);
    // While the lock is held and nothing is being copied, no copy starts.
    c.wake_.wait(lock, [&c] { return !c.syncing_; });
    Storage::removeStaleTemporaries(copyOf(file));
}

void SyncCheckpoint::runOnWorker(bool on) {
    SyncCheckpoint& c = instance();
    {
        std::unique_lock lock(c.mutex_);
        c.wake_.wait(lock, [&c] { return !c.syncing_; });
        c.onWorker_ = on;
    }
    c.wake_.notify_all();
}

void SyncCheckpoint::syncPending(std::unique_lock<std::mutex>& lock) {
    if (!dirty_) return;
    dirty_ = false; // a save during the copy marks it again
    urgent_ = false;
    syncing_ = true;
    const std::filesystem::path file = file_;
    const SyncAction sync = sync_;
    lock.unlock();
    // The file as it is now: renames replace it whole, so this is one complete save.
    ReadFailure failure;
    std::string error;
    const std::optional<std::string> bytes = Storage::readFile(file, failure, Storage::kRecordLimit);
    // A file that is gone (a test folder removed, the player deleting it) has nothing to keep.
    bool ok = !bytes && failure.kind == ReadFailure::Kind::Missing;
    if (bytes) {
        ok = Storage::writeFileDurable(copyOf(file), *bytes, &error) || !Storage::exists(file);
    } else if (!ok) {
        error = failure.message(file);
    }
    // Where the disk is the browser's storage, the copy reaches it only through the action.
    if (ok && bytes && sync) ok = sync(copyOf(file), &error);
    lock.lock();
    syncing_ = false;
    last_ = std::chrono::steady_clock::now();
    ++count_;
    if (!ok) dirty_ = true; // tried again after the interval
    const std::optional<std::string> line =
        ok ? trouble_.succeeded() : trouble_.failed(error, secondsOf(last_));
    if (line) std::fprintf(stderr, "%s\n", line->c_str());
    wake_.notify_all();
}

void SyncCheckpoint::run() {
    std::unique_lock lock(mutex_);
    while (true) {
        wake_.wait(lock, [this] { return stopping_ || (dirty_ && onWorker_ && !mainLoop_); });
        if (stopping_) return;
        // At most one checkpoint a second, unless one is asked for now.
        const auto due = last_ + kInterval;
        wake_.wait_until(lock, due, [this] { return stopping_ || urgent_ || !onWorker_ || mainLoop_; });
        if (stopping_) return;
        if (onWorker_ && !mainLoop_) syncPending(lock);
    }
}

} // namespace platform
