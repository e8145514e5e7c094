// Disk faults on the save path, the set-aside of a damaged file and the event logs: whatever
// call fails, nothing crashes, the file on the disk stays whole, the change stays in memory and
// the next save writes it, and each failure says so in one line.
#include "core/UserData.h"
#include "core/UserDataJson.h"
#include "support/FaultyFileCalls.h"
#include "support/GameWorld.h"

#include "platform/services/AnalyticsClient.h"
#include "platform/storage/Storage.h"
#include "platform/storage/SyncCheckpoint.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <sstream>

namespace {

using Call = testsupport::FaultyFileCalls::Call;
using Fault = testsupport::FaultyFileCalls::Fault;

std::string readText(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

int linesOf(const std::string& text) {
    int n = 0;
    for (char c : text)
        n += c == '\n';
    return n;
}

struct SaveCase {
    const char* name;
    Fault fault;
    bool saveFails; // false: the call is retried or the short write completed
};

class SaveFaultTest : public testing::TestWithParam<SaveCase> {
protected:
    testsupport::GameWorld world;
};

TEST_P(SaveFaultTest, OldFileStaysWholeAndTheNextSaveWritesTheChange) {
    UserData().Init();
    UserData::UpdateUserData([] { UserData::Instance->coin = 10; });
    const std::string before = readText(UserData::filePath());

    testing::internal::CaptureStderr();
    {
        testsupport::FaultyFileCalls faults(GetParam().fault);
        UserData::UpdateUserData([] { UserData::Instance->coin = 25; });
        EXPECT_GE(faults.strikes(), 1) << "the fault never struck";
    }
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(UserData::Instance->coin, 25) << "the change is kept in memory";
    std::optional<UserData> onDisk = UserDataJson::parse(readText(UserData::filePath()));
    ASSERT_TRUE(onDisk) << "the file on the disk is always a whole record";
    if (GetParam().saveFails) {
        EXPECT_EQ(readText(UserData::filePath()), before);
        EXPECT_EQ(linesOf(said), 1) << said;
    } else {
        EXPECT_EQ(onDisk->coin, 25);
        EXPECT_EQ(said, "");
    }
    for (const auto& entry : std::filesystem::directory_iterator(world.dataDir()))
        EXPECT_NE(entry.path().filename().string().rfind("User.json.tmp-", 0), 0u) << entry.path();

    UserData::UpdateUserData();
    EXPECT_EQ(UserDataJson::parse(readText(UserData::filePath()))->coin, 25) << "the next save writes it";
}

INSTANTIATE_TEST_SUITE_P(Cases, SaveFaultTest,
                         testing::Values(SaveCase{"OpenDiskFull", {Call::Open, 1, ENOSPC}, true},
                                         SaveCase{"OpenReadOnly", {Call::Open, 1, EROFS}, true},
                                         SaveCase{"OpenInterrupted", {Call::Open, 1, EINTR}, false},
                                         SaveCase{"WriteDiskFull", {Call::Write, 1, ENOSPC}, true},
                                         SaveCase{"WriteIoError", {Call::Write, 1, EIO}, true},
                                         SaveCase{"WriteTooLarge", {Call::Write, 1, EFBIG}, true},
                                         SaveCase{"WriteInterrupted", {Call::Write, 1, EINTR}, false},
                                         SaveCase{"ShortWrite", {Call::Write, 1, 0, true}, false},
                                         SaveCase{"EveryWriteShort", {Call::Write, 1, 0, true, true}, false},
                                         SaveCase{"CloseIoError", {Call::Close, 1, EIO}, true},
                                         SaveCase{"RenameReadOnly", {Call::Rename, 1, EROFS}, true},
                                         SaveCase{"RenameIoError", {Call::Rename, 1, EIO}, true},
                                         SaveCase{"RenameInterrupted", {Call::Rename, 1, EINTR}, false}),
                         [](const auto& info) { return std::string(info.param.name); });

class SetAsideFaultTest : public testing::TestWithParam<int> {
protected:
    testsupport::GameWorld world;
};

TEST_P(SetAsideFaultTest, ADamagedFileThatCannotBeKeptAsideIsNeverReplaced) {
    const std::string damaged = "{\"coin\": 4000, \"listFoods\": [";
    std::ofstream(UserData::filePath()) << damaged;
    testing::internal::CaptureStderr();
    {
        testsupport::FaultyFileCalls faults({Call::RenameNoReplace, 1, GetParam(), false, true});
        UserData().Init();
    }
    UserData::UpdateUserData([] { UserData::Instance->coin = 7; });
    UserData::UpdateUserData([] { UserData::Instance->coin = 8; });
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_TRUE(UserData::savesBlocked());
    EXPECT_EQ(readText(UserData::filePath()), damaged);
    EXPECT_EQ(UserData::Instance->coin, 8) << "the session still plays";
    EXPECT_NE(said.find("without saving"), std::string::npos) << said;
}

INSTANTIATE_TEST_SUITE_P(Errors, SetAsideFaultTest, testing::Values(EROFS, EIO, EACCES, ENAMETOOLONG));

struct LogCase {
    const char* name;
    Fault fault;
};

class LogFaultTest : public testing::TestWithParam<LogCase> {
protected:
    testsupport::GameWorld world;
};

TEST_P(LogFaultTest, AFailedEventSaysSoOnceAndTheNextOneIsStored) {
    platform::AnalyticsClient::logEvent("Before");
    testing::internal::CaptureStderr();
    {
        testsupport::FaultyFileCalls faults(GetParam().fault);
        platform::AnalyticsClient::logEvent("Lost_1");
        platform::AnalyticsClient::logEvent("Lost_2");
    }
    const std::string said = testing::internal::GetCapturedStderr();
    platform::AnalyticsClient::logEvent("After");
    const std::string log = readText(world.dataDir() / "analytics.jsonl");
    EXPECT_NE(log.find("\"Before\""), std::string::npos);
    EXPECT_NE(log.find("\"After\""), std::string::npos);
    EXPECT_EQ(linesOf(said), 1) << said;
}

INSTANTIATE_TEST_SUITE_P(Cases, LogFaultTest,
                         testing::Values(LogCase{"OpenDiskFull", {Call::Open, 1, ENOSPC, false, true}},
                                         LogCase{"WriteIoError", {Call::Write, 1, EIO, false, true}},
                                         LogCase{"ReadOnly", {Call::Open, 1, EROFS, false, true}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(CheckpointFaultTest, AFailedCheckpointKeepsTheOldCopySaysSoAndIsTakenAgain) {
    testsupport::GameWorld world;
    platform::SyncCheckpoint::runOnWorker(false); // so that the fault meets the checkpoint
    UserData().Init();
    platform::SyncCheckpoint::flush();
    const std::filesystem::path copy = platform::SyncCheckpoint::copyOf(UserData::filePath());
    const std::string before = readText(copy);
    ASSERT_TRUE(UserDataJson::parse(before));
    UserData::UpdateUserData([] { UserData::Instance->coin = 5; });

    testing::internal::CaptureStderr();
    {
        testsupport::FaultyFileCalls faults({Call::Fsync, 1, EIO});
        platform::SyncCheckpoint::flush();
        EXPECT_EQ(faults.strikes(), 1);
    }
    const std::string failed = testing::internal::GetCapturedStderr();
    EXPECT_EQ(readText(copy), before) << "the last good copy stays";
    EXPECT_EQ(linesOf(failed), 1) << failed;
    EXPECT_NE(failed.find("checkpoint not taken"), std::string::npos) << failed;

    testing::internal::CaptureStderr();
    platform::SyncCheckpoint::flush(); // still pending
    const std::string recovered = testing::internal::GetCapturedStderr();
    platform::SyncCheckpoint::runOnWorker(true);
    EXPECT_EQ(UserDataJson::parse(readText(copy))->coin, 5);
    EXPECT_NE(recovered.find("checkpoint taken again"), std::string::npos) << recovered;
}

} // namespace
