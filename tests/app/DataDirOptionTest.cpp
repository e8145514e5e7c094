// Bad command lines: each is one line on stderr (and a pointer to --help), exit code 2, and
// nothing created, not even for a folder the system could never take.
#include "app/Options.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <sys/wait.h>

namespace {

// One bad command line; `said` need only be part of the message, so wording around it may change.
struct OptionCase {
    const char* name;
    std::vector<std::string> args;
    const char* said;
};

class OptionErrorTest : public testing::TestWithParam<OptionCase> {};

TEST_P(OptionErrorTest, IsRefusedWithItsReason) {
    std::string error;
    EXPECT_FALSE(Options::parse(GetParam().args, error));
    // Checks the reason as well as the refusal, since a line could be turned down for the wrong
    // cause.
    EXPECT_NE(error.find(GetParam().said), std::string::npos) << error;
}

// An argument that starts with a dash is not taken as a value, even where one is required. The two
// long cases differ: 300 letters are reported as the length of the folder name, while "/tmp/" plus
// 5000 letters is reported as the whole path, 5005 bytes.
INSTANTIATE_TEST_SUITE_P(
    Cases, OptionErrorTest,
    testing::Values(
        OptionCase{
            "EmptyFolder", {"--headless", "--data-dir", ""}, "--data-dir needs a folder, not an empty value"},
        OptionCase{"NoFolder", {"--data-dir"}, "--data-dir needs a folder"},
        OptionCase{"AnOptionForTheFolder", {"--data-dir", "--headless"}, "not the option '--headless'"},
        OptionCase{"HelpForTheFolder", {"--data-dir", "-h"}, "not the option '-h'"},
        OptionCase{"AnOptionForTheFrames", {"--frames", "--seed", "4"}, "--frames needs a number of frames"},
        OptionCase{"AnOptionForTheScript", {"--script", "--fps"}, "--script needs a file"},
        OptionCase{"EmptyScript", {"--script", ""}, "--script needs a file, not an empty value"},
        OptionCase{"NegativeFrames", {"--frames", "-5"}, "not '-5'"},
        OptionCase{
            "OverLongFolderName", {"--data-dir", "/tmp/" + std::string(300, 'd')}, "is 300 bytes long"},
        OptionCase{"OverLongPath", {"--data-dir", "/tmp/" + std::string(5000, 'd')}, "5005 bytes long"},
        OptionCase{"Unknown", {"--colour"}, "unknown option '--colour'"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(OptionErrorTest, AFolderNamedLikeAnOptionIsStillReachable) {
    std::string error;
    // The leading "./" keeps the value from looking like an option, while the last argument still
    // counts as one.
    std::optional<Options> options = Options::parse({"--data-dir", "./--headless", "--headless"}, error);
    ASSERT_TRUE(options) << error;
    EXPECT_EQ(options->dataDir, "./--headless");
    EXPECT_TRUE(options->headless);
}

TEST(OptionErrorTest, TheProgramSaysOneLineAndPointsToHelp) {
    testsupport::TempDir dir;
    // The parents are short enough to be created; only the last name is too long. A program that
    // made folders before checking would leave "a" behind.
    const std::string deep = (dir.path() / "a" / "b" / "c" / std::string(300, 'd')).string();
    for (const std::string& args : {std::string("--data-dir ''"), std::string("--data-dir --headless"),
                                    "--headless --frames 1 --data-dir " + deep}) {
        SCOPED_TRACE(args);
        // Runs inside the temporary folder, so a folder created by a relative name would be found
        // there. The order of the redirections matters: stderr goes to the pipe first, then stdout
        // alone is thrown away.
        const std::string command = std::string("cd '") + dir.path().string() + "' && \"" +
                                    PAWHOUSE_BINARY_DIR + "/pawhouse\" " + args + " 2>&1 >/dev/null";
        FILE* pipe = ::popen(command.c_str(), "r");
        ASSERT_NE(pipe, nullptr);
        std::string said;
        std::array<char, 512> buffer{};
        while (std::fgets(buffer.data(), buffer.size(), pipe))
            said += buffer.data();
        const int status = ::pclose(pipe);
        EXPECT_EQ(WEXITSTATUS(status), 2);
        // The reason and the hint must share one line.
        EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
        EXPECT_NE(said.find("try 'pawhouse --help'"), std::string::npos) << said;
        // The folder is shared by the three runs, so it has to be empty after each of them.
        EXPECT_TRUE(std::filesystem::is_empty(dir.path())) << "nothing was created";
    }
}

} // namespace
