// The window that the program opens comes back at the size, place and full-screen state it was
// closed in.
#include "platform/core/Engine.h"
#include "platform/desktop/DesktopWindow.h"
#include "platform/desktop/WindowSettingsFile.h"
#include "platform/storage/Storage.h"
#include "support/TempDir.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

namespace {

using platform::DesktopWindow;
using platform::WindowPlacement;
using platform::WindowSettingsFile;

// Points Storage at a temporary directory before each test, so the window.json that is read and
// written there belongs to that test alone. The window is declared after the engine it was opened
// with, so it is also destroyed before it.
class WindowPlacementTest : public ::testing::Test {
protected:
    void SetUp() override { platform::Storage::setDataDirectory(dir.path()); }
    void TearDown() override {
        // The window goes first because closing it writes window.json. With the two lines swapped,
        // that write would no longer go to the temporary directory.
        window.reset();
        platform::Storage::setDataDirectory({});
    }
    // Opens as the program does (without its sound); skips when there is no display.
    bool open() {
        std::string error;
        platform::DesktopWindowSettings settings;
        settings.installAudio = false;
        window = DesktopWindow::openRemembered(engine, error, settings);
        if (!window) return false;
        settle();
        return true;
    }
    void settle() {
        // Window systems may carry out size, move and full-screen requests some time after the
        // call. Ten rounds of a 5 ms wait and an engine step give them at least 50 ms and let the
        // window take in the resulting events.
        for (int i = 0; i < 10; ++i) {
            SDL_Delay(5);
            engine.step(window->nextFrame());
        }
    }
    void close() { window.reset(); }

    testsupport::TempDir dir;
    platform::Engine engine;
    std::unique_ptr<DesktopWindow> window;
};

TEST_F(WindowPlacementTest, TheWindowComesBackWhereItWas) {
    if (!open()) GTEST_SKIP() << "no display";
    SDL_SetWindowSize(window->sdlWindow(), 450, 800);
    SDL_SetWindowPosition(window->sdlWindow(), 30, 20);
    settle();
    // Taken after settling, so it holds what the window system really granted, and before close(),
    // which destroys the window.
    const WindowPlacement left = window->placement();
    close();
    std::string problem;
    // Reading the file between the two openings checks the saving apart from the restoring.
    EXPECT_EQ(WindowSettingsFile::load(dir.path() / "window.json", &problem), left);
    EXPECT_EQ(problem, "");

    // The first opening proved that there is a display, so a failure here is a real one and no
    // reason to skip.
    ASSERT_TRUE(open());
    int w = 0;
    int h = 0;
    SDL_GetWindowSize(window->sdlWindow(), &w, &h);
    EXPECT_EQ(w, 450);
    EXPECT_EQ(h, 800);
    EXPECT_EQ(window->placement(), left);
}

TEST_F(WindowPlacementTest, FullScreenIsRememberedWithTheWindowToComeBackTo) {
    if (!open()) GTEST_SKIP() << "no display";
    SDL_SetWindowSize(window->sdlWindow(), 450, 800);
    settle();
    window->toggleFullScreen();
    settle();
    ASSERT_TRUE(window->fullScreen());
    close();

    ASSERT_TRUE(open());
    EXPECT_TRUE(window->fullScreen());
    // The file must hold the windowed size beside the full-screen flag. If the full-screen size
    // were saved instead, leaving full screen here would not give 450 by 800.
    window->toggleFullScreen();
    settle();
    int w = 0;
    int h = 0;
    SDL_GetWindowSize(window->sdlWindow(), &w, &h);
    EXPECT_EQ(w, 450);
    EXPECT_EQ(h, 800);
}

TEST_F(WindowPlacementTest, APlaceOffEveryDisplayIsCentred) {
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // file before open() reads it.
    std::ofstream(dir.path() / "window.json") << R"({"width": 400, "height": 700, "x": 60000, "y": 60000})";
    testing::internal::CaptureStderr();
    const bool opened = open();
    // The capture is ended before the possible skip, so that it does not run on into the next
    // test.
    const std::string said = testing::internal::GetCapturedStderr();
    if (!opened) GTEST_SKIP() << "no display";
    EXPECT_EQ(said, "") << "a place that is merely away is no damage";
    int x = 0;
    int y = 0;
    SDL_GetWindowPosition(window->sdlWindow(), &x, &y);
    // A loose bound: the centre depends on the display, but it lies far below the 60000 in the
    // file.
    EXPECT_LT(x, 2000);
    EXPECT_LT(y, 2000);
    int w = 0;
    int h = 0;
    SDL_GetWindowSize(window->sdlWindow(), &w, &h);
    EXPECT_EQ(w, 400) << "the size still holds";
}

TEST_F(WindowPlacementTest, ADamagedFileSaysSoOnceAndIsReplacedAtTheClose) {
    std::ofstream(dir.path() / "window.json") << "{\"width\": ";
    testing::internal::CaptureStderr();
    const bool opened = open();
    const std::string said = testing::internal::GetCapturedStderr();
    if (!opened) GTEST_SKIP() << "no display";
    EXPECT_NE(said.find("window.json: not valid JSON"), std::string::npos) << said;
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
    close();
    // Only the message matters here: it stays empty if the close replaced the broken text with
    // something readable.
    std::string problem;
    (void)WindowSettingsFile::load(dir.path() / "window.json", &problem);
    EXPECT_EQ(problem, "");
}

} // namespace
