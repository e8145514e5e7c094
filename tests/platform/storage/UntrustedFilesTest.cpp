// Files the game reads may be anything a player's disk holds: a FIFO, a device, a folder, a
// huge file, a link. Each is refused with a reason (or followed, for a link) and nothing hangs.
#include "platform/storage/DataFolderLock.h"
#include "platform/storage/Resources.h"
#include "platform/storage/SpriteLoader.h"
#include "platform/storage/Storage.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sys/stat.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using platform::Storage;

// One row of the table below: make puts something at the given path, limit is the cap handed to
// readFile, and reason is a piece of the expected message.
struct FileCase {
    const char* name;
    void (*make)(const fs::path& at);
    std::size_t limit;
    const char* reason; // empty: read
};

void regular(const fs::path& at) { std::ofstream(at) << "{\"coin\": 1}"; }
// Nobody opens the other end, so a reader that opened this in the ordinary blocking way would wait
// forever.
void fifo(const fs::path& at) { ASSERT_EQ(::mkfifo(at.c_str(), 0600), 0); }
void folder(const fs::path& at) { fs::create_directory(at); }
// A link reaches the device without the rights needed to make a device node. Its data never ends,
// so reading up to the end would not return.
void zeroDevice(const fs::path& at) { fs::create_symlink("/dev/zero", at); }
void linkToRegular(const fs::path& at) {
    // The real file lies beside the link and holds the same text as the regular case, so both
    // share one check.
    regular(fs::path(at.string() + ".target"));
    fs::create_symlink(fs::path(at.string() + ".target"), at);
}
// 2048 bytes, twice the cap of 1024 used in the table.
void large(const fs::path& at) { std::ofstream(at) << std::string(2048, ' '); }

class UntrustedFilesTest : public testing::TestWithParam<FileCase> {
protected:
    // Each case runs on a fixture of its own, so each starts in a new folder.
    testsupport::TempDir dir;
};

TEST_P(UntrustedFilesTest, OnlyRegularFilesWithinTheCapAreRead) {
    const fs::path file = dir.path() / "User.json";
    GetParam().make(file);
    std::string error;
    const std::optional<std::string> text = Storage::readFile(file, &error, GetParam().limit);
    if (*GetParam().reason == '\0') {
        ASSERT_TRUE(text) << error;
        EXPECT_EQ(*text, "{\"coin\": 1}");
    } else {
        EXPECT_FALSE(text);
        EXPECT_NE(error.find(GetParam().reason), std::string::npos) << error;
        // A refusal has to name the file besides giving its reason.
        EXPECT_NE(error.find(file.string()), std::string::npos) << error;
    }
}

// The last argument turns the row's name into part of the test's name, where only letters, digits
// and underscores are allowed.
INSTANTIATE_TEST_SUITE_P(Cases, UntrustedFilesTest,
                         testing::Values(FileCase{"Regular", &regular, 1024, ""},
                                         FileCase{"LinkToRegular", &linkToRegular, 1024, ""},
                                         FileCase{"Fifo", &fifo, 1024, "not a regular file"},
                                         FileCase{"Folder", &folder, 1024, "not a regular file"},
                                         FileCase{"ZeroDevice", &zeroDevice, 1024, "not a regular file"},
                                         FileCase{"OverTheCap", &large, 1024, "larger than 1024 bytes"}),
                         [](const auto& info) { return std::string(info.param.name); });

// The path is built by a function because the temporary folder is known only once the test runs.
// The lambdas below capture nothing, so they convert to this plain function pointer.
struct FolderCase {
    const char* name;
    fs::path (*path)(const fs::path& base);
    const char* reason; // empty: usable
};

class DataFolderTest : public testing::TestWithParam<FolderCase> {
protected:
    testsupport::TempDir dir;
};

