/*
 * Plays clips through OpenAL Soft's wave-file backend, so that sound can be checked without a
 * sound card. A global environment points the library at a temporary configuration and output file
 * before any test opens a device. Each fixture test then opens a device, hands it to AudioDevice
 * and builds an engine with one empty scene for its sources. Tests step the engine against the
 * wall clock and check either the playback state or the loudest sample in the written file, which
 * can be read only after the device has closed. Two tests outside the fixture cover capture and
 * the fallback to the silent device.
 */
#include "platform/desktop/OpenAlDevice.h"
#include "platform/desktop/OpenAlCapture.h"

#include "platform/audio/AudioSource.h"
#include "platform/audio/Microphone.h"
#include "platform/audio/SilentDevice.h"
#include "platform/audio/WavBytes.h"
#include "platform/audio/WavDecoder.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/storage/ClipLoader.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <numbers>
#include <thread>

using namespace platform;
using testsupport::TempDir;

namespace {

// OpenAL Soft reads its configuration once per process, before the first device opens, so
// every test here writes the mix to the same file, one test at a time.
class WaveOutput : public ::testing::Environment {
public:
    // Set between the environment's SetUp and TearDown only; file() dereferences it, so it must
    // not be called outside that span.
    static inline TempDir* folder = nullptr;
    static std::filesystem::path file() { return folder->path() / "mix.wav"; }

    void SetUp() override {
        folder = new TempDir();
        testsupport::writeBytes(folder->path() / "alsoft.conf", "[wave]\nfile = " + file().string() + "\n");
        ::setenv("ALSOFT_DRIVERS", "wave", 1);
        ::setenv("ALSOFT_CONF", (folder->path() / "alsoft.conf").c_str(), 1);
    }
    // Environments are torn down after the last test, when no device needs the folder any more.
    void TearDown() override {
        delete folder;
        folder = nullptr;
    }
};

// Static initialisation registers the environment before main runs the tests, which GoogleTest
// requires. GoogleTest takes ownership of the object, so nothing here deletes it.
[[maybe_unused]] const auto* const waveOutput = ::testing::AddGlobalTestEnvironment(new WaveOutput);

// Makes a mono 440 Hz sine. The length in samples is seconds times rate, cut to a whole number:
// 0.5 s at 44100 gives 22050 samples.
std::shared_ptr<AudioClip> tone(double seconds, float amplitude = 0.5f, int rate = 44100) {
    auto clip = AudioClip::create("tone", static_cast<int>(seconds * rate), 1, rate);
    std::vector<float> wave(static_cast<std::size_t>(clip->samples()));
    for (std::size_t i = 0; i < wave.size(); ++i)
        wave[i] = amplitude * static_cast<float>(
                                  std::sin(2.0 * std::numbers::pi * 440.0 * static_cast<double>(i) / rate));
    clip->setData(wave, 0);
    return clip;
}

// The build's coin sound when the assets were generated, else a tone.
std::shared_ptr<AudioClip> coinOrTone() {
    const std::filesystem::path coin = std::filesystem::path(PAWHOUSE_BUILD_ASSETS) / "Sounds" / "Coin.wav";
    if (std::filesystem::exists(coin))
        if (auto clip = ClipLoader::loadFile(coin)) return clip;
    // Also reached when the coin file exists but cannot be loaded, so the test always has a clip
    // that can be heard.
    return tone(0.4);
}

// Opens a new device and engine for each test and closes them in the order the output file needs.
class OpenAlDeviceTest : public ::testing::Test {
protected:
    // Not owned: AudioDevice holds the device, and this pointer is valid only until
    // install(nullptr).
    OpenAlDevice* device = nullptr;
    std::unique_ptr<Engine> engine;
    Scene* scene = nullptr;

