// The window's settings file comes from the disk like any other outside file: whatever it holds,
// the window opens (at its usual place for what is bad) and one line says what was wrong.
#include "platform/desktop/WindowSettingsFile.h"

#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sys/stat.h>

namespace {

namespace fs = std::filesystem;
using platform::WindowPlacement;
using platform::WindowSettingsFile;

// The place is optional: passing {} for x and y describes a window with a size but no remembered
// position.
WindowPlacement placed(int w, int h, std::optional<int> x, std::optional<int> y, bool full) {
    WindowPlacement p;
    p.width = w;
    p.height = h;
    p.x = x;
    p.y = y;
    p.fullScreen = full;
    return p;
}

// A row fills the file in one of two ways: from text, or by calling make when text is null. One of
// the two must therefore be set. The problem is a fragment to look for, not the whole message.
struct SettingsCase {
    const char* name;
    const char* text; // nullptr: made by `make`
    void (*make)(const fs::path& at);
    WindowPlacement expected;
    const char* problem; // empty: none
};

void noFile(const fs::path&) {}
// Opening a FIFO for reading normally blocks until a writer appears, so a loader that opened it
// without looking first could hang the test. The helper returns void because ASSERT_EQ needs that.
void fifo(const fs::path& at) { ASSERT_EQ(::mkfifo(at.c_str(), 0600), 0); }
void folder(const fs::path& at) { fs::create_directory(at); }
// Reading this device never reaches an end, so a loader that read the whole file would not return.
void zeroDevice(const fs::path& at) { fs::create_symlink("/dev/zero", at); }
// The text is well-formed JSON, so its length of over 8192 bytes is the one thing that can get it
// refused.
void huge(const fs::path& at) {
    std::ofstream(at) << "{\"width\": 600, \"pad\": \"" << std::string(8192, 'x') << "\"}";
}

// Must stay above kCases, which copies it: objects in one source file are initialised from top to
// bottom.
const WindowPlacement kDefault{};

// A bad size gives up the whole placement, while a bad place costs just the place: in
// PlaceFarAway, 600 by 1000 survives and the valid y of 0 goes with the bad x. Half a place is
// dropped without a message. SizeHuge is 2^64 - 1, which would become -1 if squeezed into a signed
// 64-bit number, and 1e400 is beyond the largest double, about 1.8e308.
const SettingsCase kCases[] = {
    {"Missing", nullptr, &noFile, kDefault, ""},
    {"Good", R"({"width": 600, "height": 1000, "x": 40, "y": -20, "fullScreen": true})", nullptr,
     placed(600, 1000, 40, -20, true), ""},
    {"UnknownMembersIgnored", R"({"width": 600, "height": 1000, "theme": "dark"})", nullptr,
     placed(600, 1000, {}, {}, false), ""},
    {"NotJson", "{\"width\": 600,", nullptr, kDefault, "not valid JSON"},
    {"Empty", "", nullptr, kDefault, "not valid JSON"},
    {"NotAnObject", "[600, 1000]", nullptr, kDefault, "not a JSON object"},
    {"SizeAsText", R"({"width": "600", "height": 1000})", nullptr, kDefault, "width is not a whole number"},
    {"SizeTooSmall", R"({"width": 10, "height": 1000})", nullptr, kDefault, "width is out of range"},
    {"SizeTooLarge", R"({"width": 600, "height": 99999999})", nullptr, kDefault, "height is out of range"},
    {"SizeNegative", R"({"width": -600, "height": 1000})", nullptr, kDefault, "width is out of range"},
    {"SizeFraction", R"({"width": 600.5, "height": 1000})", nullptr, kDefault, "width is not a whole number"},
    {"SizeHuge", R"({"width": 18446744073709551615, "height": 1000})", nullptr, kDefault,
     "width is out of range"},
    {"SizeInfinite", R"({"width": 1e400, "height": 1000})", nullptr, kDefault, "not valid JSON"},
    {"PlaceFarAway", R"({"width": 600, "height": 1000, "x": 9000000, "y": 0})", nullptr,
     placed(600, 1000, {}, {}, false), "x is out of range"},
    {"PlaceHalf", R"({"x": 40})", nullptr, kDefault, ""},
    {"FullScreenAsText", R"({"fullScreen": "yes"})", nullptr, kDefault, "fullScreen is not true or false"},
    {"Fifo", nullptr, &fifo, kDefault, "not a regular file"},
    {"Folder", nullptr, &folder, kDefault, "not a regular file"},
    {"ZeroDevice", nullptr, &zeroDevice, kDefault, "not a regular file"},
    {"OverTheCap", nullptr, &huge, kDefault, "larger than"},
};

// The fixture is built anew for each row, so no row sees the file, link or folder that another one
// made.
class WindowSettingsFileTest : public testing::TestWithParam<SettingsCase> {
protected:
    testsupport::TempDir dir;
};

TEST_P(WindowSettingsFileTest, BadValuesGiveTheUsualWindowAndOneLineNamingTheFile) {
    const fs::path file = dir.path() / WindowSettingsFile::kFileName;
    if (GetParam().text) {
        std::ofstream(file) << GetParam().text;
    } else {
        GetParam().make(file);
    }
    std::string problem;
    // The load has to give a usable placement even when it also reports a problem.
    EXPECT_EQ(WindowSettingsFile::load(file, &problem), GetParam().expected);
    if (*GetParam().problem == '\0') {
        EXPECT_EQ(problem, "");
    } else {
        // Matching a fragment leaves the wording around it free, such as the limit that follows
        // "larger than". The path must be in the message too, so that a user can find the file.
        EXPECT_NE(problem.find(GetParam().problem), std::string::npos) << problem;
        EXPECT_NE(problem.find(file.string()), std::string::npos) << problem;
        EXPECT_EQ(problem.find('\n'), std::string::npos) << "one line";
    }
}

// The row's name becomes part of the test's name, so it must be unique and made of letters and
// digits.
INSTANTIATE_TEST_SUITE_P(Cases, WindowSettingsFileTest, testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(WindowSettingsFileSaveTest, WhatIsSavedIsReadBackAndThePlaceCanBeLeftOut) {
    testsupport::TempDir dir;
    const fs::path file = dir.path() / WindowSettingsFile::kFileName;
    // The second save goes over the first one's file. If the place 100, 50 survived from the first
    // round, the second comparison would fail, since that placement has none.
    for (const WindowPlacement& p : {placed(720, 1280, 100, 50, false), placed(540, 960, {}, {}, true)}) {
        std::string error;
        ASSERT_TRUE(WindowSettingsFile::save(file, p, &error)) << error;
        std::string problem;
        EXPECT_EQ(WindowSettingsFile::load(file, &problem), p);
        EXPECT_EQ(problem, "");
    }
    // The mask drops special bits such as set-user-ID. What remains must be 0600: the owner reads
    // and writes, group and others get nothing.
    EXPECT_EQ(fs::status(file).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write);
}

} // namespace
