/*
 * Checks the command line from two sides: Options::parse and its texts are called directly, and
 * the built program is run in a shell to compare its output and exit code with those same texts.
 * The help is also held against the script runner's own verb list, so a verb cannot be added there
 * without appearing in the help.
 */
#include "app/Options.h"
#include "app/ScriptRunner.h"

#include "support/GameWorld.h"

#include "scenes/SceneCatalog.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <memory>
#include <regex>
#include <string>

namespace {

// Runs the built program and gives what it printed on standard output, and its exit code.
std::pair<std::string, int> runPawhouse(const std::string& args) {
    // Standard error is discarded, so the returned text is standard output alone. The arguments go
    // to the shell unquoted.
    const std::string command =
        std::string("\"") + PAWHOUSE_BINARY_DIR + "/pawhouse\" " + args + " 2>/dev/null";
    std::string out;
    FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe) return {out, -1};
    std::array<char, 512> buffer{};
    while (std::fgets(buffer.data(), buffer.size(), pipe))
        out += buffer.data();
    const int status = ::pclose(pipe);
    // The wait status packs more than the exit code. A program ended by a signal gives -1, as does
    // a pipe that could not be opened.
    return {out, WIFEXITED(status) ? WEXITSTATUS(status) : -1};
}

TEST(CommandLineTest, VersionAndHelpAreOptionsOfTheirOwn) {
    std::string error;
    std::optional<Options> v = Options::parse({"--version"}, error);
    ASSERT_TRUE(v) << error;
    EXPECT_TRUE(v->version);
    EXPECT_FALSE(v->help);
    std::optional<Options> h = Options::parse({"--help"}, error);
    ASSERT_TRUE(h) << error;
    EXPECT_TRUE(h->help);
    EXPECT_FALSE(h->version);
    EXPECT_TRUE(std::regex_match(Options::versionLine(), std::regex(R"(pawhouse \d+\.\d+\.\d+)")))
        << Options::versionLine();
}

TEST(CommandLineTest, HelpListsEveryVerbTheScriptRunnerTakes) {
    testsupport::GameWorld world;
    SceneCatalog::registerAll();
    const std::string usage = Options::usage();
    const std::vector<std::string> verbs = ScriptRunner::verbUsage();
    ASSERT_FALSE(verbs.empty());
    for (const std::string& line : verbs) {
        // The indent and the line break make this match a whole help line and not a part of a
        // longer one.
        EXPECT_NE(usage.find("  " + line + "\n"), std::string::npos) << line;
        // The verb of each help line is one the parser knows.
        const std::string verb = line.substr(0, line.find(' '));
        std::string parseError;
        (void)ScriptRunner::parse("0 " + verb + "\n", "s.txt", parseError);
        // The verb is given without its arguments, so parsing may well fail; it just must not fail
        // because the verb is unknown.
        EXPECT_EQ(parseError.find("unknown verb"), std::string::npos) << parseError;
    }
    for (const char* line : {"press X Y", "click NAME", "shot FILE.png", "quit"})
        EXPECT_NE(usage.find(std::string("  ") + line + "\n"), std::string::npos) << line;
}

TEST(CommandLineTest, TheProgramPrintsItsVersionAndHelpAndStops) {
    const auto [version, versionCode] = runPawhouse("--version");
    EXPECT_EQ(versionCode, 0);
    EXPECT_EQ(version, Options::versionLine() + "\n");
    const auto [help, helpCode] = runPawhouse("--help");
    EXPECT_EQ(helpCode, 0);
    EXPECT_EQ(help, Options::usage());
    const auto [nothing, badCode] = runPawhouse("--colour");
    // Exit code 2 marks a rejected option, as opposed to 0 for a normal stop.
    EXPECT_EQ(badCode, 2);
    EXPECT_TRUE(nothing.empty()) << "a bad option prints on standard error only";
}

} // namespace
