/*
 * Runs the built make_assets program as a separate process and judges it by exit status, written
 * files and error output. GeneratorTest gives each test a scratch folder, run starts the program
 * with its stderr sent to a log there, and slurp reads files back. One test compares a new run
 * with the assets of the build; the other forces a failure and reads the message.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace {

namespace fs = std::filesystem;

const fs::path kBuilt = PAWHOUSE_BUILD_ASSETS;
const fs::path kGenerator = fs::path(PAWHOUSE_BINARY_DIR) / "make_assets";

// A file that cannot be opened gives an empty string and no error, so callers assert that it
// exists where that matters. Binary mode keeps the bytes unchanged.
std::string slurp(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A fresh folder under the system temp folder, removed again at the end of the test.
class GeneratorTest : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        scratch_ =
            fs::temp_directory_path() / ("pawhouse-make-assets-" + std::string(info->name()) + "-" +
                                         std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
        // The name depends only on the test and the seed, so an earlier run that was cut short may
        // have left a folder under it.
        fs::remove_all(scratch_);
        fs::create_directories(scratch_);
    }
    void TearDown() override {
        std::error_code ignored;
        fs::remove_all(scratch_, ignored);
    }

    // The quotes keep paths with spaces whole in the shell. The shell opens the log before it
    // starts the program, so the log's folder must exist. The result is the raw status from
    // std::system, to be compared with 0 and not read as an exit code.
    [[nodiscard]] int run(const fs::path& output, const fs::path& log) const {
        std::string command = "\"";
        command +=
            kGenerator.string() + "\" \"" + output.string() + "\" 2> \"" + log.string() + "\" > /dev/null";
        return std::system(command.c_str());
    }

    fs::path scratch_;
};

TEST_F(GeneratorTest, WritesTheSameBytesEveryRun) {
    ASSERT_TRUE(fs::exists(kGenerator)) << kGenerator;
    const fs::path again = scratch_ / "assets";
    ASSERT_EQ(run(again, scratch_ / "log.txt"), 0) << slurp(scratch_ / "log.txt");
    int files = 0;
    for (const auto& entry : fs::recursive_directory_iterator(kBuilt)) {
        if (!entry.is_regular_file() || entry.path().filename() == ".stamp") continue;
        const fs::path relative = fs::relative(entry.path(), kBuilt);
        ASSERT_TRUE(fs::exists(again / relative)) << relative;
        // Comparing inside EXPECT_TRUE keeps the binary contents out of the failure message, where
        // EXPECT_EQ would print both files.
        EXPECT_TRUE(slurp(entry.path()) == slurp(again / relative)) << relative << " differs between runs";
        ++files;
    }
    // With no files in the built folder the loop would pass without having compared anything.
    EXPECT_GT(files, 0);
    // Nothing is left behind under a temporary name.
    for (const auto& entry : fs::recursive_directory_iterator(again))
        EXPECT_EQ(entry.path().string().find(".tmp"), std::string::npos) << entry.path();
}

TEST_F(GeneratorTest, FailsClearlyWhenTheFolderCannotBeWritten) {
    ASSERT_TRUE(fs::exists(kGenerator)) << kGenerator;
    // A plain file where a folder should be cannot be written into, even by root.
    const fs::path blocker = scratch_ / "blocker";
    std::ofstream(blocker) << "not a folder";
    // The log lies beside the blocker, not below it. Otherwise the shell's own redirection would
    // fail, and the status would say nothing about the generator.
    const fs::path log = scratch_ / "log.txt";
    EXPECT_NE(run(blocker / "assets", log), 0);
    const std::string message = slurp(log);
    // A non-zero status could also come from the shell, so the message must carry the program's
    // own prefix and the folder it was given.
    EXPECT_NE(message.find("make_assets:"), std::string::npos) << message;
    EXPECT_NE(message.find((blocker / "assets").string()), std::string::npos) << message;
}

} // namespace
