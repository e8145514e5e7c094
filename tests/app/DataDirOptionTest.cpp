/*
 * Checks that an unusable --data-dir is refused: an empty one while parsing, one that cannot hold
 * files when the game is about to start.
 */
#include "app/GameApp.h"
#include "app/Options.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <fstream>

namespace {

TEST(DataDirOptionTest, AnEmptyFolderIsAnError) {
    std::string error;
    EXPECT_FALSE(Options::parse({"--headless", "--data-dir", ""}, error));
    EXPECT_NE(error.find("--data-dir"), std::string::npos) << error;
}

TEST(DataDirOptionTest, AFolderThatCannotHoldTheSaveStopsTheGameBeforeItStarts) {
    testsupport::TempDir dir;
    std::ofstream(dir.path() / "file") << "x";
    // A regular file, a path below a regular file, and a name of 5000 characters, too long for
    // common file systems.
    for (const std::string& folder : {(dir.path() / "file").string(), (dir.path() / "file" / "sub").string(),
                                      (dir.path() / std::string(5000, 'd')).string()}) {
        std::string error;
        std::optional<Options> options =
            Options::parse({"--headless", "--frames", "1", "--data-dir", folder}, error);
        // Parsing does not look at the disk, so these folders pass here and are refused by the
        // run.
        ASSERT_TRUE(options) << error;
        testing::internal::CaptureStderr();
        const int code = GameApp::run(*options, nullptr);
        const std::string said = testing::internal::GetCapturedStderr();
        EXPECT_EQ(code, 2) << folder.substr(0, 80);
        EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
    }
}

} // namespace
