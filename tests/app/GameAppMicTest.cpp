/*
 * Runs the whole game headless with a WAV file as its microphone. A bad file has to stop the run
 * before anything is saved; a good one has to take the talk-back feature from listening to talking
 * and back, followed through the JSON that scripted dump commands print.
 */
#include "app/GameApp.h"
#include "app/Options.h"

#include "platform/audio/WavBytes.h"
#include "support/TempDir.h"

#include "platform/audio/Microphone.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <cmath>
#include <fstream>
#include <sstream>
#include <vector>

namespace {

TEST(GameAppMicTest, AMicrophoneFileThatIsNoWavStopsTheRunBeforeItStarts) {
    testsupport::TempDir dir;
    const std::filesystem::path bad = dir.path() / "voice.wav";
    std::ofstream(bad) << "RIFF, but nothing after it";
    // One file exists but has no valid WAV content, the other does not exist; both end with exit
    // code 2 and no microphone device left behind.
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

TEST(GameAppMicTest, AHeadlessRunHearsTheFileAndThePetSaysItBack) {
    testsupport::TempDir dir;
    // Quiet for six seconds, then a loud tone for one.
    constexpr std::size_t kRate = 8000;
    std::vector<int> samples(kRate * 7, 0);
    // Samples 48000 to 55999 hold the tone. Its peak of 16000 is about half of the 16-bit range,
    // and 0.35 radians per sample at 8000 Hz gives roughly 446 Hz.
    for (std::size_t i = kRate * 6; i < samples.size(); ++i)
        samples[i] = static_cast<int>(16000.0 * std::sin(static_cast<double>(i) * 0.35));
    const std::filesystem::path wav = dir.path() / "voice.wav";
    testsupport::writeBytes(wav, testsupport::wav16(1, 8000, samples));
    std::ostringstream script;
    script << "300 click recordVoice\n";
    for (int frame = 320; frame <= 1900; frame += 30)
        script << frame << " dump\n";
    const std::filesystem::path scriptFile = dir.path() / "talk.txt";
    std::ofstream(scriptFile) << script.str();

    Options options;
    options.headless = true;
    options.dataDir = (dir.path() / "data").string();
    options.script = scriptFile.string();
    options.mic = wav.string();
    testing::internal::CaptureStdout();
    const int code = GameApp::run(options, nullptr);
    std::istringstream out(testing::internal::GetCapturedStdout());
    ASSERT_EQ(code, 0);

    // The states in the order they were seen, each once.
    std::vector<std::string> talk, pet;
    for (std::string line; std::getline(out, line);) {
        // With exceptions turned off, a line that is not JSON comes back as discarded and is
        // skipped, so other output may be mixed in with the dumps.
        const nlohmann::json dump = nlohmann::json::parse(line, nullptr, false);
        if (dump.is_discarded() || !dump.contains("talkBack")) continue;
        // Only a change is stored: Idle, Idle, Listening becomes Idle, Listening, and a later
        // return to Idle is added again.
        if (talk.empty() || talk.back() != dump["talkBack"]) talk.push_back(dump["talkBack"]);
        if (pet.empty() || pet.back() != dump["petState"]) pet.push_back(dump["petState"]);
    }
    EXPECT_EQ(talk, (std::vector<std::string>{"Idle", "Listening", "Talking", "Idle"}));
    // The pet may pass through other states as well, so these two are looked for without fixing
    // their order.
    EXPECT_NE(std::find(pet.begin(), pet.end(), "Listening"), pet.end());
    EXPECT_NE(std::find(pet.begin(), pet.end(), "Talk"), pet.end());
}

} // namespace
