// The window asks Mesa to run the GL calls on a thread of its own, quietly, and leaves the
// environment as it found it: a player's own settings stand and started programs see neither.
#include "platform/core/Engine.h"
#include "platform/desktop/DesktopWindow.h"

#include <epoxy/gl.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

using platform::DesktopWindow;

// Whether a thread of this process is named like Mesa's GL thread ("<program>:gl0").
bool hasGlThread() {
    for (const auto& task : std::filesystem::directory_iterator("/proc/self/task")) {
        std::ifstream comm(task.path() / "comm");
        std::string name;
        std::getline(comm, name);
        if (name.ends_with("gl0")) return true;
    }
    return false;
}

std::string envValue(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "(unset)";
}

class DriverThreadTest : public ::testing::Test {
protected:
    bool open() {
        std::string error;
        platform::DesktopWindowSettings settings;
        settings.installAudio = false;
        window = DesktopWindow::openWith(engine, error, settings);
        return window != nullptr;
    }
    platform::Engine engine;
    std::unique_ptr<DesktopWindow> window;
};

TEST_F(DriverThreadTest, MesaDrawsOnItsOwnThreadAndTheEnvironmentIsLeftAsItWas) {
    ::unsetenv("mesa_glthread");
    ::unsetenv("MESA_DEBUG");
    testing::internal::CaptureStderr();
    const bool opened = open();
    const std::string said = testing::internal::GetCapturedStderr();
    if (!opened) GTEST_SKIP() << "no display";
    const auto* text = reinterpret_cast<const char*>(glGetString(GL_VERSION));
    const std::string version = text ? text : "";
    if (version.find("Mesa") == std::string::npos) GTEST_SKIP() << "not Mesa: " << version;
    EXPECT_TRUE(hasGlThread());
    EXPECT_EQ(said, "") << "the driver's notice of the setting reaches the player";
    EXPECT_EQ(envValue("mesa_glthread"), "(unset)");
    EXPECT_EQ(envValue("MESA_DEBUG"), "(unset)");
}

TEST_F(DriverThreadTest, APlayersOwnSettingsStand) {
    ::setenv("mesa_glthread", "false", 1);
    ::setenv("MESA_DEBUG", "flush", 1);
    testing::internal::CaptureStderr();
    const bool opened = open();
    testing::internal::GetCapturedStderr(); // the driver may say it was told
    if (!opened) GTEST_SKIP() << "no display";
    EXPECT_EQ(envValue("mesa_glthread"), "false");
    EXPECT_EQ(envValue("MESA_DEBUG"), "flush");
    ::unsetenv("mesa_glthread");
    ::unsetenv("MESA_DEBUG");
}

} // namespace
