/*
 * Installs the built project into a temporary prefix with CMake, checks the files laid out there,
 * and then starts the installed program briefly to see that it works from that place. Both
 * commands go through the shell with their output sent to a file, which becomes the failure
 * message.
 */
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace {

namespace fs = std::filesystem;

// A file that cannot be opened gives an empty string, so a missing file fails the text checks
// below without an exception.
std::string slurp(const fs::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// What `cmake --install` lays out: the program that finds its assets, and what a desktop needs
// to show the game in its application menu.
TEST(InstallTreeTest, InstallsTheProgramItsAssetsAMenuEntryAndThemeIcons) {
    testsupport::TempDir dir;
    const fs::path prefix = dir.path() / "prefix";
    // Paths are quoted so that a build or temporary folder with spaces in its name still works.
    const std::string install = std::string("\"") + PAWHOUSE_CMAKE + "\" --install \"" + PAWHOUSE_BINARY_DIR +
                                "\" --prefix \"" + prefix.string() + "\" > \"" +
                                (dir.path() / "log").string() + "\" 2>&1";
    ASSERT_EQ(std::system(install.c_str()), 0) << slurp(dir.path() / "log");

    EXPECT_TRUE(fs::exists(prefix / "bin/pawhouse"));
    EXPECT_TRUE(fs::exists(prefix / "share/pawhouse/Images/UI/app_icon.png"));
    EXPECT_FALSE(fs::exists(prefix / "share/pawhouse/icons")) << "theme icons belong under share/icons";
    EXPECT_FALSE(fs::exists(prefix / "share/pawhouse/.stamp"));

    const std::string entry = slurp(prefix / "share/applications/pawhouse.desktop");
    // The leading line break ties each key to the start of a line. Categories has no closing one,
    // so more may follow Game.
    for (const char* line : {"[Desktop Entry]\n", "\nType=Application\n", "\nName=Pawhouse\n",
                             "\nExec=pawhouse\n", "\nIcon=pawhouse\n", "\nCategories=Game;"})
        EXPECT_NE(entry.find(line), std::string::npos) << line;
    for (const char* size : {"16x16", "32x32", "48x48", "64x64", "128x128", "256x256", "512x512"})
        EXPECT_TRUE(fs::exists(prefix / "share/icons/hicolor" / size / "apps/pawhouse.png")) << size;

    // The installed program runs from there with the installed assets.
    const std::string run = "\"" + (prefix / "bin/pawhouse").string() +
                            "\" --headless --frames 30 --data-dir \"" + (dir.path() / "data").string() +
                            "\" > \"" + (dir.path() / "run").string() + "\" 2>&1";
    EXPECT_EQ(std::system(run.c_str()), 0) << slurp(dir.path() / "run");
    // Exit code 0 is not enough here, since a message containing "cannot" fails the test as well.
    EXPECT_EQ(slurp(dir.path() / "run").find("cannot"), std::string::npos) << slurp(dir.path() / "run");
}

} // namespace
