// A save file edited by hand or damaged on the disk: every value is brought into range, every
// repair is named, the file as it was is kept before it is first replaced, and nothing the player
// had is lost without a word.
#include "core/UserData.h"
#include "core/UserDataJson.h"
#include "support/FileText.h"
#include "support/GameWorld.h"

#include "platform/clock/StampText.h"
#include "platform/storage/SyncCheckpoint.h"

#include <gtest/gtest.h>

#include <climits>
#include <fstream>
#include <iterator>
#include <sys/stat.h>

namespace {

using testsupport::readText;

// Damages save data in known ways and checks what the game makes of it. Bad numbers and keys go
// straight through UserDataJson::parse, which hands back a record and a list of repairs. The other
// tests put a file, or something that is no file, at UserData::filePath(), call Init, and then
// read the result from UserData::Instance, the data folder and the captured stderr. The damage
// must be in place before Init runs, and the fixture's GameWorld supplies the folder that is
// searched.
struct ClampCase {
    const char* name;
    const char* json;
    // A plain function pointer, so the lambda in a row cannot capture; the expected value is
    // written inside it.
    bool (*holds)(const UserData&);
    const char* repaired; // the member named in the repair report
};

class RecordClampTest : public testing::TestWithParam<ClampCase> {};

TEST_P(RecordClampTest, OutOfRangeNumbersTakeTheNearestValidValue) {
    std::vector<std::string> repairs;
    std::string error;
    // A bad number is a repair and not a refusal: parse still returns a record, and error matters
    // only when it returns none.
    std::optional<UserData> d = UserDataJson::parse(GetParam().json, &error, &repairs);
    ASSERT_TRUE(d) << error;
    EXPECT_TRUE(GetParam().holds(*d));
    bool named = false;
    // Searching from position 0 accepts a match at the start alone. A row may therefore give just
    // the member, or go on into the reason: "coin" takes whatever reason follows, "coin (not a
    // whole number" pins it.
    for (const std::string& r : repairs)
        named = named || r.rfind(GetParam().repaired, 0) == 0;
    EXPECT_TRUE(named) << GetParam().repaired << " is not among the repairs";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RecordClampTest,
    testing::Values(
        ClampCase{"CoinsPastInt", R"({"coin": 2147483648})",
                  [](const UserData& d) { return d.coin == INT_MAX; }, "coin (out of range"},
        ClampCase{"CoinsHuge", R"({"coin": 1e400})", [](const UserData& d) { return d.coin == INT_MAX; },
                  "coin"},
        ClampCase{"CoinsNegative", R"({"coin": -3})", [](const UserData& d) { return d.coin == 0; }, "coin"},
        ClampCase{"CoinsFraction", R"({"coin": 12.7})", [](const UserData& d) { return d.coin == 12; },
                  "coin (not a whole number"},
        ClampCase{"NeedHuge", R"({"GameProgress": 1e400})",
                  [](const UserData& d) { return d.GameProgress == 1.0f; }, "GameProgress"},
        ClampCase{"NeedTinyNegative", R"({"SleepProgress": -1e-400})",
                  [](const UserData& d) { return d.SleepProgress == 0.0f; }, "listFoods"},
        ClampCase{"CountNegative", R"({"numOfPoisonDrank": -1})",
                  [](const UserData& d) { return d.numOfPoisonDrank == 0; }, "numOfPoisonDrank"},
        ClampCase{"ScoreNegative", R"({"highestScoreRun": -100})",
                  [](const UserData& d) { return d.highestScoreRun == 0; }, "highestScoreRun"},
        ClampCase{"DemonStageHigh", R"({"demonStage": 9})",
                  [](const UserData& d) { return d.demonStage == 4; }, "demonStage"},
        ClampCase{"FoodCostNegative", R"({"listFoods": [{"name": "worm", "cost": -1, "amount": -2}]})",
                  [](const UserData& d) { return d.listFoods[0].cost == 0 && d.listFoods[0].amount == 0; },
                  "listFoods.worm.cost"},
        ClampCase{"RewardNegative", R"({"listDailyQuest": [{"questName": "WC once", "reward": -5}]})",
                  [](const UserData& d) { return d.listDailyQuest[2].reward == 0; },
                  "listDailyQuest.WC once.reward"},
        ClampCase{"FlippedKeyName", R"({"coim": 40})", [](const UserData& d) { return d.coin == 0; },
                  "coim (unknown"}),
    [](const auto& info) { return std::string(info.param.name); });

class RecordRepairTest : public testing::Test {
protected:
    testsupport::GameWorld world;
    // Finds the part anywhere in the file name. The order of a directory listing is unspecified,
    // so callers check the count before they use the first path.
    std::vector<std::filesystem::path> filesNamed(const std::string& part) {
        std::vector<std::filesystem::path> found;
        for (const auto& e : std::filesystem::directory_iterator(world.dataDir()))
            if (e.path().filename().string().find(part) != std::string::npos) found.push_back(e.path());
        return found;
    }
};

TEST_F(RecordRepairTest, ARepairedFileIsKeptAsItWasBeforeItIsReplaced) {
    UserData saved;
    saved.coin = 777;
    std::string text = UserDataJson::serialise(saved);
    // The 6 is the length of the key with its quotes, and the quotes keep the search from matching
    // inside a longer key. This one change gives two findings: an unknown coim and a missing coin.
    text.replace(text.find("\"coin\""), 6, "\"coim\"");
    // The unnamed stream closes at the end of the statement, so the text is on the disk before
    // Init reads it.
    std::ofstream(UserData::filePath()) << text;

    testing::internal::CaptureStderr();
    UserData().Init();
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
    EXPECT_NE(said.find("coim"), std::string::npos) << said;
    // "coin" is not contained in "coim", so this needs a mention of its own in the same line.
    EXPECT_NE(said.find("coin"), std::string::npos) << said;

    // This save is the one that replaces the player's file, so the kept copy is looked for after
    // it.
    UserData::UpdateUserData([] { UserData::Instance->coin += 1; });
    const auto copies = filesNamed(".repaired-");
    ASSERT_EQ(copies.size(), 1u);
    EXPECT_EQ(readText(copies[0]), text) << "the player's own file, byte for byte";
    EXPECT_FALSE(UserData::savesBlocked());
}

TEST_F(RecordRepairTest, AnUnreadableStampIsRenewedSoItsNeedDecaysAgain) {
    UserData saved;
    saved.lastGameTime = "garbage";
    std::ofstream(UserData::filePath()) << UserDataJson::serialise(saved);
    testing::internal::CaptureStderr();
    UserData().Init();
    (void)testing::internal::GetCapturedStderr();
    // Compares the text of two stamps, so the clock must not move between Init and this line.
    EXPECT_EQ(UserData::Instance->lastGameTime, platform::StampText::format(platform::Clock::localNow()));
    // An update without a change still writes the record, which puts the renewed stamp on the
    // disk.
    UserData::UpdateUserData();
    EXPECT_NE(readText(UserData::filePath()).find(UserData::Instance->lastGameTime), std::string::npos);
}

// What the game finds at the save path at start, and what it does: loads it, sets it aside (only
// a file read whole that is no record), restores the checkpoint's copy, or leaves it alone.
enum class Outcome { Loaded, SetAside, Restored, LeftAlone };

struct SaveFileCase {
    const char* name;
    void (*make)(const std::filesystem::path& file);
    Outcome outcome;
    const char* said; // part of what stderr says; "" for silence
};

std::string recordWithCoins(int coins) {
    UserData record;
    record.coin = coins;
    return UserDataJson::serialise(record);
}

// Binary mode and the string's own length keep zero bytes and byte order marks exactly as given.
void writeBytes(const std::filesystem::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary) << bytes;
}

