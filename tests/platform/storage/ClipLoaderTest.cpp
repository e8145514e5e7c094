/*
 * Checks that loading a folder of sounds returns its WAV clips sorted by file name, skips what it
 * cannot read and copes with folders that are empty or missing. The fixture makes a Sounds folder
 * in a temporary directory and sets that directory as the global Resources root, which it clears
 * again afterwards. Tests write small files there and load them by the folder's relative name.
 */
#include "platform/storage/ClipLoader.h"

#include "platform/audio/WavBytes.h"
#include "platform/storage/Resources.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>

using platform::ClipLoader;
using platform::Resources;
using testsupport::TempDir;
using testsupport::wav16;
using testsupport::writeBytes;

namespace {

class ClipLoaderTest : public ::testing::Test {
protected:
    TempDir assets;
    // Built from assets, so it has to be declared after it.
    std::filesystem::path sounds = assets.path() / "Sounds";
    void SetUp() override {
        std::filesystem::create_directories(sounds);
        Resources::setRoot(assets.path());
    }
    void TearDown() override { Resources::setRoot({}); }
};

} // namespace

TEST_F(ClipLoaderTest, LoadsEveryClipInFileNameOrderNamedWithoutExtension) {
    // Written out of order on purpose, so that the sorted result cannot come from the order of
    // creation.
    writeBytes(sounds / "themeDemon.wav", wav16(1, 8000, {1, 2, 3}));
    writeBytes(sounds / "Coin.wav", wav16(2, 22050, {5, 6}));
    // The upper-case extension must be accepted as well, and cut from the name.
    writeBytes(sounds / "Death.WAV", wav16(1, 8000, {7}));
    writeBytes(sounds / "notes.txt", "not a sound");
    const auto clips = ClipLoader::loadFolder("Sounds");
    ASSERT_EQ(clips.size(), 3u);
    EXPECT_EQ(clips[0]->name(), "Coin");
    EXPECT_EQ(clips[1]->name(), "Death");
    EXPECT_EQ(clips[2]->name(), "themeDemon");
    EXPECT_EQ(clips[0]->channels(), 2);
    EXPECT_EQ(clips[2]->samples(), 3);
}

TEST_F(ClipLoaderTest, BrokenFileIsLeftOutWithOneLineNamingIt) {
    writeBytes(sounds / "a.wav", wav16(1, 8000, {1}));
    // Carries the RIFF and WAVE marks but no usable chunks, so it fails while being parsed and not
    // because of its extension.
    writeBytes(sounds / "broken.wav", "RIFF....WAVEjunk");
    writeBytes(sounds / "c.wav", wav16(1, 8000, {1}));
    ::testing::internal::CaptureStderr();
    const auto clips = ClipLoader::loadFolder("Sounds");
    const std::string err = ::testing::internal::GetCapturedStderr();
    ASSERT_EQ(clips.size(), 2u);
    EXPECT_EQ(clips[0]->name(), "a");
    EXPECT_EQ(clips[1]->name(), "c");
    EXPECT_NE(err.find("broken.wav"), std::string::npos) << err;
    // Exactly one line break means one message for the broken file and none for the good ones.
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
}

TEST_F(ClipLoaderTest, EmptyOrMissingFolderGivesNoClips) {
    // SetUp has made this folder, so it exists but holds nothing.
    EXPECT_TRUE(ClipLoader::loadFolder("Sounds").empty());
    ::testing::internal::CaptureStderr();
    // Output to stderr is captured only to keep it out of the test log; its text is not checked.
    EXPECT_TRUE(ClipLoader::loadFolder("NoSuchFolder").empty());
    (void)::testing::internal::GetCapturedStderr();
}