TEST_P(DataFolderTest, UsableFoldersAreCreatedPrivateAndOthersNamed) {
    // The obstacle for the AFile and BelowAFile cases; the others leave it alone.
    std::ofstream(dir.path() / "file") << "x";
    const fs::path folder = GetParam().path(dir.path());
    const mode_t old = ::umask(0); // the most open one: what the game makes must not follow it
    // Under a mask of 0 the mode asked for is the mode the folder gets, so owner-only folders
    // prove that a narrow mode was asked for.
    const std::optional<std::string> problem = Storage::checkWritableDirectory(folder);
    ::umask(old);
    if (*GetParam().reason == '\0') {
        // The streamed part is evaluated only when the check fails, which is when there is a
        // message to dereference.
        EXPECT_FALSE(problem) << *problem;
        struct stat info {};
        ASSERT_EQ(::stat(folder.c_str(), &info), 0);
        EXPECT_TRUE(S_ISDIR(info.st_mode));
        // Walks everything below the base, so for "a/b" the parent made on the way is checked as
        // well as the last folder. The base itself is not among the entries.
        for (const auto& entry : fs::recursive_directory_iterator(dir.path())) {
            if (entry.is_directory()) {
                EXPECT_EQ(entry.status().permissions() & fs::perms::all, fs::perms::owner_all)
                    << entry.path();
            }
        }
        return;
    }
    ASSERT_TRUE(problem);
    EXPECT_NE(problem->find(GetParam().reason), std::string::npos) << *problem;
    // "x" is the first folder of the OverLongNameDeepDown path. The bad name comes 21 levels down,
    // so it must be found before any parent is made.
    EXPECT_FALSE(fs::exists(dir.path() / "x")) << "nothing is created for a folder that cannot be";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DataFolderTest,
    testing::Values(
        FolderCase{"Existing", [](const fs::path& b) { return b; }, ""},
        FolderCase{"NewAndNested", [](const fs::path& b) { return b / "a" / "b"; }, ""},
        FolderCase{"NewBelowTheHome", [](const fs::path& b) { return b / ".local" / "share" / "pawhouse"; },
                   ""},
        FolderCase{"AFile", [](const fs::path& b) { return b / "file"; }, "Not a directory"},
        FolderCase{"BelowAFile", [](const fs::path& b) { return b / "file" / "sub"; }, "Not a directory"},
        FolderCase{"Empty", [](const fs::path&) { return fs::path(); }, "empty"},
        FolderCase{"OverLong", [](const fs::path& b) { return b / std::string(5000, 'd'); }, "too long"},
        FolderCase{"OverLongNameDeepDown",
                   [](const fs::path& b) {
                       // The path as a whole stays far shorter than the 5000 bytes of the case
                       // above; here it is the single name of 300 bytes that is refused, as Linux
                       // file systems usually allow 255.
                       fs::path deep = b / "x";
                       for (int i = 0; i < 20; ++i)
                           deep /= "level";
                       return deep / std::string(300, 'd');
                   },
                   "300 bytes long"}),
    [](const auto& info) { return std::string(info.param.name); });

// A mask of 0 takes nothing away, 0022 is a common default, and 0777 takes away even the owner's
// rights. The same modes can come out of all three only if they are not left to the umask.
TEST(DataFolderModeTest, ANewDataFolderAndItsFilesArePrivateWhateverTheUmask) {
    for (const mode_t mask : {mode_t{0}, mode_t{0022}, mode_t{0777}}) {
        SCOPED_TRACE(mask);
        testsupport::TempDir dir;
        const fs::path folder = dir.path() / "pawhouse";
        // The umask belongs to the whole process. Results are therefore kept in variables and
        // asserted after it is restored, since a failing ASSERT leaves the test at once and would
        // let the mask leak into later tests.
        const mode_t old = ::umask(mask);
        const std::optional<std::string> problem = Storage::checkWritableDirectory(folder);
        const bool written = Storage::writeFileAtomic(folder / "User.json", "{}");
        // The save's own replace, twice: the first tells what the umask does to new files there.
        Storage::ReadBack back;
        // The chain stops at the first failure, so the read-back is compared only after both
        // replaces have succeeded.
        const bool saved = Storage::writeFileAtomic(folder / "Saved.json", "{}", back) &&
                           Storage::writeFileAtomic(folder / "Saved.json", "{}", back) &&
                           back.bytes() == "{}";
        const bool synced = Storage::writeFileDurable(folder / "User.json.checkpoint", "{}");
        const bool appended = Storage::appendLine(folder / "analytics.jsonl", "{}");
        // Taken under the same mask because the lock has a file of its own in the folder,
        // pawhouse.lock, which is checked with the rest.
        platform::DataFolderLock lock;
        const std::optional<std::string> locked = lock.acquire(folder);
        ::umask(old);
        ASSERT_FALSE(problem) << *problem;
        ASSERT_FALSE(locked) << *locked;
        ASSERT_TRUE(written && synced && appended && saved);
        // The folder needs the execute bit so that its owner can enter it; the files below get
        // read and write only.
        EXPECT_EQ(fs::status(folder).permissions() & fs::perms::all, fs::perms::owner_all);
        for (const char* name :
             {"User.json", "Saved.json", "User.json.checkpoint", "analytics.jsonl", "pawhouse.lock"})
            EXPECT_EQ(fs::status(folder / name).permissions() & fs::perms::all,
                      fs::perms::owner_read | fs::perms::owner_write)
                << name;
    }
}

