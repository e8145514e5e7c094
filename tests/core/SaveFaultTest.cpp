// Disk faults on the save path, the set-aside of a damaged file and the event logs: whatever
// call fails, nothing crashes, the file on the disk stays whole, the change stays in memory and
// the next save writes it, and each failure says so in one line.
#include "core/UserData.h"
#include "core/UserDataJson.h"
#include "support/FaultyFileCalls.h"
#include "support/FileText.h"
#include "support/GameWorld.h"

#include "platform/services/AnalyticsClient.h"
#include "platform/storage/Storage.h"
#include "platform/storage/SyncCheckpoint.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <iterator>
#include <sstream>

namespace {

using Call = testsupport::FaultyFileCalls::Call;
using Fault = testsupport::FaultyFileCalls::Fault;

using testsupport::readText;

// Makes chosen file calls fail and checks what reaches the disk, what stays in memory and how many
// lines go to stderr. FaultyFileCalls injects its fault for as long as it lives, so each test
// keeps it in an inner block and reads files back after that block has ended. Saves go through
// UserData::UpdateUserData, loads through Init, events through AnalyticsClient and checkpoints
// through SyncCheckpoint::flush. Stderr capture starts before the fault, and the number of lines,
// counted here by their newlines, shows whether repeated failures were folded into one message.
int linesOf(const std::string& text) {
    int n = 0;
    for (char c : text)
        n += c == '\n';
    return n;
}

struct SaveCase {
    const char* name;
    // The same call can be listed with a passing and a lasting fault; in the rows the last flag
    // makes it lasting and the one before it makes a write short.
    Fault fault;
    bool saveFails; // false: the call is retried or the short write completed
};

class SaveFaultTest : public testing::TestWithParam<SaveCase> {
protected:
    testsupport::GameWorld world;
};

// Three saves: 10 coins without a fault as the baseline, 25 under the fault, then one more without
// it. A failed save must leave the baseline bytes, and the last save must bring 25 to the disk
// without being given the change again.
TEST_P(SaveFaultTest, OldFileStaysWholeAndTheNextSaveWritesTheChange) {
    UserData().Init();
    UserData::UpdateUserData([] { UserData::Instance->coin = 10; });
    const std::string before = readText(UserData::filePath());

    testing::internal::CaptureStderr();
    {
        testsupport::FaultyFileCalls faults(GetParam().fault);
        UserData::UpdateUserData([] { UserData::Instance->coin = 25; });
        // Without this, a row that expects success would also pass if the save never made the call
        // under test.
        EXPECT_GE(faults.strikes(), 1) << "the fault never struck";
    }
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(UserData::Instance->coin, 25) << "the change is kept in memory";
    // Parsed in both branches, because a half-written file is wrong whether the save failed or
    // not.
    std::optional<UserData> onDisk = UserDataJson::parse(readText(UserData::filePath()));
    ASSERT_TRUE(onDisk) << "the file on the disk is always a whole record";
    if (GetParam().saveFails) {
        EXPECT_EQ(readText(UserData::filePath()), before);
        EXPECT_EQ(linesOf(said), 1) << said;
    } else {
        EXPECT_EQ(onDisk->coin, 25);
        // A retry that works is not worth a line, so success after a fault must be silent.
        EXPECT_EQ(said, "");
    }
    // The temporary file must be gone after a failed save as well as after a good one.
    for (const auto& entry : std::filesystem::directory_iterator(world.dataDir()))
        EXPECT_NE(entry.path().filename().string().rfind("User.json.tmp-", 0), 0u) << entry.path();

    // No change is passed, so the 25 can come only from the record in memory.
    UserData::UpdateUserData();
    EXPECT_EQ(UserDataJson::parse(readText(UserData::filePath()))->coin, 25) << "the next save writes it";
}

// An interrupted call is tried again, but not for ever: the same EINTR made lasting turns success
// into failure. Close counts as part of the save, since a write error may first show there. A
// folder that cannot be kept open does not fail the save, even when the fault lasts.
INSTANTIATE_TEST_SUITE_P(
    Cases, SaveFaultTest,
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
                    SaveCase{"RenameInterrupted", {Call::Rename, 1, EINTR}, false},
                    SaveCase{"ReadBackInterrupted", {Call::Read, 1, EINTR}, false},
                    SaveCase{"ReadBackIoErrorOnce", {Call::Read, 1, EIO}, false},
                    SaveCase{"FolderCannotBeKeptOpen", {Call::OpenFolder, 1, EMFILE, false, true}, false},
                    SaveCase{"OpenAlwaysInterrupted", {Call::Open, 1, EINTR, false, true}, true},
                    SaveCase{"WriteAlwaysInterrupted", {Call::Write, 1, EINTR, false, true}, true},
                    SaveCase{"RenameAlwaysInterrupted", {Call::Rename, 1, EINTR, false, true}, true}),
    [](const auto& info) { return std::string(info.param.name); });

