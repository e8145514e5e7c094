/*
 * Checks a capture device that plays a WAV file as if it were heard by a microphone. How many
 * samples a stream delivers depends on a clock, which most tests move by hand, so counts can be
 * worked out exactly. The sound starts at the first open, and streams opened later join it at the
 * point it has reached. The last fixture test connects the capture to Microphone and the engine to
 * check the whole path in game time.
 */
#include "platform/audio/WavFileCapture.h"

#include "platform/audio/WavBytes.h"
#include "support/TempDir.h"

#include "platform/audio/Microphone.h"
#include "platform/core/Engine.h"

#include <gtest/gtest.h>

#include <vector>

using namespace platform;

namespace {

class WavFileCaptureTest : public ::testing::Test {
protected:
    testsupport::TempDir dir;
    // Starts away from zero, so a capture that counted from clock zero instead of from the first
    // open would fail.
    double clock = 5.0;
    // Reads the fixture's clock on each call, so changing clock moves time for captures already
    // loaded.
    WavFileCapture::TimeSource now = [this] { return clock; };

    std::filesystem::path file(const std::string& name, const std::string& bytes) {
        std::filesystem::path path = dir.path() / name;
        testsupport::writeBytes(path, bytes);
        return path;
    }
    // Returns just what the stream delivered: read() reports how many samples it wrote, and the
    // buffer is cut to that.
    static std::vector<float> take(CaptureStream& stream, std::size_t atMost = 100000) {
        std::vector<float> out(atMost);
        out.resize(stream.read(out));
        return out;
    }
};

TEST_F(WavFileCaptureTest, PlaysTheFileOnceInTimeFromTheFirstOpenThenSilence) {
    // Stereo at 10 samples a second: the device hears the mean of the two channels.
    std::vector<int> values;
    // The two channels average to 2000 * i, the value expected for sample i. Twenty frames at 10
    // per second last 2 seconds.
    for (int i = 0; i < 20; ++i) {
        values.push_back(1000 * i);
        values.push_back(3000 * i);
    }
    std::string error;
    auto capture = WavFileCapture::load(file("voice.wav", testsupport::wav16(2, 10, values)), error, now);
    ASSERT_TRUE(capture) << error;
    EXPECT_DOUBLE_EQ(capture->duration(), 2.0);
    ASSERT_EQ(capture->devices().size(), 1u);
    EXPECT_FALSE(capture->open("Another Mic", 10));
    auto first = capture->open(capture->devices()[0], 10);
    ASSERT_TRUE(first);
    EXPECT_TRUE(take(*first).empty()) << "nothing heard before time moves";

    clock += 0.5;
    std::vector<float> heard = take(*first);
    ASSERT_EQ(heard.size(), 5u);
    for (std::size_t i = 0; i < heard.size(); ++i)
        EXPECT_NEAR(heard[i], 2000.0f * static_cast<float>(i) / 32768.0f, 1e-6f) << i;

    // A later device opening joins the sound where it is by then.
    clock += 0.5;
    // Opened 1 second after the first, so it begins at sample 10. The next 0.25 s is worth 2.5
    // samples, of which two whole ones are delivered.
    auto second = capture->open(capture->devices()[0], 10);
    clock += 0.25;
    heard = take(*second);
    ASSERT_EQ(heard.size(), 2u);
    EXPECT_NEAR(heard[0], 2000.0f * 10.0f / 32768.0f, 1e-6f);

    // Reads are capped by the buffer and go on where they stopped.
    EXPECT_EQ(take(*first, 3).size(), 3u);
    // By 1.25 s, 12 samples are due and the first stream has taken 5, leaving 7: three in the
    // capped read and four here.
    EXPECT_EQ(take(*first).size(), 4u);

    // Past the end: silence keeps coming, so a looping recording is overwritten with quiet.
    clock += 10.0;
    // At 11.25 s, 112 samples are due and 12 have been read, which leaves 100. The first 8 are the
    // end of the file and the rest are zeros.
    heard = take(*first);
    EXPECT_EQ(heard.size(), 100u);
    EXPECT_EQ(heard.back(), 0.0f);
}

TEST_F(WavFileCaptureTest, AnotherRateIsResampledBetweenTheFileSamples) {
    std::string error;
    auto capture = WavFileCapture::load(file("ramp.wav", testsupport::wav16(1, 10, {0, 10000, 20000, 30000})),
                                        error, now);
    ASSERT_TRUE(capture) << error;
    // Reading at twice the file's rate puts a sample halfway between each pair: 0, 5000, 10000,
    // 15000, 20000. In 0.25 s at 20 per second, 5 samples are due.
    auto stream = capture->open(capture->devices()[0], 20);
    clock += 0.25;
    const std::vector<float> heard = take(*stream);
    ASSERT_EQ(heard.size(), 5u);
    for (std::size_t i = 0; i < heard.size(); ++i)
        EXPECT_NEAR(heard[i], 5000.0f * static_cast<float>(i) / 32768.0f, 1e-6f) << i;
}

// The error must hold both the file's path and the reason, whether the content is plain text or a
// WAV in a format that cannot be decoded. A missing file is refused with its name too.
TEST_F(WavFileCaptureTest, BadFilesAreRefusedWithTheirNameAndReason) {
    struct Case {
        std::string bytes;
        const char* reason;
    };
    const Case cases[] = {{"not a sound at all", "not a WAV"},
                          {testsupport::wavBytes(2, 1, 8000, 16, {1, 2}), "not a WAV"}};
    for (const Case& c : cases) {
        std::string error;
        const std::filesystem::path path = file("bad.wav", c.bytes);
        EXPECT_FALSE(WavFileCapture::load(path, error, now));
        EXPECT_NE(error.find(path.string()), std::string::npos) << error;
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
    }
    std::string error;
    EXPECT_FALSE(WavFileCapture::load(dir.path() / "missing.wav", error, now));
    EXPECT_NE(error.find("missing.wav"), std::string::npos) << error;
}

TEST_F(WavFileCaptureTest, TheMicrophoneRecordsTheFileInGameTime) {
    Engine engine;
    std::vector<int> loud(100, 16384);
    std::string error;
    // No time source is passed, so the default is used, and the test expects it to follow game
    // time.
    auto capture = WavFileCapture::load(file("loud.wav", testsupport::wav16(1, 100, loud)), error);
    ASSERT_TRUE(capture) << error;
    Microphone::installBackend(std::move(capture));
    std::shared_ptr<AudioClip> clip = Microphone::start("", false, 2, 100);
    ASSERT_TRUE(clip);
    for (int i = 0; i < 30; ++i)
        engine.step(1.0f / 60.0f);
    std::vector<float> data(clip->data().begin(), clip->data().end());
    const int position = Microphone::getPosition("");
    // 30 steps of 1/60 s make 0.5 s, or about 50 samples at 100 per second. The clip holds 200, so
    // the part beyond the position is still zero.
    EXPECT_NEAR(position, 50, 3);
    EXPECT_FLOAT_EQ(data[10], 0.5f);
    EXPECT_EQ(data[static_cast<std::size_t>(position) + 5], 0.0f) << "not heard yet";
    // This fixture does not remove the backend itself, and an installed one would otherwise stay
    // in place for later tests.
    Microphone::installBackend(nullptr);
}

TEST(WavFileCaptureSilentTest, TheQuietMicrophoneHearsOnlyZeros) {
    double clock = 0.0;
    auto capture = WavFileCapture::silent([&clock] { return clock; });
    auto stream = capture->open(capture->devices().at(0), 1000);
    ASSERT_TRUE(stream);
    clock = 0.25;
    // Filled with ones so that the zeros must come from the read. At 1000 per second, 0.25 s
    // yields 250 samples.
    std::vector<float> out(1000, 1.0f);
    out.resize(stream->read(out));
    EXPECT_EQ(out, std::vector<float>(250, 0.0f));
}

} // namespace