// The private mode is for files that appendLine creates. One that exists already, here readable by
// the group, is extended without a change of mode.
TEST(DataFolderModeTest, AFileThePlayerMadeKeepsItsMode) {
    testsupport::TempDir dir;
    std::ofstream(dir.path() / "analytics.jsonl") << "";
    fs::permissions(dir.path() / "analytics.jsonl",
                    fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    ASSERT_TRUE(Storage::appendLine(dir.path() / "analytics.jsonl", "{}"));
    EXPECT_EQ(fs::status(dir.path() / "analytics.jsonl").permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
}

// Unlike readFile, which accepts a link to a regular file, appendLine refuses one, so the bytes
// never land in the file it points to.
TEST(LogLinkTest, AnEventLogNeverFollowsALink) {
    testsupport::TempDir dir;
    std::ofstream(dir.path() / "victim") << "precious\n";
    fs::create_symlink(dir.path() / "victim", dir.path() / "analytics.jsonl");
    std::string error;
    EXPECT_FALSE(Storage::appendLine(dir.path() / "analytics.jsonl", "{}", &error));
    std::ifstream in(dir.path() / "victim");
    std::string content((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(content, "precious\n");
}

// The save runs in this process, so the planted names use its own pid, with the counters 0 to 49.
TEST(SaveNameTest, APlantedTemporaryNameDoesNotStopTheSave) {
    testsupport::TempDir dir;
    // Names of the old pid-and-counter form, planted in advance, cannot collide any more.
    for (int i = 0; i < 50; ++i)
        std::ofstream(dir.path() / ("User.json.tmp-" + std::to_string(::getpid()) + "-" + std::to_string(i)))
            << "x";
    std::string error;
    EXPECT_TRUE(Storage::writeFileAtomic(dir.path() / "User.json", "{}", &error)) << error;
}

TEST(AssetMessagesTest, AMissingPictureIsNamedAsAskedFor) {
    testsupport::TempDir dir;
    platform::Resources::setRoot(dir.path());
    // A failure remembered for this path would be answered without a message, and there would be
    // nothing to capture.
    platform::SpriteLoader::clearCache();
    testing::internal::CaptureStderr();
    EXPECT_EQ(platform::SpriteLoader::load("Images/UI/panel.png"), nullptr);
    const std::string said = testing::internal::GetCapturedStderr();
    // The root is shared by the process and is put back before the checks, so later tests do not
    // inherit this folder.
    platform::Resources::setRoot({});
    EXPECT_NE(said.find("panel.png"), std::string::npos) << said;
    EXPECT_EQ(said.find("panel.png.png"), std::string::npos) << said;
}

// Three calls meet the same FIFO, the listing and then two loads, and together they may print one
// line. The listing comes first, so the loader has to keep quiet about what was already reported.
TEST(AssetMessagesTest, AFifoInPlaceOfAPictureIsNamedOnceOnOneLine) {
    testsupport::TempDir dir;
    fs::create_directories(dir.path() / "Images" / "Foods");
    ASSERT_EQ(::mkfifo((dir.path() / "Images" / "Foods" / "worm.png").c_str(), 0600), 0);
    platform::Resources::setRoot(dir.path());
    platform::SpriteLoader::clearCache();
    testing::internal::CaptureStderr();
    // The loading screen lists the pictures, then a room asks for one by name.
    (void)platform::Resources::listFolder("Images/Foods", {"png"});
    EXPECT_EQ(platform::SpriteLoader::load("Images/Foods/worm"), nullptr);
    EXPECT_EQ(platform::SpriteLoader::load("Images/Foods/worm"), nullptr);
    const std::string said = testing::internal::GetCapturedStderr();
    platform::Resources::setRoot({});
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
    const std::size_t first = said.find("worm.png");
    EXPECT_NE(first, std::string::npos) << said;
    // Searches again just behind the first hit. Had there been none, npos + 1 would wrap to 0 and
    // this search would find nothing either.
    EXPECT_EQ(said.find("worm.png", first + 1), std::string::npos) << "named once: " << said;
}

// The extension matches but the entry is a folder, so it is left out of the list and named on
// stderr instead of vanishing silently.
TEST(AssetMessagesTest, AFolderNamedLikeASoundIsReported) {
    testsupport::TempDir dir;
    fs::create_directories(dir.path() / "Sounds" / "Coin.wav");
    platform::Resources::setRoot(dir.path());
    testing::internal::CaptureStderr();
    const auto files = platform::Resources::listFolder("Sounds", {"wav"});
    const std::string said = testing::internal::GetCapturedStderr();
    platform::Resources::setRoot({});
    EXPECT_TRUE(files.empty());
    EXPECT_NE(said.find("Coin.wav"), std::string::npos) << said;
}

} // namespace
