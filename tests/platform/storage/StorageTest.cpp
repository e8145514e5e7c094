/*
 * Exercises the file layer against real files in a temporary folder: whole reads, atomic replaces
 * with and without a read-back, appended lines, files moved aside, and the choice of data folder.
 * Results are mostly checked with plain streams and a directory listing, so that Storage is not
 * judged only by its own reading. Failures are provoked with real obstacles such as missing
 * parents, folders in the way and missing permissions. The chosen data directory is shared by the
 * process, so the fixture resets it after each test.
 */
#include "platform/storage/Storage.h"

#include "platform/storage/FileText.h"
#include "support/TempDir.h"

#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <optional>
#include <set>
#include <string>
#include <unistd.h>

namespace fs = std::filesystem;
using platform::Storage;
using testsupport::readText;
using testsupport::TempDir;
using testsupport::writeText;

namespace {

// Directory order is unspecified; a set lets a test compare the complete contents and notice a
// leftover temporary.
std::set<std::string> namesIn(const fs::path& directory) {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(directory))
        names.insert(entry.path().filename().string());
    return names;
}

// Sets or clears an environment variable for one test and restores it afterwards.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const char* value) : name_(name) {
        // The old value is copied at once, because the pointer from getenv may no longer hold
        // after setenv or unsetenv.
        if (const char* old = std::getenv(name)) previous_ = old;
        if (value)
            setenv(name, value, 1);
        else
            unsetenv(name);
    }
    ~ScopedEnv() {
        if (previous_)
            setenv(name_, previous_->c_str(), 1);
        else
            unsetenv(name_);
    }

private:
    // Only the pointer is kept, so the name has to outlive this object; the string literals used
    // below do.
    const char* name_;
    // Empty when the variable was not set, which the destructor restores by unsetting it; a
    // variable set to "" is put back as "".
    std::optional<std::string> previous_;
};

class StorageTest : public testing::Test {
protected:
    void TearDown() override { Storage::setDataDirectory({}); }

    TempDir dir;
};

} // namespace

TEST_F(StorageTest, ReadsWholeFileIncludingZeroBytes) {
    // The length is given because the text would otherwise end at its zero byte: 9 + 1 + 6 + 1 + 5
    // = 22.
    const std::string bytes("line one\n\0binary\xff tail", 22);
    writeText(dir.path() / "data.bin", bytes);
    EXPECT_EQ(Storage::readFile(dir.path() / "data.bin"), bytes);
    writeText(dir.path() / "empty", "");
    // An empty file is a successful read of no bytes, not the empty optional that stands for
    // failure.
    EXPECT_EQ(Storage::readFile(dir.path() / "empty"), std::string());
}

TEST_F(StorageTest, ReadingAMissingFileNamesIt) {
    std::string error;
    EXPECT_FALSE(Storage::readFile(dir.path() / "User.json", &error));
    EXPECT_NE(error.find("User.json"), std::string::npos);
    EXPECT_FALSE(Storage::readFile(dir.path(), &error)) << "a directory is not a file";
}

TEST_F(StorageTest, AtomicWriteReplacesContentAndLeavesNoTemporary) {
    const fs::path target = dir.path() / "User.json";
    ASSERT_TRUE(Storage::writeFileAtomic(target, "first version, rather long\n"));
    EXPECT_EQ(readText(target), "first version, rather long\n");
    ASSERT_TRUE(Storage::writeFileAtomic(target, "short\n"));
    EXPECT_EQ(readText(target), "short\n");
    ASSERT_TRUE(Storage::writeFileAtomic(target, ""));
    EXPECT_EQ(readText(target), "");
    // The odd 17 bytes keep the size off any round block boundary, so a lost tail would show.
    const std::string large(3 * 1024 * 1024 + 17, 'x');
    ASSERT_TRUE(Storage::writeFileAtomic(target, large));
    EXPECT_EQ(Storage::readFile(target), large);
    EXPECT_EQ(namesIn(dir.path()), std::set<std::string>{"User.json"});
}

