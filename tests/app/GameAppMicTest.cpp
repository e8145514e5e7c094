#include "app/GameApp.h"
#include "app/Options.h"

#include "support/TempDir.h"

#include "platform/audio/Microphone.h"

#include <gtest/gtest.h>

#include <fstream>

namespace {

TEST(GameAppMicTest, AMicrophoneFileThatIsNoWavStopsTheRunBeforeItStarts) {
    testsupport::TempDir dir;
    const std::filesystem::path bad = dir.path() / "voice.wav";
    std::ofstream(bad) << "RIFF, but nothing after it";
    for (const std::filesystem::path& file : {bad, dir.path() / "missing.wav"}) {
        Options options;
        options.headless = true;
        options.dataDir = (dir.path() / "data").string();
        options.frames = 5;
        options.mic = file.string();
        EXPECT_EQ(GameApp::run(options, nullptr), 2) << file;
        EXPECT_TRUE(platform::Microphone::devices().empty());
        EXPECT_FALSE(std::filesystem::exists(dir.path() / "data" / "User.json")) << "nothing ran";
    }
}

} // namespace
