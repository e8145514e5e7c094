#include "platform/storage/SyncCheckpoint.h"
#include "platform/storage/FileText.h"
#include "platform/storage/Storage.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

namespace {

using platform::SyncCheckpoint;
using Clock = std::chrono::steady_clock;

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
    EXPECT_EQ(SyncCheckpoint::count(), before + 1);
    SyncCheckpoint::flush();
    EXPECT_EQ(SyncCheckpoint::count(), before + 1) << "nothing pending, nothing taken";
}

} // namespace