TEST_F(StorageTest, AReplaceThatReadsBackHoldsWhatTheFileHolds) {
    const fs::path target = dir.path() / "User.json";
    Storage::ReadBack back;
    // One ReadBack serves all the texts, and long ones are followed by short ones, so bytes left
    // over from an earlier round would show.
    const std::string texts[] = {"first version, rather long\n", "short\n",
                                 std::string("zero\0byte", 9),   "",
                                 std::string(70000, 'y'),        "short again\n"};
    for (const std::string& text : texts) {
        SCOPED_TRACE(text.size());
        ASSERT_TRUE(Storage::writeFileAtomic(target, text, back));
        ASSERT_TRUE(back.read) << back.failure.reason;
        EXPECT_EQ(back.bytes(), text);
        EXPECT_EQ(readText(target), text);
    }
    EXPECT_EQ(namesIn(dir.path()), std::set<std::string>{"User.json"});

    // One byte over the limit: the write succeeds and the file is complete, and only the read-back
    // reports TooLarge.
    const std::string large(Storage::kRecordLimit + 1, 'x');
    ASSERT_TRUE(Storage::writeFileAtomic(target, large, back)) << "the write itself stands";
    EXPECT_FALSE(back.read);
    EXPECT_EQ(back.failure.kind, platform::ReadFailure::Kind::TooLarge);
    EXPECT_EQ(readText(target), large);
}

TEST_F(StorageTest, AFolderRemovedWhileTheGameRunsIsFoundAgainOrNamed) {
    const fs::path folder = dir.path() / "data";
    const fs::path target = folder / "User.json";
    fs::create_directories(folder);
    Storage::ReadBack back;
    ASSERT_TRUE(Storage::writeFileAtomic(target, "one", back));
    // Made again under the same name: the replace goes into the folder that is there now.
    fs::remove_all(folder);
    fs::create_directories(folder);
    ASSERT_TRUE(Storage::writeFileAtomic(target, "two", back));
    EXPECT_EQ(readText(target), "two");
    EXPECT_EQ(back.bytes(), "two");
    // Gone for good: the replace fails and says which file.
    fs::remove_all(folder);
    std::string error;
    EXPECT_FALSE(Storage::writeFileAtomic(target, "three", back, &error));
    EXPECT_NE(error.find(target.string()), std::string::npos) << error;
    // The same ReadBack goes on after a failed write; once the folder exists again the next
    // replace has to work.
    fs::create_directories(folder);
    ASSERT_TRUE(Storage::writeFileAtomic(target, "four", back));
    EXPECT_EQ(readText(target), "four");
}

