#include "platform/storage/SyncCheckpoint.h"
#include "platform/storage/FileText.h"
#include "platform/storage/Storage.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>
#include <vector>

namespace {

using platform::SyncCheckpoint;
using Clock = std::chrono::steady_clock;

// Polls every 2 ms until the count is reached or the limit passes. The last read decides, so a
// checkpoint that arrives just at the deadline still counts.
bool waitForCount(int count, std::chrono::milliseconds limit) {
    const auto until = Clock::now() + limit;
    while (SyncCheckpoint::count() < count && Clock::now() < until)
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    return SyncCheckpoint::count() >= count;
}

TEST(SyncCheckpointTest, ManySavesMakeAboutOneCheckpointASecondAndAChangeOfSceneOneAtOnce) {
    testsupport::TempDir dir;
    const auto file = dir.path() / "User.json";
    ASSERT_TRUE(platform::Storage::writeFileAtomic(file, "{}"));
    // A checkpoint now, whatever ran before: the next one is due a second from here.
    SyncCheckpoint::saved(file);
    SyncCheckpoint::flush();
    const auto anchor = Clock::now();
    const int before = SyncCheckpoint::count();

    // A save every frame for half a second: no checkpoint yet, and the next one comes.
    while (Clock::now() - anchor < std::chrono::milliseconds(500)) {
        ASSERT_TRUE(platform::Storage::writeFileAtomic(file, "{\"coin\": 1}"));
        SyncCheckpoint::saved(file);
        std::this_thread::sleep_for(std::chrono::milliseconds(16));
    }
    EXPECT_EQ(SyncCheckpoint::count(), before) << "a second between checkpoints";
    EXPECT_TRUE(waitForCount(before + 1, std::chrono::milliseconds(2000))) << "the trailing checkpoint came";
    EXPECT_GE(Clock::now() - anchor, std::chrono::milliseconds(900));
    EXPECT_EQ(testsupport::readText(SyncCheckpoint::copyOf(file)), "{\"coin\": 1}");

    const int settled = SyncCheckpoint::count();
    SyncCheckpoint::requestNow(); // nothing new to flush: no checkpoint
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_EQ(SyncCheckpoint::count(), settled);

    SyncCheckpoint::saved(file);
    SyncCheckpoint::requestNow();
    EXPECT_TRUE(waitForCount(settled + 1, std::chrono::milliseconds(500)))
        << "asked for now, not a second later";
}

TEST(SyncCheckpointTest, FlushTakesThePendingCheckpointBeforeItReturns) {
    testsupport::TempDir dir;
    const auto file = dir.path() / "User.json";
    ASSERT_TRUE(platform::Storage::writeFileAtomic(file, "{}"));
    SyncCheckpoint::flush();
    const int before = SyncCheckpoint::count();
    SyncCheckpoint::saved(file);
    SyncCheckpoint::flush();
    // An exact comparison without waiting is possible because flush does not return until the
    // checkpoint is counted.
    EXPECT_EQ(SyncCheckpoint::count(), before + 1);
    SyncCheckpoint::flush();
    EXPECT_EQ(SyncCheckpoint::count(), before + 1) << "nothing pending, nothing taken";
}

// Where no thread can run, the frames take the checkpoints: a second apart while saves go on,
// at once when asked for, through the action given, and never on a thread of their own.
TEST(SyncCheckpointTest, FromTheMainLoopCheckpointsComeAtMostOnceASecondThroughTheGivenAction) {
    testsupport::TempDir dir;
    const auto file = dir.path() / "User.json";
    ASSERT_TRUE(platform::Storage::writeFileAtomic(file, "{}"));
    SyncCheckpoint::flush();
    std::vector<std::filesystem::path> synced;
    const std::thread::id mainThread = std::this_thread::get_id();
    bool otherThread = false;
    SyncCheckpoint::runFromMainLoop([&](const std::filesystem::path& f, std::string*) {
        synced.push_back(f);
        otherThread = otherThread || std::this_thread::get_id() != mainThread;
        return true;
    });

    const auto t0 = Clock::now() + std::chrono::hours(1); // later than any checkpoint so far
    SyncCheckpoint::saved(file);
    SyncCheckpoint::pump(t0);
    ASSERT_EQ(synced.size(), 1u) << "the first save's checkpoint at once";
    // Saves every frame (1/60 s) for 1.5 s of frames: one more checkpoint, a second later.
    for (int frame = 1; frame <= 90; ++frame) {
        SyncCheckpoint::saved(file);
        SyncCheckpoint::pump(t0 + std::chrono::milliseconds(frame * 1000 / 60));
        if (frame < 59) {
            EXPECT_EQ(synced.size(), 1u) << "frame " << frame;
        }
    }
    EXPECT_EQ(synced.size(), 2u);
    SyncCheckpoint::pump(t0 + std::chrono::seconds(5));
    EXPECT_EQ(synced.size(), 3u) << "the last save's checkpoint once its second is over";
    SyncCheckpoint::pump(t0 + std::chrono::seconds(9));
    EXPECT_EQ(synced.size(), 3u) << "nothing saved since: nothing to take";

    SyncCheckpoint::saved(file);
    SyncCheckpoint::requestNow();
    SyncCheckpoint::pump(t0 + std::chrono::milliseconds(9010));
    EXPECT_EQ(synced.size(), 4u) << "asked for now (a scene change)";
    SyncCheckpoint::saved(file);
    SyncCheckpoint::flush();
    EXPECT_EQ(synced.size(), 5u) << "at exit";
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_EQ(synced.size(), 5u);
    EXPECT_FALSE(otherThread);
    // The action makes the synced copy durable, the copy a damaged save falls back to.
    for (const auto& f : synced)
        EXPECT_EQ(f, SyncCheckpoint::copyOf(file));

    SyncCheckpoint::runFromMainLoop(nullptr);
    const int before = SyncCheckpoint::count();
    SyncCheckpoint::saved(file);
    SyncCheckpoint::requestNow();
    EXPECT_TRUE(waitForCount(before + 1, std::chrono::milliseconds(1000))) << "the worker is back";
    EXPECT_EQ(synced.size(), 5u);
}

} // namespace