// RecordRepairTest already derives from testing::Test, so the parameter comes from
// WithParamInterface; TestWithParam would bring in a second Test base.
class SaveFileTest : public RecordRepairTest, public testing::WithParamInterface<SaveFileCase> {};

TEST_P(SaveFileTest, OnlyAFileReadWholeThatIsNoRecordIsSetAside) {
    const std::filesystem::path file = UserData::filePath();
    GetParam().make(file);
    // lstat looks at the entry itself. stat would follow the dangling link and fail.
    struct stat before {};
    ASSERT_EQ(::lstat(file.c_str(), &before), 0);
    // Opening a FIFO that has no writer would block, and a folder or dangling link has no text, so
    // only a regular file is read.
    const std::string bytes = std::filesystem::is_regular_file(file) ? readText(file) : "";

    testing::internal::CaptureStderr();
    UserData().Init();
    const std::string said = testing::internal::GetCapturedStderr();
    ASSERT_TRUE(UserData::Instance);
    if (*GetParam().said == '\0') {
        EXPECT_EQ(said, "");
    } else {
        EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
        EXPECT_NE(said.find(GetParam().said), std::string::npos) << said;
    }
    const auto aside = filesNamed(".corrupt-");
    switch (GetParam().outcome) {
    case Outcome::Loaded:
        EXPECT_EQ(UserData::Instance->coin, 321);
        EXPECT_TRUE(aside.empty());
        break;
    case Outcome::SetAside:
    case Outcome::Restored:
        ASSERT_EQ(aside.size(), 1u);
        EXPECT_EQ(readText(aside[0]), bytes) << "kept byte for byte";
        // The torn file was cut from a record with 700 coins, so 654 can have come only from the
        // checkpoint; 0 is a new record.
        EXPECT_EQ(UserData::Instance->coin, GetParam().outcome == Outcome::Restored ? 654 : 0);
        // The test has not saved anything yet: Init itself must have put a whole record back at
        // the save path.
        EXPECT_EQ(UserDataJson::parse(readText(file))->coin, UserData::Instance->coin);
        break;
    case Outcome::LeftAlone: {
        EXPECT_TRUE(aside.empty());
        EXPECT_TRUE(UserData::savesBlocked());
        // Tries to save over the thing at the path. The change must reach memory while the entry
        // keeps its inode and its mode, which includes its type.
        UserData::UpdateUserData([] { UserData::Instance->coin = 9; });
        struct stat after {};
        ASSERT_EQ(::lstat(file.c_str(), &after), 0);
        EXPECT_EQ(after.st_ino, before.st_ino) << "the same thing is still there";
        EXPECT_EQ(after.st_mode, before.st_mode);
        EXPECT_EQ(UserData::Instance->coin, 9) << "the session still plays";
        break;
    }
    }
}

