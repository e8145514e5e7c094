#include "PngProbe.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

namespace fs = std::filesystem;
using testtools::Picture;

const fs::path kAssets = PAWHOUSE_BUILD_ASSETS;

Picture loadIcon(const fs::path& path) {
    Picture picture;
    std::string error;
    EXPECT_TRUE(testtools::readPng(path, picture, error)) << error;
    return picture;
}

// An icon: square, see-through at the corners (the house is not a tile), solid in the middle
// (the wall), and mostly covered so it does not look lost in a menu.
void expectIcon(const fs::path& file, int size) {
    const Picture p = loadIcon(file);
    ASSERT_EQ(p.width, size) << file;
    ASSERT_EQ(p.height, size) << file;
    EXPECT_EQ(p.channels, 4) << file;
    EXPECT_EQ(alphaAt(p, 0, 0), 0) << file;
    EXPECT_EQ(alphaAt(p, size - 1, 0), 0) << file;
    EXPECT_EQ(alphaAt(p, size / 2, size * 3 / 4), 255) << file;
    std::size_t solid = 0;
    for (std::size_t i = 3; i < p.rgba.size(); i += 4)
        solid += p.rgba[i] > 200 ? 1 : 0;
    EXPECT_GT(solid, static_cast<std::size_t>(size * size) / 2) << file;
}

TEST(AppIconAsset, TheWindowIconIsTheHouse) { expectIcon(kAssets / "Images/UI/app_icon.png", 256); }

class ThemeIcon : public ::testing::TestWithParam<int> {};

TEST_P(ThemeIcon, EverySizeTheDesktopLooksForIsDrawnAtThatSize) {
    const std::string n = std::to_string(GetParam());
    expectIcon(kAssets / "icons/hicolor" / (n + "x" + n) / "apps/pawhouse.png", GetParam());
}

INSTANTIATE_TEST_SUITE_P(HicolorSizes, ThemeIcon, ::testing::Values(16, 24, 32, 48, 64, 128, 256, 512));

} // namespace