// The saves fall on seconds 0 to 239. The first failure is reported at once, and later ones when a
// minute has passed: second 60 is the 61st failure, 120 the 121st, 180 the 181st. The loop ends
// before a save at second 240, so the good save afterwards gives the fifth and last line.
TEST(SaveFailureLinesTest, AFailingSaveSaysSoOnceThenOnceAMinuteWithTheCountAndOnceWhenItSavesAgain) {
    testsupport::GameWorld world;
    UserData().Init();
    testing::internal::CaptureStderr();
    {
        testsupport::FaultyFileCalls faults({Call::Open, 1, ENOSPC, false, true});
        // A save a second for four minutes, as sleeping on a full disk does (and faster).
        for (int i = 0; i < 240; ++i) {
            UserData::UpdateUserData([i] { UserData::Instance->coin = i; });
            // The reports are spaced by the game's clock, so advancing it stands in for four
            // minutes of waiting.
            world.clock().advance(platform::TimeSpan::fromSeconds(1));
        }
    }
    UserData::UpdateUserData();
    std::istringstream said(testing::internal::GetCapturedStderr());
    std::vector<std::string> lines;
    for (std::string line; std::getline(said, line);)
        lines.push_back(line);
    // Stops the test here on a wrong count, since the lines below are read by index.
    ASSERT_EQ(lines.size(), 5u) << testing::PrintToString(lines);
    EXPECT_NE(lines[0].find("User.json was not saved"), std::string::npos) << lines[0];
    EXPECT_NE(lines[0].find("No space left on device"), std::string::npos) << lines[0];
    EXPECT_NE(lines[1].find("61 failed saves"), std::string::npos) << lines[1];
    EXPECT_NE(lines[2].find("121 failed saves"), std::string::npos) << lines[2];
    EXPECT_NE(lines[3].find("181 failed saves"), std::string::npos) << lines[3];
    EXPECT_NE(lines[4].find("saved again after 240 failed saves"), std::string::npos) << lines[4];
    // The last value set in the loop was 239; the failed saves before it leave no trace in the
    // file.
    EXPECT_EQ(UserDataJson::parse(readText(UserData::filePath()))->coin, 239);
}

TEST(ReadBackFailureTest, ASaveThatCannotBeReadBackKeepsTheChangeAndSaysSoOnce) {
    testsupport::GameWorld world;
    UserData().Init();
    testing::internal::CaptureStderr();
    {
        // A lasting fault, so reading again does not help. A single read error is covered by
        // SaveFaultTest and stays silent.
        testsupport::FaultyFileCalls faults({Call::Read, 1, EIO, false, true});
        UserData::UpdateUserData([] { UserData::Instance->coin = 25; });
        UserData::UpdateUserData([] { UserData::Instance->coin = 26; });
    }
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(UserData::Instance->coin, 26);
    // Read after the fault has ended: the check after the write failed, not the write.
    EXPECT_EQ(UserDataJson::parse(readText(UserData::filePath()))->coin, 26) << "the writes themselves stand";
    // Two saves failed to read back, but the second adds no line.
    EXPECT_EQ(linesOf(said), 1) << said;
    EXPECT_NE(said.find("does not read back"), std::string::npos) << said;
    EXPECT_NE(said.find(UserData::filePath().string()), std::string::npos) << said;
}

// A record the file cannot hold as it is: what reads back differs from what was saved. That is a
// fault of the game, named once, never a repair made in silence.
struct ReadBackCase {
    const char* name;
    // Run twice by the test, so it must give the same bad value each time.
    void (*change)(UserData&);
    const char* named;
};

class ReadBackFaultTest : public testing::TestWithParam<ReadBackCase> {
protected:
    testsupport::GameWorld world;
};

