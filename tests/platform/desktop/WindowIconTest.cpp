#include "platform/desktop/WindowIcon.h"
#include "platform/core/Engine.h"
#include "platform/desktop/DesktopWindow.h"
#include "platform/storage/Resources.h"
#include "platform/storage/SpriteLoader.h"

#include <gtest/gtest.h>

// After GoogleTest: X11's headers define macros (None, Bool) that its own would trip over.
#include <SDL.h>
#include <SDL_syswm.h>

#include <array>
#include <cstdio>
#include <memory>
#include <string>

namespace {

using namespace platform;

// What xprop says about the window's icon: "_NET_WM_ICON(CARDINAL) = W, H" of the first picture, or
// "_NET_WM_ICON:  not found."; empty when it cannot be read.
std::string iconProperty(SDL_Window* window) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return {};
    const std::string command = "xprop -id " +
                                std::to_string(static_cast<unsigned long>(info.info.x11.window)) +
                                " -f _NET_WM_ICON 32c ' = $0, $1\\n' _NET_WM_ICON 2>/dev/null";
    FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe) return {};
    std::array<char, 4096> chunk{};
    std::string out;
    while (std::fgets(chunk.data(), chunk.size(), pipe))
        out += chunk.data();
    ::pclose(pipe);
    return out;
}

class WindowIconTest : public ::testing::Test {
protected:
    void SetUp() override {
        Resources::setRoot(PAWHOUSE_BUILD_ASSETS);
        SpriteLoader::clearCache();
    }
    void TearDown() override {
        window.reset();
        engine.reset();
        Resources::setRoot({});
    }

    /// Opens a window with that icon, or skips the test where no X11 window and xprop exist.
    void open(const std::string& icon) {
        engine = std::make_unique<Engine>();
        DesktopWindowSettings settings;
        settings.vsync = false;
        settings.installAudio = false;
        settings.icon = icon;
        std::string error;
        window = DesktopWindow::openWith(*engine, error, settings);
        if (!window) GTEST_SKIP() << "no window: " << error;
        window->nextFrame();
        if (iconProperty(window->sdlWindow()).empty()) GTEST_SKIP() << "no X11 window or no xprop";
    }

    std::unique_ptr<Engine> engine;
    std::unique_ptr<DesktopWindow> window;
};

TEST_F(WindowIconTest, TheWindowShowsTheHouseAsItsIcon) {
    open(DesktopWindowSettings{}.icon);
    EXPECT_EQ(iconProperty(window->sdlWindow()), "_NET_WM_ICON(CARDINAL) = 256, 256\n");
}

TEST_F(WindowIconTest, AMissingIconLeavesTheSystemDefaultAndTheWindowOpen) {
    open("Images/UI/no_such_icon.png");
    EXPECT_NE(iconProperty(window->sdlWindow()).find("not found"), std::string::npos)
        << iconProperty(window->sdlWindow());
    std::string error;
    EXPECT_FALSE(WindowIcon::apply(window->sdlWindow(), "Images/UI/no_such_icon.png", error));
    EXPECT_NE(error.find("no_such_icon"), std::string::npos) << error;
}

} // namespace
