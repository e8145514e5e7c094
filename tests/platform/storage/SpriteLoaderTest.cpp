/*
 * Writes small PNG files into a temporary resource folder and checks what comes back as sprites
 * and textures: row order, size, pivot, caching and failures. The fixture points the resource root
 * at its own folder and empties the loader's cache around each of its tests, since both are shared
 * by the whole process. The later tests need no folder: they decode PNG bytes held in memory, or
 * cut sprites from a texture filled in code.
 */
#include "platform/storage/SpriteLoader.h"
#include "platform/render/Sprite.h"
#include "platform/storage/Resources.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>

using namespace platform;
using testsupport::TempDir;

namespace {

// kClear is white with zero alpha, the same four values as the transparent pixel in writePicture,
// so the comparison covers the colour under the transparency too.
const Color kRed(1, 0, 0, 1), kGreen(0, 1, 0, 1), kBlue(0, 0, 1, 1), kClear(1, 1, 1, 0);

class SpriteLoaderTest : public ::testing::Test {
protected:
    TempDir dir;
    std::filesystem::path foods() const { return dir.path() / "Images" / "Foods"; }

    // The cache outlives a single test, so a result kept from another folder under the same name
    // has to go before anything is loaded.
    void SetUp() override {
        Resources::setRoot(dir.path());
        SpriteLoader::clearCache();
        std::filesystem::create_directories(foods());
    }
    void TearDown() override {
        SpriteLoader::clearCache();
        Resources::setRoot({});
    }

    // A 3x2 PNG; in file order (top row first): red green blue / clear red green.
    void writePicture(const std::filesystem::path& file) {
        const std::uint8_t rgba[] = {255, 0,   0,   255, 0,   255, 0, 255, 0, 0,   255, 255,
                                     255, 255, 255, 0,   255, 0,   0, 255, 0, 255, 0,   255};
        // The last argument is the length of a row in bytes: 3 pixels of 4 channels, 12 in all.
        ASSERT_NE(stbi_write_png(file.c_str(), 3, 2, 4, rgba, 3 * 4), 0);
    }
};

TEST_F(SpriteLoaderTest, LoadsAPictureByPathWithOrWithoutItsExtension) {
    writePicture(foods() / "worm.png");
    const std::shared_ptr<Sprite> sprite = SpriteLoader::load("Images/Foods/worm");
    ASSERT_TRUE(sprite);
    EXPECT_EQ(sprite->name(), "worm");
    ASSERT_TRUE(sprite->texture());
    EXPECT_EQ(sprite->texture()->width(), 3);
    EXPECT_EQ(sprite->texture()->height(), 2);
    // The bottom row of the file is row 0 of the texture.
    EXPECT_EQ(sprite->texture()->pixel(0, 0), kClear);
    EXPECT_EQ(sprite->texture()->pixel(2, 0), kGreen);
    EXPECT_EQ(sprite->texture()->pixel(0, 1), kRed);
    EXPECT_EQ(sprite->texture()->pixel(2, 1), kBlue);
    // The whole picture, centred, 100 pixels to a unit.
    EXPECT_EQ(sprite->size(), Vec2(0.03f, 0.02f));
    // The pivot is the middle, so the lower left corner lies half the size away from it: 0.03 / 2
    // = 0.015 and 0.02 / 2 = 0.01.
    EXPECT_EQ(sprite->localMin(), Vec2(-0.015f, -0.01f));
    EXPECT_EQ(sprite->uvRect(), Vec4(0, 0, 1, 1));

    // Cached: the same sprite by either spelling, and the texture is the sprite's.
    EXPECT_EQ(SpriteLoader::load("Images/Foods/worm"), sprite);
    EXPECT_EQ(SpriteLoader::loadTexture("Images/Foods/worm.png"), sprite->texture());
}

TEST_F(SpriteLoaderTest, MissingOrBrokenPicturesGiveNothingAndOneLineEach) {
    std::ofstream(foods() / "broken.png", std::ios::binary) << "not a png at all";
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(SpriteLoader::load("Images/Foods/nothing"), nullptr);
    EXPECT_EQ(SpriteLoader::load("Images/Foods/nothing"), nullptr);
    EXPECT_EQ(SpriteLoader::load("Images/Foods/broken"), nullptr);
    EXPECT_EQ(SpriteLoader::loadTexture("Images/Foods/broken"), nullptr);
    const std::string errors = ::testing::internal::GetCapturedStderr();
    // Four calls, two lines: a failure is remembered by path, and load and loadTexture share that
    // memory.
    EXPECT_EQ(std::count(errors.begin(), errors.end(), '\n'), 2) << errors;
    EXPECT_NE(errors.find("nothing.png"), std::string::npos) << errors;
    EXPECT_NE(errors.find("broken.png"), std::string::npos) << errors;

    // Once the picture exists and the cache is cleared, it loads.
    writePicture(foods() / "nothing.png");
    // Without this the remembered failure would still answer for the file that now exists.
    SpriteLoader::clearCache();
    EXPECT_NE(SpriteLoader::load("Images/Foods/nothing"), nullptr);
}

// The PNG writer hands its output to this callback; context is the string that collects it.
void appendBytes(void* context, void* data, int size) {
    static_cast<std::string*>(context)->append(static_cast<const char*>(data),
                                               static_cast<std::size_t>(size));
}

// Encoders may write image-data chunks with nothing in them; one before the data made the decoder
// copy into a null buffer.
TEST(SpriteDecodeTest, EmptyImageDataChunksReadAsNothing) {
    const std::uint8_t rgba[] = {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 255, 255, 255, 0};
    std::string png;
    ASSERT_NE(stbi_write_png_to_func(appendBytes, &png, 2, 2, 4, rgba, 2 * 4), 0);
    // Length 0, type, and the checksum of the type alone.
    const std::string emptyData("\0\0\0\0IDAT\x35\xaf\x06\x1e", 12);
    // The PNG signature takes 8 bytes and the header chunk 25: length 4, type 4, data 13, checksum
    // 4.
    const std::size_t afterHeader = 8 + 25;
    // The closing chunk has no data, so it is 12 bytes: length, type and checksum.
    const std::size_t beforeEnd = png.size() - 12;
    std::string padded = png;
    // The later position is filled first; inserting at the front first would shift beforeEnd by 24
    // bytes.
    padded.insert(beforeEnd, emptyData);
    padded.insert(afterHeader, emptyData + emptyData);
    std::string error;
    const std::shared_ptr<Texture> plain = SpriteLoader::decode(png, "plain", &error);
    ASSERT_TRUE(plain) << error;
    const std::shared_ptr<Texture> read = SpriteLoader::decode(padded, "padded", &error);
    ASSERT_TRUE(read) << error;
    ASSERT_EQ(read->width(), 2);
    ASSERT_EQ(read->height(), 2);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 2; ++x)
            EXPECT_EQ(read->pixel(x, y), plain->pixel(x, y)) << x << "," << y;
    // Red is the first pixel in the file, so it belongs to the top row, which is row 1 of a
    // texture two rows high.
    EXPECT_EQ(read->pixel(0, 1), kRed);