TEST_P(ReadBackFaultTest, ARecordThatReadsBackChangedIsReportedOnce) {
    UserData().Init();
    testing::internal::CaptureStderr();
    UserData::UpdateUserData([] { GetParam().change(*UserData::Instance); });
    // After the first save the record in play has become the one read back, without the bad value,
    // so the change is made again to show that the same fault is not named twice.
    UserData::UpdateUserData([] { GetParam().change(*UserData::Instance); });
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(linesOf(said), 1) << said;
    EXPECT_NE(said.find("fault"), std::string::npos) << said;
    EXPECT_NE(said.find(GetParam().named), std::string::npos) << said;
    // parse returns an optional, and an empty one compares unequal, so an unreadable file fails
    // here without a crash. A NaN is unequal even to itself, so that row also needs the value in
    // memory to have been replaced.
    EXPECT_EQ(UserDataJson::parse(readText(UserData::filePath())), *UserData::Instance)
        << "the record in play is the one the file gives back";
}

// Each value is one that parse would repair or cannot give back: a negative count, a stage above
// 4, a NaN, a food name the game does not have.
INSTANTIATE_TEST_SUITE_P(
    Cases, ReadBackFaultTest,
    testing::Values(ReadBackCase{"NegativeCoins", [](UserData& d) { d.coin = -5; }, "coin"},
                    ReadBackCase{"NoSuchForm", [](UserData& d) { d.demonStage = 9; }, "demonStage"},
                    ReadBackCase{"NeedNotANumber", [](UserData& d) { d.GameProgress = std::nanf(""); },
                                 "values differ"},
                    ReadBackCase{"UnknownFood", [](UserData& d) { d.listFoods[0].name = "pizza"; }, "pizza"}),
    [](const auto& info) { return std::string(info.param.name); });

// A save file that is there but cannot be opened or read at start: a passing error is tried
// again; a lasting one leaves the file as it is (it may be whole) and says what to do.
struct LoadCase {
    const char* name;
    Fault fault;
    const char* said; // "": loaded in silence
};

class LoadFaultTest : public testing::TestWithParam<LoadCase> {
protected:
    testsupport::GameWorld world;
};

// The file on the disk is whole and only the calls fail. A passing error must end in a normal
// load; a lasting one must block saving, or the empty session would overwrite a good record.
TEST_P(LoadFaultTest, AnUnreadableFileIsNeverTakenForADamagedOne) {
    UserData saved;
    saved.coin = 321;
    const std::string text = UserDataJson::serialise(saved);
    std::ofstream(UserData::filePath()) << text;
    testing::internal::CaptureStderr();
    {
        testsupport::FaultyFileCalls faults(GetParam().fault);
        UserData().Init();
        EXPECT_GE(faults.strikes(), 1) << "the fault never struck";
    }
    // The fault has ended by now, so this save would succeed if Init had not blocked it. That is
    // what the check of the file's text at the end relies on.
    UserData::UpdateUserData([] { UserData::Instance->coin += 1; });
    const std::string said = testing::internal::GetCapturedStderr();
    // Setting aside is for a file that was read and refused; one that could not be read must not
    // be moved.
    for (const auto& entry : std::filesystem::directory_iterator(world.dataDir()))
        EXPECT_EQ(entry.path().filename().string().find(".corrupt-"), std::string::npos) << entry.path();
    if (*GetParam().said == '\0') {
        EXPECT_EQ(said, "");
        // 321 from the file plus the 1 just added; a new record would give 1.
        EXPECT_EQ(UserData::Instance->coin, 322);
        return;
    }
    EXPECT_EQ(linesOf(said), 1) << said;
    EXPECT_NE(said.find(UserData::filePath().string()), std::string::npos) << said;
    EXPECT_NE(said.find(GetParam().said), std::string::npos) << said;
    EXPECT_TRUE(UserData::savesBlocked());
    EXPECT_EQ(readText(UserData::filePath()), text) << "left as it was";
}

// One EIO or EINTR is retried and leaves no message. The lasting rows each look for a part of the
// advice or the system's error text, so a change of wording in the messages shows up here.
INSTANTIATE_TEST_SUITE_P(
    Cases, LoadFaultTest,
    testing::Values(LoadCase{"OpenIoErrorOnce", {Call::Open, 1, EIO}, ""},
                    LoadCase{"ReadIoErrorOnce", {Call::Read, 1, EIO}, ""},
                    LoadCase{"ReadInterruptedOnce", {Call::Read, 1, EINTR}, ""},
                    LoadCase{"OpenIoErrorAlways", {Call::Open, 1, EIO, false, true}, "tried 3 times"},
                    LoadCase{"ReadIoErrorAlways", {Call::Read, 1, EIO, false, true}, "disk may be failing"},
                    LoadCase{"ReadAlwaysInterrupted", {Call::Read, 1, EINTR, false, true}, "Interrupted"},
                    LoadCase{"PermissionDenied", {Call::Open, 1, EACCES, false, true}, "chmod u+rw"},
                    LoadCase{
                        "TooManyOpenFiles", {Call::Open, 1, EMFILE, false, true}, "Too many open files"}),
    [](const auto& info) { return std::string(info.param.name); });

