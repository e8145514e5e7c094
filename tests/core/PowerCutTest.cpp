// The power goes at any moment of a run of saves and checkpoints: after every storage call, in
// every state the disk can then be in (each folder with any first part of its unsynced changes,
// each file with its synced bytes or part or all of the rest). The next start must find a whole
// record in User.json, never older than the last checkpoint and never newer than the last save.
#include "core/UserData.h"
#include "core/UserDataJson.h"
#include "support/GameWorld.h"
#include "support/MemoryFileSystem.h"

#include "platform/storage/FileCalls.h"
#include "platform/storage/Storage.h"
#include "platform/storage/SyncCheckpoint.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace {

using testsupport::MemoryFileSystem;

const std::string kFolder = "/power/pawhouse";

// The disk at one moment of the run, and what the game had promised by then.
struct Moment {
    MemoryFileSystem disk;
    int lastCheckpoint; // the coins of the last checkpoint taken; -1 before the first
    int lastSaved;      // the coins of the newest save begun
    long call;
    std::string callName;
};

class PowerCutTest : public testing::Test {
protected:
    testsupport::GameWorld world;

    void SetUp() override {
        platform::SyncCheckpoint::flush(); // nothing of an earlier test left to take
        platform::SyncCheckpoint::runOnWorker(false);
        platform::Storage::setDataDirectory(kFolder);
    }
    void TearDown() override {
        platform::FileCalls::install(nullptr);
        platform::Storage::setDataDirectory(world.dataDir());
        platform::SyncCheckpoint::flush();
        platform::SyncCheckpoint::runOnWorker(true);
        UserData::Instance.reset();
    }

    // Saves nine times, taking a checkpoint after every third save, and keeps the disk as it is
    // after each storage call.
    std::vector<Moment> runOfSaves() {
        MemoryFileSystem disk({"/", "/power", kFolder});
        std::vector<Moment> moments;
        int lastCheckpoint = -1;
        int lastSaved = 0;
        disk.afterCall = [&](const char* call) {
            moments.push_back({disk.snapshot(), lastCheckpoint, lastSaved, disk.calls(), call});
        };
        platform::FileCalls::install(&disk);
        UserData().Init();
        for (int coins = 1; coins <= 9; ++coins) {
            lastSaved = coins;
            UserData::UpdateUserData([coins] { UserData::Instance->coin = coins; });
            if (coins % 3 == 0) {
                platform::SyncCheckpoint::flush();
                lastCheckpoint = coins;
            }
        }
        platform::FileCalls::install(nullptr);
        disk.afterCall = nullptr;
        EXPECT_EQ(UserDataJson::parse(*disk.contentOf(kFolder + "/User.json"))->coin, 9)
            << "the run itself saved";
        return moments;
    }
};

TEST_F(PowerCutTest, AfterEveryStorageCallTheNextStartFindsAWholeRecordNoOlderThanTheLastCheckpoint) {
    testing::internal::CaptureStderr();
    const std::vector<Moment> moments = runOfSaves();
    std::set<std::string> steps;
    for (const Moment& m : moments)
        steps.insert(m.callName);
    for (const char* step : {"openat", "write", "pread", "close", "renameat", "fsync"})
        EXPECT_TRUE(steps.count(step)) << "no power cut after a " << step;
    long states = 0;
    for (const Moment& m : moments) {
        for (MemoryFileSystem& disk : m.disk.afterPowerCut()) {
            ++states;
            const std::string at = "power cut after call " + std::to_string(m.call) + " (" + m.callName + ")";
            platform::FileCalls::install(&disk);
            UserData().Init();
            platform::FileCalls::install(nullptr);
            const std::optional<std::string> text = disk.contentOf(kFolder + "/User.json");
            ASSERT_TRUE(text) << at;
            const std::optional<UserData> record = UserDataJson::parse(*text);
            ASSERT_TRUE(record) << at << ": not a whole record:\n" << *text;
            EXPECT_GE(record->coin, m.lastCheckpoint) << at << ": older than the last checkpoint";
            EXPECT_LE(record->coin, m.lastSaved) << at;
            ASSERT_TRUE(UserData::Instance);
            EXPECT_EQ(UserData::Instance->coin, record->coin) << at << ": the game plays what the file holds";
            for (const std::string& name : disk.namesIn(kFolder))
                EXPECT_EQ(name.find(".tmp-"), std::string::npos) << at << ": " << name << " left behind";
            if (HasFailure()) break;
        }
        if (HasFailure()) break;
    }
    (void)testing::internal::GetCapturedStderr();
    std::cout << moments.size() << " power cuts, " << states << " states of the disk after them\n";
}

} // namespace
