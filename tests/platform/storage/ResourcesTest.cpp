/*
 * Checks how Resources finds its root, lists folders and parses JSON configuration. Each fixture
 * test fills a temporary directory with small files, has it installed as the root, and compares
 * what listFolder or loadConfig returns, along with the text that failures write to stderr. The
 * root is shared by the whole process, so the fixture clears it again after each test.
 */
#include "platform/storage/Resources.h"

#include "platform/storage/FileText.h"
#include "support/TempDir.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using platform::Resources;
using testsupport::TempDir;
using testsupport::writeText;

namespace {

class ResourcesTest : public testing::Test {
protected:
    void SetUp() override { Resources::setRoot(dir.path()); }
    void TearDown() override { Resources::setRoot({}); }

    // Reduces a listing to bare names so that its order can be compared. On the way it checks that
    // each file lies exactly one folder below the root, so it suits "Sounds" but not a nested
    // folder such as "Images/Foods".
    static std::vector<std::string> names(const std::vector<fs::path>& files) {
        std::vector<std::string> result;
        for (const fs::path& file : files) {
            EXPECT_EQ(file.parent_path().parent_path(), Resources::root());
            result.push_back(file.filename().string());
        }
        return result;
    }

    TempDir dir;
};

} // namespace

TEST_F(ResourcesTest, ListsMatchingFilesInNameOrder) {
    // A directory with a matching extension must stay out of the listings below.
    fs::create_directories(dir.path() / "Sounds" / "nested.wav");
    for (const char* name : {"b.wav", "A.wav", "a.WAV", "c.ogg", "d.txt", "wav", "_z.wav", "10.wav", "9.wav"})
        writeText(dir.path() / "Sounds" / name, "x");
    // Extensions match with or without the dot and in either case. Order goes by character code,
    // '1' < '9' < 'A' < '_' < 'a', so 10.wav precedes 9.wav. A file named just "wav" has no
    // extension and drops out.
    EXPECT_EQ(names(Resources::listFolder("Sounds", {"wav", ".ogg"})),
              (std::vector<std::string>{"10.wav", "9.wav", "A.wav", "_z.wav", "a.WAV", "b.wav", "c.ogg"}));
    EXPECT_EQ(names(Resources::listFolder("Sounds", {".txt"})), std::vector<std::string>{"d.txt"});
    // An empty filter accepts all nine files written above, but still not the directory.
    EXPECT_EQ(Resources::listFolder("Sounds", {}).size(), 9u);
}

TEST_F(ResourcesTest, ListsNestedFolderAndNothingForMissingOne) {
    fs::create_directories(dir.path() / "Images" / "Foods");
    writeText(dir.path() / "Images" / "Foods" / "worm.png", "x");
    const std::vector<fs::path> foods = Resources::listFolder("Images/Foods", {"png"});
    ASSERT_EQ(foods.size(), 1u);
    EXPECT_EQ(foods[0], dir.path() / "Images" / "Foods" / "worm.png");
    testing::internal::CaptureStderr();
    EXPECT_TRUE(Resources::listFolder("NoSuchFolder", {"wav"}).empty());
    EXPECT_NE(testing::internal::GetCapturedStderr().find("NoSuchFolder"), std::string::npos);
}

TEST_F(ResourcesTest, LoadsConfigurationKeepingMemberOrder) {
    writeText(dir.path() / "AdConfig.json",
              R"({"zeta": 1, "AdTimeDelay": 30, "alpha": {"b": true, "a": "x"}})");
    const auto config = Resources::loadConfig("AdConfig");
    ASSERT_TRUE(config);
    std::vector<std::string> keys;
    for (const auto& [key, value] : config->items())
        keys.push_back(key);
    EXPECT_EQ(keys, (std::vector<std::string>{"zeta", "AdTimeDelay", "alpha"}));
    EXPECT_EQ((*config)["AdTimeDelay"], 30);
    EXPECT_EQ(config->dump(), R"({"zeta":1,"AdTimeDelay":30,"alpha":{"b":true,"a":"x"}})");
}

TEST_F(ResourcesTest, MissingOrBrokenConfigurationNamesTheFile) {
    writeText(dir.path() / "Broken.json", R"({"AdTimeDelay": 30,)");
    struct {
        const char* name;
    } cases[] = {{"Missing"}, {"Broken"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        testing::internal::CaptureStderr();
        EXPECT_FALSE(Resources::loadConfig(c.name));
        const std::string message = testing::internal::GetCapturedStderr();
        EXPECT_NE(message.find(std::string(c.name) + ".json"), std::string::npos) << message;
        // The first newline must also be the last character. An empty message would pass here,
        // since npos equals size() - 1 when size is 0, but the check before it rejects that.
        EXPECT_EQ(message.find('\n'), message.size() - 1) << "one line: " << message;
    }
}

TEST_F(ResourcesTest, DefaultRootIsBesideTheExecutable) {
    // Drops the root that SetUp installed, so the default is worked out.
    Resources::setRoot({});
    const fs::path executableFolder = fs::read_symlink("/proc/self/exe").parent_path();
    const fs::path root = Resources::root();
    EXPECT_TRUE(root == executableFolder / "assets" ||
                root == (executableFolder / ".." / "share" / "pawhouse").lexically_normal())
        << root;
}