// The parameter is the errno value with which the move fails.
class SetAsideFaultTest : public testing::TestWithParam<int> {
protected:
    testsupport::GameWorld world;
};

TEST_P(SetAsideFaultTest, ADamagedFileThatCannotBeKeptAsideIsNeverReplaced) {
    // Ends inside the food list, so it is no complete JSON and has to be refused.
    const std::string damaged = "{\"coin\": 4000, \"listFoods\": [";
    std::ofstream(UserData::filePath()) << damaged;
    testing::internal::CaptureStderr();
    {
        // The set-aside is a rename that refuses to replace an existing file, a separate call from
        // the rename of a save, so the fault touches only that move.
        testsupport::FaultyFileCalls faults({Call::RenameNoReplace, 1, GetParam(), false, true});
        UserData().Init();
    }
    // These saves run without the fault. The damaged file is still the player's sole copy, so the
    // block from Init must hold for the whole session.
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

// One event is stored before the fault and one after it, so the log must take new lines after a
// failure and keep its old ones. The two events between them share one message.
TEST_P(LogFaultTest, AFailedEventSaysSoOnceAndTheNextOneIsStored) {
    platform::AnalyticsClient::logEvent("Before");
    testing::internal::CaptureStderr();
    {
        testsupport::FaultyFileCalls faults(GetParam().fault);
        platform::AnalyticsClient::logEvent("Lost_1");
        platform::AnalyticsClient::logEvent("Lost_2");
    }
    const std::string said = testing::internal::GetCapturedStderr();
    // Logged after the capture has ended, so whatever it may print is not counted with the
    // failures.
    platform::AnalyticsClient::logEvent("After");
    const std::string log = readText(world.dataDir() / "analytics.jsonl");
    EXPECT_NE(log.find("\"Before\""), std::string::npos);
    EXPECT_NE(log.find("\"After\""), std::string::npos);
    EXPECT_EQ(linesOf(said), 1) << said;
}

// The faults last, so both lost events meet them and the single line shows that the second was
// folded into the first.
INSTANTIATE_TEST_SUITE_P(Cases, LogFaultTest,
                         testing::Values(LogCase{"OpenDiskFull", {Call::Open, 1, ENOSPC, false, true}},
                                         LogCase{"WriteIoError", {Call::Write, 1, EIO, false, true}},
                                         LogCase{"ReadOnly", {Call::Open, 1, EROFS, false, true}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(CheckpointFaultTest, AFailedCheckpointKeepsTheOldCopySaysSoAndIsTakenAgain) {
    testsupport::GameWorld world;
    platform::SyncCheckpoint::runOnWorker(false); // so that the fault meets the checkpoint
    UserData().Init();
    // Takes a first checkpoint without a fault, to have a good copy that the failed one could
    // spoil.
    platform::SyncCheckpoint::flush();
    const std::filesystem::path copy = platform::SyncCheckpoint::copyOf(UserData::filePath());
    const std::string before = readText(copy);
    ASSERT_TRUE(UserDataJson::parse(before));
    // Changes the save file but not the copy, which leaves the next flush something to do.
    UserData::UpdateUserData([] { UserData::Instance->coin = 5; });

    testing::internal::CaptureStderr();
    {
        testsupport::FaultyFileCalls faults({Call::Fsync, 1, EIO});
        platform::SyncCheckpoint::flush();
        // Exactly one strike: the failed fsync is not tried again within the same flush.
        EXPECT_EQ(faults.strikes(), 1);
    }
    const std::string failed = testing::internal::GetCapturedStderr();
    EXPECT_EQ(readText(copy), before) << "the last good copy stays";
    EXPECT_EQ(linesOf(failed), 1) << failed;
    EXPECT_NE(failed.find("checkpoint not taken"), std::string::npos) << failed;

    testing::internal::CaptureStderr();
    // No save comes between the two flushes, so the 5 coins reach the copy only if the failed
    // checkpoint was kept as pending.
    platform::SyncCheckpoint::flush(); // still pending
    const std::string recovered = testing::internal::GetCapturedStderr();
    // The setting is shared by the whole process, so it is put back for the tests that follow.
    platform::SyncCheckpoint::runOnWorker(true);
    EXPECT_EQ(UserDataJson::parse(readText(copy))->coin, 5);
    EXPECT_NE(recovered.find("checkpoint taken again"), std::string::npos) << recovered;
}

} // namespace