TEST_F(StorageTest, FailedWriteLeavesTargetAndFolderAsTheyWere) {
    writeText(dir.path() / "somefile", "plain file");
    // The inner folder makes "occupied" non-empty, so the last check can tell whether its contents
    // survived.
    fs::create_directories(dir.path() / "occupied" / "inside");
    const struct {
        const char* why;
        fs::path target;
    } cases[] = {
        {"parent is a regular file", dir.path() / "somefile" / "child"},
        {"parent is missing", dir.path() / "missing" / "child"},
        {"target is a directory", dir.path() / "occupied"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        std::string error;
        EXPECT_FALSE(Storage::writeFileAtomic(c.target, "new bytes", &error));
        EXPECT_NE(error.find(c.target.string()), std::string::npos) << error;
        // Runs after every case: neither a temporary nor the missing parent may have appeared.
        EXPECT_EQ(namesIn(dir.path()), (std::set<std::string>{"somefile", "occupied"}));
    }
    EXPECT_EQ(readText(dir.path() / "somefile"), "plain file");
    EXPECT_TRUE(fs::is_directory(dir.path() / "occupied" / "inside"));
}

TEST_F(StorageTest, FailedWriteIntoReadOnlyFolderKeepsOldContent) {
    if (::geteuid() == 0) GTEST_SKIP() << "permissions do not stop root";
    const fs::path target = dir.path() / "User.json";
    ASSERT_TRUE(Storage::writeFileAtomic(target, "old"));
    // Without write permission on the folder no file can be created or renamed in it, while
    // User.json can still be opened.
    fs::permissions(dir.path(), fs::perms::owner_read | fs::perms::owner_exec);
    std::string error;
    EXPECT_FALSE(Storage::writeFileAtomic(target, "new", &error));
    // Given back before the test ends, since files cannot be deleted from a folder that is not
    // writable.
    fs::permissions(dir.path(), fs::perms::owner_all);
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(readText(target), "old");
    EXPECT_EQ(namesIn(dir.path()), std::set<std::string>{"User.json"});
}

TEST_F(StorageTest, RemovesOnlyTheTargetsTemporaries) {
    // Only the target's name followed by ".tmp-", a number, a dash and another number counts as
    // its temporary. Two of the seven match; "-notes" has no numbers and "-1-" lacks the second
    // one.
    for (const char* name : {"User.json", "User.json.tmp-123-4", "User.json.tmp-9-0", "User.json.tmp-notes",
                             "User.json.tmp-1-", "Other.json.tmp-1-1", "User.json.corrupt-x"})
        writeText(dir.path() / name, "x");
    Storage::removeStaleTemporaries(dir.path() / "User.json");
    EXPECT_EQ(namesIn(dir.path()),
              (std::set<std::string>{"User.json", "User.json.tmp-notes", "User.json.tmp-1-",
                                     "Other.json.tmp-1-1", "User.json.corrupt-x"}));
}

TEST_F(StorageTest, AppendsLines) {
    const fs::path file = dir.path() / "events.jsonl";
    ASSERT_TRUE(Storage::appendLine(file, "one"));
    ASSERT_TRUE(Storage::appendLine(file, ""));
    ASSERT_TRUE(Storage::appendLine(file, "three"));
    // The empty line still gets its newline, hence the two in a row after "one".
    EXPECT_EQ(readText(file), "one\n\nthree\n");
    std::string error;
    EXPECT_FALSE(Storage::appendLine(dir.path() / "missing" / "events.jsonl", "one", &error));
    EXPECT_NE(error.find("missing"), std::string::npos);
}

TEST_F(StorageTest, MoveAsideNeverOverwrites) {
    const fs::path file = dir.path() / "User.json";
    writeText(dir.path() / "User.json.corrupt-1", "older aside");
    writeText(file, "second");
    // The plain suffix is taken by the older file, so a counter is added: this move ends at
    // .corrupt-1-1 and the next at .corrupt-1-2.
    ASSERT_TRUE(Storage::moveAside(file, ".corrupt-1"));
    writeText(file, "third");
    ASSERT_TRUE(Storage::moveAside(file, ".corrupt-1"));
    EXPECT_FALSE(fs::exists(file));
    EXPECT_EQ(readText(dir.path() / "User.json.corrupt-1"), "older aside");
    EXPECT_EQ(readText(dir.path() / "User.json.corrupt-1-1"), "second");
    EXPECT_EQ(readText(dir.path() / "User.json.corrupt-1-2"), "third");
    EXPECT_FALSE(Storage::moveAside(file, ".corrupt-1")) << "nothing left to move";
}

TEST_F(StorageTest, DataDirectoryIsCreatedOnDemand) {
    const fs::path chosen = dir.path() / "a" / "b";
    Storage::setDataDirectory(chosen);
    // Choosing a folder creates nothing; the call to dataDirectory below makes it, with its
    // missing parent "a".
    EXPECT_FALSE(fs::exists(chosen));
    EXPECT_EQ(Storage::dataDirectory(), chosen);
    EXPECT_TRUE(fs::is_directory(chosen));
}

TEST_F(StorageTest, DefaultDataDirectoryFollowsXdgThenHome) {
    const std::string xdg = (dir.path() / "xdg").string();
    const std::string home = (dir.path() / "home").string();
    // HOME points into the temporary folder for the whole test, so the fallback never creates
    // anything in the real home.
    ScopedEnv homeEnv("HOME", home.c_str());
    {
        ScopedEnv xdgEnv("XDG_DATA_HOME", xdg.c_str());
        // An empty path gives up any chosen folder, so the default is worked out from the
        // variables just set.
        Storage::setDataDirectory({});
        EXPECT_EQ(Storage::dataDirectory(), dir.path() / "xdg" / "pawhouse");
        EXPECT_TRUE(fs::is_directory(dir.path() / "xdg" / "pawhouse"));
    }
    // Unset, empty and relative values all fall back to HOME. The cast gives the list one element
    // type, which nullptr beside string literals would not.
    for (const char* xdgValue : {static_cast<const char*>(nullptr), "", "relative/path"}) {
        SCOPED_TRACE(xdgValue ? xdgValue : "(unset)");
        ScopedEnv xdgEnv("XDG_DATA_HOME", xdgValue);
        Storage::setDataDirectory({});
        EXPECT_EQ(Storage::dataDirectory(), dir.path() / "home" / ".local" / "share" / "pawhouse");
    }
    EXPECT_TRUE(fs::is_directory(dir.path() / "home" / ".local" / "share" / "pawhouse"));
}
