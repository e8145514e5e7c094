// `--export` and `--import`: a save carried to another data folder comes back whole, the save it
// replaces is kept aside, and a damaged or foreign file changes nothing and says so in one line.
#include "app/GameApp.h"
#include "app/Options.h"

#include "core/UserData.h"
#include "core/UserDataJson.h"
#include "platform/storage/Storage.h"
#include "support/FileText.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sys/stat.h>

namespace {

namespace fs = std::filesystem;

using testsupport::readText;

// Counts newline characters, so a single message counts as 1 only when it ends with its own line
// break.
int lines(const std::string& text) { return static_cast<int>(std::count(text.begin(), text.end(), '\n')); }

// The two folders are only paths at first. Nothing creates them until writeSave or a test does, so
// some tests import into a folder that does not exist yet. `dir` has to stay declared first,
// because the other two members are built from it.
class SaveTransferTest : public ::testing::Test {
protected:
    testsupport::TempDir dir;
    fs::path here = dir.path() / "here";
    fs::path there = dir.path() / "there";

    // Storage's data directory is static and would outlive the test, so it is emptied before the
    // temporary folder it may point to goes away.
    void TearDown() override { platform::Storage::setDataDirectory({}); }

    // Runs --export FILE or --import FILE on a data folder; the exit code, and what it said.
    static int command(const fs::path& data, bool isExport, const fs::path& file,
                       std::string* said = nullptr) {
        Options options;
        // One call fills in just one of the two file options, because the option parser refuses
        // them together. The conditional below picks the member that the assignment lands in.
        options.dataDir = data.string();
        (isExport ? options.exportFile : options.importFile) = file.string();
        testing::internal::CaptureStderr();
        // The window factory is null: both commands have to finish without ever asking for a
        // window.
        const int code = GameApp::run(options, nullptr);
        const std::string out = testing::internal::GetCapturedStderr();
        if (said) *said = out;
        return code;
    }
    // Starts from a default record, so a tweak names only what differs. A save already in the
    // folder is overwritten, since the stream truncates the file.
    static void writeSave(const fs::path& data, const std::function<void(UserData&)>& tweak) {
        fs::create_directories(data);
        UserData record;
        tweak(record);
        // The stream is a temporary that closes at the end of the statement, so the whole text is
        // on disk before a command reads it.
        std::ofstream(data / "User.json") << UserDataJson::serialise(record);
    }
    // The order of the names is whatever the directory iterator gives, so a caller may index the
    // result only after checking that it holds one name.
    static std::vector<std::string> asideFiles(const fs::path& data) {
        std::vector<std::string> names;
        // The folder's lock and the checkpoint's synced copy are the game's own, not kept-aside saves.
        for (const auto& e : fs::directory_iterator(data)) {
            const std::string name = e.path().filename().string();
            // Every other name is returned, a leftover temporary file included. An empty result
            // therefore proves more than that no save was kept aside.
            if (name != "User.json" && name != "pawhouse.lock" && name != "User.json.checkpoint")
                names.push_back(name);
        }
        return names;
    }
};

TEST_F(SaveTransferTest, AnExportedSaveImportsWholeAndTheOneItReplacesIsKeptAside) {
    // Sets plain numbers, one entry of a list and a flag inside another list, so a member lost on
    // the way shows up when whole records are compared.
    writeSave(here, [](UserData& d) {
        d.coin = 1234;
        d.demonStage = 2;
        d.listFoods[5].amount = 3;
        d.listDailyQuest[1].isCompleted = true;
    });
    const fs::path carried = dir.path() / "pet.json";
    std::string said;
    ASSERT_EQ(command(here, true, carried, &said), 0) << said;
    EXPECT_EQ(lines(said), 1) << said;
    // Read from the source folder's own save rather than from the exported file, so the comparison
    // below covers the export and the import together.
    const std::optional<UserData> original = UserDataJson::parse(readText(here / "User.json"));
    ASSERT_TRUE(original);

    // Into a folder that already has a pet of its own.
    writeSave(there, [](UserData& d) { d.coin = 7; });
    // Must be read before the import, which puts other content under the same name.
    const std::string before = readText(there / "User.json");
    ASSERT_EQ(command(there, false, carried, &said), 0) << said;
    EXPECT_EQ(lines(said), 1) << said;
    EXPECT_NE(said.find("User.json.before-import-"), std::string::npos) << said;
    const std::optional<UserData> imported = UserDataJson::parse(readText(there / "User.json"));
    ASSERT_TRUE(imported);
    EXPECT_EQ(*imported, *original);
    const std::vector<std::string> kept = asideFiles(there);
    ASSERT_EQ(kept.size(), 1u);
    // rfind with start 0 can match only at the front, so a result of 0 means that the name begins
    // with this prefix.
    EXPECT_EQ(kept[0].rfind("User.json.before-import-", 0), 0u);
    EXPECT_EQ(readText(there / kept[0]), before) << "the old save, byte for byte";
    // The mask drops everything but the nine permission bits. What is left must be 0600, so other
    // users cannot read the old save.
    EXPECT_EQ(fs::status(there / kept[0]).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write);

    // A second import the same second keeps the second old save under a name of its own.
    ASSERT_EQ(command(there, false, carried), 0);
    // Had the second kept file reused the first one's name, the count would have stayed at 1.
    EXPECT_EQ(asideFiles(there).size(), 2u);
}

// Coins of -40 come back as 0 and stage 9 as 4, while a progress of 0.5 is in range and stays. The
// values must be corrected on export, because an import refuses coins below zero, as the
// CoinsOutOfRange case shows.
TEST_F(SaveTransferTest, ASaveWithValuesOutOfRangeIsExportedAsTheGameReadsIt) {
    fs::create_directories(here);
    std::ofstream(here / "User.json") << R"({"coin": -40, "demonStage": 9, "GameProgress": 0.5})";
    const fs::path carried = dir.path() / "pet.json";
    ASSERT_EQ(command(here, true, carried), 0);
    ASSERT_EQ(command(there, false, carried), 0);
    const std::optional<UserData> imported = UserDataJson::parse(readText(there / "User.json"));
    ASSERT_TRUE(imported);
    EXPECT_EQ(imported->coin, 0);
    EXPECT_EQ(imported->demonStage, 4);
    EXPECT_FLOAT_EQ(imported->GameProgress, 0.5f);
}

TEST_F(SaveTransferTest, NothingToExportSaysSo) {
    fs::create_directories(here);
    std::string said;
    EXPECT_EQ(command(here, true, dir.path() / "pet.json", &said), 2);
    EXPECT_EQ(lines(said), 1) << said;
    EXPECT_NE(said.find("no save yet"), std::string::npos) << said;
    EXPECT_FALSE(fs::exists(dir.path() / "pet.json"));

    // The text breaks off after a comma. The export must refuse it and write no file, rather than
    // carry over a record of defaults.
    std::ofstream(here / "User.json") << "{\"coin\": 5, ";
    EXPECT_EQ(command(here, true, dir.path() / "pet.json", &said), 2);
    EXPECT_NE(said.find("damaged"), std::string::npos) << said;
    EXPECT_FALSE(fs::exists(dir.path() / "pet.json"));
}

// A case sets either `text` or `make` and leaves the other null. `reason` is a fragment that the
// printed line has to contain.
struct BadImport {
    const char* name;
    const char* text; // nullptr: made by `make`
    void (*make)(const fs::path& at);
    const char* reason;
};

void missing(const fs::path&) {}
// A plain blocking open for reading would wait on a FIFO without a writer, so an import that
// opened it unchecked would hang here.
void fifo(const fs::path& at) { ASSERT_EQ(::mkfifo(at.c_str(), 0600), 0); }
void tooLarge(const fs::path& at) {
    // 2 << 20 is 2,097,152 characters of padding inside well-formed JSON, so the size has to be
    // the reason given and not the syntax.
    std::ofstream(at) << "{\"coin\": 1, \"x\": \"" << std::string(2 << 20, 'x') << "\"}";
}
void truncated(const fs::path& at) {
    const std::string whole = UserDataJson::serialise(UserData());
    std::ofstream(at) << whole.substr(0, whole.size() / 2);
}
void withStamp(const fs::path& at) {
    UserData d;
    // Every member is present and only this text cannot be read as a moment, so the file counts as
    // a damaged save and not as a foreign one.
    d.lastEatTime = "the day before yesterday";
    std::ofstream(at) << UserDataJson::serialise(d);
}
void withUnknownMember(const fs::path& at) {
    std::string text = UserDataJson::serialise(UserData());
    // Offset 2 lies just behind the opening brace and its line break, so the new member becomes
    // the first one and the JSON stays valid.
    text.insert(2, "  \"cheat\": true,\n");
    std::ofstream(at) << text;
}

// The reasons separate a foreign file from a damaged save: three known members are enough to be
// recognised, and then coins of -5 make it damaged. The names become part of the test names, so
// they must be unique and hold only letters and digits.
const BadImport kBadImports[] = {
    {"Missing", nullptr, &missing, "No such file"},
    {"NotJson", "this is no save", nullptr, "not a Pawhouse save"},
    {"Truncated", nullptr, &truncated, "not a Pawhouse save"},
    {"AnotherJsonFile", R"({"name": "my-app", "version": "1.0.0", "private": true})", nullptr,
     "not a Pawhouse save"},
    {"EmptyObject", "{}", nullptr, "not a Pawhouse save"},
    {"AnArray", "[1, 2, 3]", nullptr, "not a Pawhouse save"},
    {"UnknownMember", nullptr, &withUnknownMember, "not a Pawhouse save"},
    {"CoinsOutOfRange", R"({"coin": -5, "characterIndex": 0, "isMusicOn": true})", nullptr, "damaged"},
    {"UnreadableStamp", nullptr, &withStamp, "damaged"},
    {"Fifo", nullptr, &fifo, "not a regular file"},
    {"TooLarge", nullptr, &tooLarge, "larger than"},
};

// Adds WithParamInterface instead of deriving from TestWithParam, because the fixture already
// brings in ::testing::Test and a second copy of that base would be ambiguous.
class BadImportTest : public SaveTransferTest, public ::testing::WithParamInterface<BadImport> {};

TEST_P(BadImportTest, ChangesNothingAndSaysWhyInOneLine) {
    writeSave(there, [](UserData& d) { d.coin = 99; });
    const std::string before = readText(there / "User.json");
    const fs::path file = dir.path() / "incoming.json";
    if (GetParam().text) {
        std::ofstream(file) << GetParam().text;
    } else {
        GetParam().make(file);
    }
    std::string said;
    EXPECT_EQ(command(there, false, file, &said), 2);
    EXPECT_EQ(lines(said), 1) << said;
    EXPECT_NE(said.find("nothing imported"), std::string::npos) << said;
    EXPECT_NE(said.find(GetParam().reason), std::string::npos) << said;
    EXPECT_EQ(readText(there / "User.json"), before);
    EXPECT_TRUE(asideFiles(there).empty()) << "no file kept aside, no temporary left";
}

INSTANTIATE_TEST_SUITE_P(Files, BadImportTest, ::testing::ValuesIn(kBadImports),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SaveTransferTest, AnOlderSaveThatLacksAFewMembersIsTaken) {
    // The member lines erased below must match the serialiser's layout to the letter. Otherwise
    // find gives npos and erase throws.
    std::string text = UserDataJson::serialise(UserData());
    // As a version before the dances were unlockable would have written it.
    for (const char* member : {"  \"isDance1Unlock\": false,\n", "  \"isDance2Unlock\": false,\n"})
        text.erase(text.find(member), std::string(member).size());
    const fs::path file = dir.path() / "old.json";
    std::ofstream(file) << text;
    EXPECT_EQ(command(there, false, file), 0);
    EXPECT_TRUE(UserDataJson::parse(readText(there / "User.json")));
}

} // namespace