    // Only empty chunks go: a picture cut inside its data still fails with a reason.
    EXPECT_FALSE(SpriteLoader::decode(padded.substr(0, afterHeader + 24 + 10), "cut", &error));
    // The cut keeps the 33 bytes up to the header's end, the two empty chunks of 12 bytes and 10
    // bytes of the real one: its length, its type and two bytes of data.
    EXPECT_FALSE(error.empty());
}

TEST(SpriteTest, RectsMustLieInsideTheTexture) {
    const auto texture = Texture::filled(64, 32, kRed, "sheet");
    ASSERT_TRUE(texture);
    const auto part = Sprite::fromTexture(texture, Sprite::Rect{16, 8, 32, 16}, Vec2(0, 0), 16.0f);
    ASSERT_TRUE(part);
    EXPECT_EQ(part->name(), "sheet");
    // Edges divided by the texture size: 16/64 and 8/32 give 0.25, (16 + 32)/64 and (8 + 16)/32
    // give 0.75.
    EXPECT_EQ(part->uvRect(), Vec4(0.25f, 0.25f, 0.75f, 0.75f));
    // At 16 pixels to a unit, 32 by 16 pixels make 2 by 1 units.
    EXPECT_EQ(part->size(), Vec2(2, 1));
    EXPECT_EQ(part->localMin(), Vec2(0, 0));
    EXPECT_EQ(part->localMax(), Vec2(2, 1));

    ::testing::internal::CaptureStderr();
    // 40 + 32 = 72 runs past the texture's width of 64.
    EXPECT_EQ(Sprite::fromTexture(texture, Sprite::Rect{40, 0, 32, 16}), nullptr);
    EXPECT_EQ(Sprite::fromTexture(nullptr), nullptr);
    EXPECT_EQ(Sprite::fromTexture(texture, std::nullopt, Vec2(0.5f), 0.0f), nullptr);
    // A 2x2 texture needs 2 * 2 * 4 = 16 bytes, so 15 is one too few.
    EXPECT_EQ(Texture::create(2, 2, std::vector<std::uint8_t>(15), "short"), nullptr);
    const std::string errors = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(errors.find("short"), std::string::npos) << errors;
}

} // namespace