// One byte order mark is skipped, a second makes the file no record. OverTheCap writes 2u << 20,
// or 2097152, spaces.
INSTANTIATE_TEST_SUITE_P(
    Cases, SaveFileTest,
    testing::Values(
        SaveFileCase{"ByteOrderMark",
                     [](const auto& f) { writeBytes(f, "\xEF\xBB\xBF" + recordWithCoins(321)); },
                     Outcome::Loaded, ""},
        SaveFileCase{"Empty", [](const auto& f) { writeBytes(f, ""); }, Outcome::SetAside, "damaged"},
        SaveFileCase{"Truncated", [](const auto& f) { writeBytes(f, recordWithCoins(321).substr(0, 300)); },
                     Outcome::SetAside, "a new record started"},
        SaveFileCase{"ZerosAfterARecord",
                     [](const auto& f) { writeBytes(f, recordWithCoins(321) + std::string(64, '\0')); },
                     Outcome::SetAside, "damaged"},
        SaveFileCase{"TwoByteOrderMarks",
                     [](const auto& f) { writeBytes(f, "\xEF\xBB\xBF\xEF\xBB\xBF" + recordWithCoins(321)); },
                     Outcome::SetAside, "damaged"},
        SaveFileCase{"OverTheCap", [](const auto& f) { writeBytes(f, std::string(2u << 20, ' ')); },
                     Outcome::SetAside, "damaged"},
        SaveFileCase{"TornWithACheckpoint",
                     [](const auto& f) {
                         // The copy goes where SyncCheckpoint::copyOf says, so Init finds it when
                         // it refuses the torn file.
                         writeBytes(platform::SyncCheckpoint::copyOf(f), recordWithCoins(654));
                         writeBytes(f, recordWithCoins(700).substr(0, 200));
                     },
                     Outcome::Restored, "the last checkpoint was restored"},
        SaveFileCase{"Fifo", [](const auto& f) { ASSERT_EQ(::mkfifo(f.c_str(), 0600), 0); },
                     Outcome::LeftAlone, "is a FIFO"},
        SaveFileCase{"Folder", [](const auto& f) { std::filesystem::create_directory(f); },
                     Outcome::LeftAlone, "is a folder"},
        SaveFileCase{"DanglingLink",
                     [](const auto& f) { std::filesystem::create_symlink(f.string() + ".gone", f); },
                     Outcome::LeftAlone, "link to"}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
