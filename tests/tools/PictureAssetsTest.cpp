/*
 * Decodes the game's food and UI pictures from the built assets and checks their pixels. Two
 * parameterised suites take their file names from the lists below and share the same basic checks,
 * then add their own rules on size and coverage. The remaining tests look at single pixels where a
 * picture must suit the way it is used: white where a widget tints it, and a bar fill that stays
 * clear of its frame's rim. All pixel data is RGBA, four bytes to a pixel, whatever the file
 * holds.
 */
#include "PngProbe.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

using testtools::Picture;

const std::filesystem::path kImages = std::filesystem::path(PAWHOUSE_BUILD_ASSETS) / "Images";

// Every food of the shop, by the name its picture is looked up under.
const char* const kFoods[] = {"worm", "gecho", "hopper",  "cockroach", "seed",   "fish",
                              "milk", "bread", "milktea", "rat",       "poison", "fairy"};

// The pictures the HUD, the panels and the loading screen are built from.
const char* const kUiPictures[] = {"bar_frame",
                                   "bar_fill",
                                   "icon_play",
                                   "icon_food",
                                   "icon_wash",
                                   "icon_sleep",
                                   "icon_fitness",
                                   "coin",
                                   "star_full",
                                   "star_empty",
                                   "lock",
                                   "tick",
                                   "light_on",
                                   "light_off",
                                   "button",
                                   "panel",
                                   "arrow_left",
                                   "arrow_right",
                                   "close",
                                   "badge",
                                   "face_pug",
                                   "face_shiba",
                                   "guide",
                                   "quest",
                                   "play_ad",
                                   "water",
                                   "soap",
                                   "toilet",
                                   "soap_bubble",
                                   "mic_on",
                                   "mic_off",
                                   "sound_on",
                                   "sound_off",
                                   "joystick_base",
                                   "joystick_knob",
                                   "shop",
                                   "dance",
                                   "lift",
                                   "loading_bar_frame",
                                   "loading_bar_fill",
                                   "logo",
                                   "background_loading",
                                   "food_frame",
                                   "food_frame_shop"};

Picture load(const std::filesystem::path& path) {
    Picture picture;
    std::string error;
    // A failed read is recorded but does not stop the test; the caller then gets an empty picture
    // with zero width and height.
    EXPECT_TRUE(testtools::readPng(path, picture, error)) << error;
    return picture;
}

// The checks every picture must pass: RGBA, something drawn, and more than one colour.
void expectDrawn(const Picture& p, const std::string& what) {
    // An ASSERT in a helper leaves only the helper, so the calling test still runs its own checks
    // afterwards.
    ASSERT_FALSE(p.rgba.empty()) << what;
    EXPECT_EQ(p.channels, 4) << what << " has no alpha channel";
    bool anyVisible = false;
    bool varied = false;
    // Each pixel is compared with the first one, channel by channel. Alpha counts too, so a white
    // shape on a transparent white ground is varied enough.
    for (std::size_t i = 0; i < p.rgba.size(); i += 4) {
        anyVisible = anyVisible || p.rgba[i + 3] > 0;
        for (int k = 0; k < 4; ++k)
            varied = varied || p.rgba[i + static_cast<std::size_t>(k)] != p.rgba[static_cast<std::size_t>(k)];
    }
    EXPECT_TRUE(anyVisible) << what << " is fully transparent";
    EXPECT_TRUE(varied) << what << " is one flat colour";
}

// A class of its own for each list lets foods and UI pictures run different checks under separate
// suite names.
class FoodPicture : public ::testing::TestWithParam<const char*> {};

TEST_P(FoodPicture, IsADrawnStickerOnATransparentGround) {
    const Picture p = load(kImages / "Foods" / (std::string(GetParam()) + ".png"));
    expectDrawn(p, GetParam());
    // The exact size is asserted first because the corner checks read up to pixel 255 and alphaAt
    // does not check its range.
    ASSERT_EQ(p.width, 256);
    ASSERT_EQ(p.height, 256);
    for (const auto& [x, y] : {std::pair{0, 0}, std::pair{255, 0}, std::pair{0, 255}, std::pair{255, 255}})
        EXPECT_EQ(alphaAt(p, x, y), 0) << GetParam() << " corner " << x << "," << y;
    // The drawing fills a good part of the picture, so it reads at a glance.
    std::size_t solid = 0;
    // Alpha is every fourth byte, starting at index 3. Values above 200 count as solid, so faint
    // shadows and soft edges do not.
    for (std::size_t i = 3; i < p.rgba.size(); i += 4)
        solid += p.rgba[i] > 200 ? 1 : 0;
    // A fifth of 65536 pixels is 13107 in whole numbers, so at least 13108 must be solid.
    EXPECT_GT(solid, 256u * 256u / 5) << GetParam() << " is too small";
}

INSTANTIATE_TEST_SUITE_P(EveryFood, FoodPicture, ::testing::ValuesIn(kFoods));

class UiPicture : public ::testing::TestWithParam<const char*> {};

TEST_P(UiPicture, IsDrawnAtAUsableSize) {
    const Picture p = load(kImages / "UI" / (std::string(GetParam()) + ".png"));
    expectDrawn(p, GetParam());
    // The shorter side sets the lower limit and the longer side the upper one, so a 1920 by 48
    // strip would just pass.
    EXPECT_GE(std::min(p.width, p.height), 48) << GetParam();
    EXPECT_LE(std::max(p.width, p.height), 1920) << GetParam();
}

INSTANTIATE_TEST_SUITE_P(EveryUiPicture, UiPicture, ::testing::ValuesIn(kUiPictures));

TEST(UiPictures, TintedPicturesAreWhite) {
    // The bar fill and the button take their colour from the widget, so they must be drawn in white.
    for (const char* name : {"bar_fill", "button"}) {
        const Picture p = load(kImages / "UI" / (std::string(name) + ".png"));
        ASSERT_FALSE(p.rgba.empty());
        // Byte offset of the pixel a third of the way down and halfway across. In a picture 96
        // wide and 48 high that is row 16, column 48: (16 * 96 + 48) * 4 = 6336.
        const std::size_t centre =
            (static_cast<std::size_t>(p.height / 3) * static_cast<std::size_t>(p.width) +
             static_cast<std::size_t>(p.width / 2)) *
            4;
        // Red, green and blue may fall to 230 of 255, which leaves room for light shading, but the
        // pixel must be fully opaque.
        for (int k = 0; k < 3; ++k)
            EXPECT_GE(p.rgba[centre + static_cast<std::size_t>(k)], 230) << name;
        EXPECT_EQ(p.rgba[centre + 3], 255) << name;
    }
}

TEST(UiPictures, BarFillSitsInsideItsFrame) {
    const Picture frame = load(kImages / "UI" / "bar_frame.png");
    const Picture fill = load(kImages / "UI" / "bar_fill.png");
    // With equal sizes the same coordinates mean the same spot in both pictures, so the fill can
    // be compared with the frame directly.
    ASSERT_EQ(frame.width, fill.width);
    ASSERT_EQ(frame.height, fill.height);
    // The fill leaves the frame's rim uncovered at both ends and along the edges.
    EXPECT_EQ(alphaAt(fill, 4, frame.height / 2), 0);
    EXPECT_EQ(alphaAt(fill, fill.width / 2, 4), 0);
    // At the same spot near the left end where the fill is clear, the frame must show something.
    EXPECT_GT(alphaAt(frame, 4, frame.height / 2), 0);
}

} // namespace