    void SetUp() override {
        // A null result means the backend could not open, and the test is skipped. TearDown still
        // runs then, with an empty engine pointer.
        std::unique_ptr<OpenAlDevice> opened = OpenAlDevice::tryCreate();
        if (!opened) GTEST_SKIP() << "OpenAL Soft cannot open its wave-file backend here";
        // The raw pointer is taken before the move, which leaves `opened` empty.
        device = opened.get();
        AudioDevice::install(std::move(opened));
        engine = std::make_unique<Engine>();
        // The builder only stores the scene's address. It runs during loadSceneNow, so `scene` is
        // set before a test calls addSource.
        SceneManager::registerScene("Audio", [this](Scene& s) { scene = &s; });
        engine->loadSceneNow("Audio");
    }
    void TearDown() override {
        engine.reset();
        AudioDevice::install(nullptr); // closes the device, which finishes the file
    }

    AudioSource& addSource(std::shared_ptr<AudioClip> clip) {
        auto& source = scene->createObject("Speaker").addComponent<AudioSource>();
        source.setClip(std::move(clip));
        return source;
    }

    // Steps the engine in real time, as the desktop loop does.
    void pump(double seconds) {
        // The wall clock ends the loop, not the number of steps. Each pass sleeps at least 10 ms,
        // so pump(0.5) makes at most about 50 steps, and the game time they add up to need not
        // equal 0.5 s.
        const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (std::chrono::steady_clock::now() < end) {
            engine->step(1.0f / 60.0f);
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    }

    // Closes the device and gives the loudest sample of what it wrote.
    float closeAndMeasurePeak() {
        // Call this last in a test, since the engine and the device are gone afterwards. TearDown
        // then resets an engine pointer that is already empty.
        engine.reset();
        AudioDevice::install(nullptr);
        const std::string bytes = testsupport::readBytes(WaveOutput::file());
        const WavResult mix = WavDecoder::decode(std::as_bytes(std::span(bytes.data(), bytes.size())), "mix");
        EXPECT_TRUE(mix.clip) << mix.error;
        // The expectation above has already failed the test; -1 is a value no real peak can have.
        if (!mix.clip) return -1.0f;
        EXPECT_GT(mix.clip->length(), 0.2f) << "the wave backend wrote too little";
        float peak = 0.0f;
        for (float v : mix.clip->data())
            peak = std::max(peak, std::abs(v));
        return peak;
    }
};

} // namespace

// The fallback tone has an amplitude of 0.5, so the 0.05 threshold leaves wide room for how the
// mixer scales it.
TEST_F(OpenAlDeviceTest, PlayingCoinWritesNonSilentSamples) {
    AudioSource& source = addSource(coinOrTone());
    source.play();
    EXPECT_TRUE(source.isPlaying());
    EXPECT_EQ(device->playingClipNames(), std::vector<std::string>{source.clip()->name()});
    // Longer than the 0.4 s fallback tone, and enough for the minimum length of 0.2 s that
    // closeAndMeasurePeak expects.
    pump(0.5);
    EXPECT_GT(closeAndMeasurePeak(), 0.05f);
}

// The file must still be long enough to pass the length check, so silence here means samples near
// zero and not a missing mix.
TEST_F(OpenAlDeviceTest, VolumeZeroWritesSilence) {
    AudioSource& source = addSource(tone(0.4));
    source.setVolume(0.0f);
    source.play();
    pump(0.5);
    EXPECT_LT(closeAndMeasurePeak(), 1e-4f);
}

TEST_F(OpenAlDeviceTest, ClipThatDoesNotLoopEndsAndALoopGoesOn) {
    AudioSource& once = addSource(tone(0.15));
    AudioSource& looped = addSource(tone(0.15));
    looped.setLoop(true);
    once.play();
    looped.play();
    // After 0.4 s the 0.15 s clip has long ended, while the looping source is in its third pass
    // (0.4 / 0.15 is about 2.7).
    pump(0.4);
    EXPECT_FALSE(once.isPlaying());
    // A source that has run out reports position 0 and not the clip's length.
    EXPECT_EQ(once.timeSamples(), 0);
    EXPECT_TRUE(looped.isPlaying());
    // The position of a looping source wraps, so it stays below the clip's length however long it
    // has played.
    EXPECT_LT(looped.timeSamples(), looped.clip()->samples());
}

TEST_F(OpenAlDeviceTest, PitchScalesThePlaybackSpeed) {
    AudioSource& normal = addSource(tone(3.0));
    AudioSource& fast = addSource(tone(3.0));
    fast.setPitch(2.0f);
    normal.play();
    fast.play();
    pump(0.3);
    // Guards the division below, and stops the test if nothing has played yet.
    ASSERT_GT(normal.timeSamples(), 0);
    // The two positions are read one after the other and move with the mixer, hence the wide
    // tolerance of 0.3.
    const double ratio = static_cast<double>(fast.timeSamples()) / normal.timeSamples();
    EXPECT_NEAR(ratio, 2.0, 0.3);
}

TEST_F(OpenAlDeviceTest, PositionCanBeSetBeforeAndDuringPlayback) {
    AudioSource& source = addSource(tone(3.0));
    // Sample 88200 is the 2 s mark at 44100 a second, inside the 3 s clip.
    source.setTimeSamples(88200);
    source.play();
    // At least, not equal: the mixer may already have moved on between play() and this read.
    EXPECT_GE(source.timeSamples(), 88200);
    source.setTime(0.5f);
    EXPECT_NEAR(source.time(), 0.5f, 0.1f);
    source.pause();
    EXPECT_FALSE(source.isPlaying());
    // Read after the pause, so that pumping the engine must leave exactly this position.
    const int held = source.timeSamples();
    pump(0.1);
    EXPECT_EQ(source.timeSamples(), held);
    source.stop();
    EXPECT_EQ(source.timeSamples(), 0);
}

TEST_F(OpenAlDeviceTest, ClipDataWrittenWhilePlayingIsHeard) {
    // A looping clip that starts silent and is filled in later, as a microphone clip is.
    auto clip = AudioClip::create("Microphone", 22050, 1, 44100);
    AudioSource& source = addSource(clip);
    source.setLoop(true);
    source.play();
    pump(0.1);
    // Half a second at 44100 is 22050 samples, the length of the looping clip, so the new data
    // replaces the silence completely.
    const auto loud = tone(0.5);
    clip->setData(loud->data(), 0);
    // The source was started before the data changed and is not restarted, so a sound in the file
    // proves that the device picks up later writes.
    pump(0.4);
    EXPECT_TRUE(source.isPlaying());
    EXPECT_GT(closeAndMeasurePeak(), 0.05f);
}

TEST(OpenAlCaptureTest, WithoutACaptureDeviceTheMicrophoneListsNothingAndRecordsNothing) {
    // The wave-file backend has no capture side.
    Microphone::installBackend(std::make_unique<OpenAlCapture>());
    EXPECT_TRUE(Microphone::devices().empty());
    EXPECT_EQ(Microphone::start("", true, 1, 44100), nullptr);
    EXPECT_FALSE(Microphone::isRecording(""));
    // The backend is shared by the whole process, so it is removed again for the tests that
    // follow.
    Microphone::installBackend(nullptr);
}

TEST(OpenAlFallbackTest, WithoutASoundDeviceTheSilentDeviceTakesOver) {
    // A fresh process, so that OpenAL reads a driver list that opens nothing.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The threadsafe style runs the test binary again for the child, which keeps the driver
    // setting away from this process. The child exits with 0 only if installOrSilent reports that
    // no device was opened and the current device is a SilentDevice; either one failing gives 1.
    EXPECT_EXIT(
        {
            ::setenv("ALSOFT_DRIVERS", "no-such-driver", 1);
            const bool opened = OpenAlDevice::installOrSilent();
            const bool silent = dynamic_cast<SilentDevice*>(&AudioDevice::current()) != nullptr;
            std::exit(!opened && silent ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}
