/*
 * Drives the static Microphone calls against a fake capture device whose samples are fed by hand.
 * Fed samples wait in the capture until an engine step moves them into the recording's clip, so
 * the tests feed, step, and then look at the position and the clip. Samples are numbered from 1
 * and hold their number divided by 1000, which lets a value found in a clip tell exactly which
 * sample landed there. The backend is installed before each test and removed after it, since the
 * recording state is shared by static calls.
 */
#include "platform/audio/Microphone.h"

#include "platform/audio/AudioModule.h"
#include "platform/audio/TestCapture.h"
#include "platform/core/Engine.h"

#include <gtest/gtest.h>

#include <numeric>
#include <vector>

using namespace platform;

namespace {

class MicrophoneTest : public ::testing::Test {
protected:
    Engine engine;
    // Borrowed: SetUp hands ownership to Microphone, so don't use this once a test has installed
    // another backend.
    TestCapture* capture = nullptr;

    void SetUp() override {
        auto backend = std::make_unique<TestCapture>(std::vector<std::string>{"Front Mic", "USB Mic"});
        // Has to be taken before the move below, which leaves `backend` null.
        capture = backend.get();
        Microphone::installBackend(std::move(backend));
    }
    void TearDown() override { Microphone::installBackend(nullptr); }

    // `n` samples counting up from `first` by 1/1000.
    static std::vector<float> ramp(int first, int n) {
        std::vector<float> v(static_cast<std::size_t>(n));
        for (int i = 0; i < n; ++i)
            v[static_cast<std::size_t>(i)] = static_cast<float>(first + i) / 1000.0f;
        return v;
    }
    static std::vector<float> contents(const AudioClip& clip) {
        // Copies the whole buffer, so later recording doesn't change what a test has already read.
        return {clip.data().begin(), clip.data().end()};
    }
};

} // namespace

TEST_F(MicrophoneTest, DefaultDeviceIsTheFirstListed) {
    EXPECT_EQ(Microphone::devices(), (std::vector<std::string>{"Front Mic", "USB Mic"}));
    // One second at 100 frames per second gives a clip of 100 samples. The empty name stands for
    // the first listed device, so both names report the same recording.
    ASSERT_TRUE(Microphone::start("", true, 1, 100));
    EXPECT_TRUE(Microphone::isRecording(""));
    EXPECT_TRUE(Microphone::isRecording("Front Mic"));
    EXPECT_FALSE(Microphone::isRecording("USB Mic"));
    EXPECT_EQ(capture->lastFrequency(), 100);
}

TEST_F(MicrophoneTest, LoopingRecordingFillsTheClipAtEachFrameAndWraps) {
    const auto clip = Microphone::start("", true, 1, 100);
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->channels(), 1);
    EXPECT_EQ(clip->samples(), 100);
    EXPECT_EQ(clip->frequency(), 100);

    capture->feed(ramp(1, 60));
    // Captured samples reach the clip at the start of the next frame.
    EXPECT_EQ(Microphone::getPosition(""), 0);
    engine.step();
    EXPECT_EQ(Microphone::getPosition(""), 60);
    std::vector<float> head(3);
    ASSERT_TRUE(clip->getData(head, 0));
    EXPECT_EQ(head, (std::vector<float>{0.001f, 0.002f, 0.003f}));

    // Read before the second feed, so only the write in the next step can raise it.
    const auto version = clip->version();
    // 60 + 70 = 130 samples go into 100 slots, so the position becomes 130 - 100 = 30. Slots 0 to
    // 29 now hold samples 101 to 130, and slots 30 to 99 still hold 31 to 100.
    capture->feed(ramp(61, 70));
    engine.step();
    EXPECT_GT(clip->version(), version);
    EXPECT_EQ(Microphone::getPosition(""), 30);
    const std::vector<float> all = contents(*clip);
    EXPECT_FLOAT_EQ(all[0], 0.101f); // the 101st sample wrote over the first
    EXPECT_FLOAT_EQ(all[29], 0.130f);
    EXPECT_FLOAT_EQ(all[30], 0.031f);
    EXPECT_FLOAT_EQ(all[99], 0.100f);
    EXPECT_TRUE(Microphone::isRecording(""));
}

TEST_F(MicrophoneTest, RecordingThatDoesNotLoopEndsWhenFull) {
    const auto clip = Microphone::start("USB Mic", false, 1, 50);
    ASSERT_TRUE(clip);
    // The clip has room for 50 samples, so the last 30 are dropped. Filling it also ends the
    // recording, which closes the stream and puts the reported position back to 0.
    capture->feed(ramp(1, 80));
    engine.step();
    EXPECT_FALSE(Microphone::isRecording("USB Mic"));
    EXPECT_EQ(Microphone::getPosition("USB Mic"), 0);
    EXPECT_FLOAT_EQ(contents(*clip).front(), 0.001f); // nothing written over the start
    EXPECT_FLOAT_EQ(contents(*clip).back(), 0.050f);
    EXPECT_EQ(capture->openStreams(), 0);
}

TEST_F(MicrophoneTest, EndKeepsTheClipAndStopsFilling) {
    const auto clip = Microphone::start("", false, 2, 10);
    capture->feed(ramp(1, 5));
    engine.step();
    Microphone::end("");
    EXPECT_FALSE(Microphone::isRecording(""));
    EXPECT_EQ(capture->openStreams(), 0);
    // Fed after the end, these must not reach the clip: it keeps its five samples, and slot 5
    // stays at the zero it was created with.
    capture->feed(ramp(100, 5));
    engine.step();
    const std::vector<float> all = contents(*clip);
    EXPECT_FLOAT_EQ(all[4], 0.005f);
    EXPECT_FLOAT_EQ(all[5], 0.0f);
}

TEST_F(MicrophoneTest, StartingAgainReplacesTheRecording) {
    const auto first = Microphone::start("", true, 1, 10);
    // The same request on the same device gives a new clip and still leaves one open stream. The
    // caller's first clip stays valid but gets no more samples.
    const auto second = Microphone::start("", true, 1, 10);
    EXPECT_NE(first, second);
    EXPECT_EQ(capture->openStreams(), 1);
    capture->feed(ramp(1, 3));
    engine.step();
    EXPECT_FLOAT_EQ(contents(*second)[2], 0.003f);
    EXPECT_FLOAT_EQ(contents(*first)[2], 0.0f);
}

TEST_F(MicrophoneTest, WithoutACaptureDeviceNothingRecordsAndNothingFails) {
    // Two separate cases: a backend that lists no devices, and below, no backend at all. Both must
    // give an empty list and a null clip, and the other calls must stay harmless.
    Microphone::installBackend(std::make_unique<TestCapture>(std::vector<std::string>{}));
    EXPECT_TRUE(Microphone::devices().empty());
    EXPECT_EQ(Microphone::start("", true, 1, 44100), nullptr);
    EXPECT_FALSE(Microphone::isRecording(""));
    EXPECT_EQ(Microphone::getPosition(""), 0);
    Microphone::end("");
    engine.step();

    Microphone::installBackend(nullptr);
    EXPECT_TRUE(Microphone::devices().empty());
    EXPECT_EQ(Microphone::start("", false, 8, 44100), nullptr);
}

TEST_F(MicrophoneTest, BadRequestsAreRefusedWithAMessage) {
    const struct {
        const char* device;
        int seconds;
        int frequency;
    } cases[] = {{"No Such Mic", 1, 100}, {"", 0, 100}, {"", 1, 0}, {"", Microphone::kMaxLengthSec + 1, 100}};
    for (const auto& c : cases) {
        ::testing::internal::CaptureStderr();
        EXPECT_EQ(Microphone::start(c.device, true, c.seconds, c.frequency), nullptr)
            << c.device << c.seconds;
        // Collecting the output also ends the capture, which has to happen in each pass because
        // only one stderr capture may be active at a time.
        EXPECT_FALSE(::testing::internal::GetCapturedStderr().empty());
    }
    EXPECT_EQ(capture->openStreams(), 0);
}

TEST_F(MicrophoneTest, SamplesWrittenCountOnPastEachWrap) {
    ASSERT_TRUE(Microphone::start("", true, 1, 100));
    capture->feed(ramp(1, 60));
    engine.step();
    capture->feed(ramp(61, 70));
    engine.step();
    EXPECT_EQ(Microphone::getPosition(""), 30);
    // The position wraps to 30 while this count stays at 130, so a reader can tell how much
    // arrived. It is 0 for a device that isn't recording, and again after the end.
    EXPECT_EQ(Microphone::getSamplesWritten(""), 130);
    EXPECT_EQ(Microphone::getSamplesWritten("USB Mic"), 0);
    Microphone::end("");
    EXPECT_EQ(Microphone::getSamplesWritten(""), 0);
}

TEST_F(MicrophoneTest, ANewRecordingCanBeginWithWhatTheRunningOneHeardLast) {
    ASSERT_TRUE(Microphone::start("", true, 1, 100));
    capture->feed(ramp(1, 130)); // the loop wrapped: it holds 31..130, the next write at 30
    engine.step();
    capture->feed(ramp(131, 5)); // heard but not yet taken in: the newest of the lead-in
    // Half a second at 100 per second asks for 50 samples: 86 to 135. Of these, 86 to 130 lie
    // across the old loop's wrap, in slots 85 to 99 and 0 to 29, and 131 to 135 are still waiting
    // in the capture. The new clip therefore starts at position 50 before any step.
    const auto next = Microphone::start("", false, 2, 100, 0.5f);
    ASSERT_TRUE(next);
    EXPECT_EQ(capture->openStreams(), 1) << "the capture goes on; it is not reopened";
    EXPECT_EQ(Microphone::getPosition(""), 50);
    EXPECT_EQ(Microphone::getSamplesWritten(""), 50);
    capture->feed(ramp(136, 5));
    engine.step();
    const std::vector<float> all = contents(*next);
    // The last half second heard (86..135), then what came after, with no gap.
    for (int i = 0; i < 55; ++i)
        EXPECT_FLOAT_EQ(all[static_cast<std::size_t>(i)], static_cast<float>(86 + i) / 1000.0f) << i;
    EXPECT_FLOAT_EQ(all[55], 0.0f);
    EXPECT_EQ(Microphone::getPosition(""), 55);
}

// The lead-in is limited by what was asked for, what was heard and what the old loop can hold, and
// a change of rate rules it out altogether. In the last case 3 seconds ask for 300 samples, but
// the loop of 100 holds only 151 to 250.
TEST_F(MicrophoneTest, TheLeadInHoldsOnlyWhatWasHeard) {
    struct Case {
        const char* name;
        int heard;       // samples the running recording took in
        int frequency;   // of the new recording
        float leadInSec; // asked for
        int leadIn;      // samples the new clip begins with
    };
    const Case cases[] = {
        {"less heard than asked for", 20, 100, 0.5f, 20},
        {"another rate starts afresh", 80, 200, 0.5f, 0},
        {"no lead-in asked for", 80, 100, 0.0f, 0},
        {"longer than the old loop", 250, 100, 3.0f, 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(Microphone::start("", true, 1, 100));
        capture->feed(ramp(1, c.heard));
        engine.step();
        const auto next = Microphone::start("", false, 4, c.frequency, c.leadInSec);
        ASSERT_TRUE(next);
        EXPECT_EQ(Microphone::getSamplesWritten(""), c.leadIn);
        const std::vector<float> all = contents(*next);
        if (c.leadIn > 0) {
            // The lead-in ends with the newest sample, so its first is heard - leadIn + 1: with
            // 250 heard and 100 kept, that is 151.
            EXPECT_FLOAT_EQ(all[0], static_cast<float>(c.heard - c.leadIn + 1) / 1000.0f);
            EXPECT_FLOAT_EQ(all[static_cast<std::size_t>(c.leadIn - 1)],
                            static_cast<float>(c.heard) / 1000.0f);
        }
        // The slot after the lead-in must be untouched. The index is in range because the new
        // clip, four seconds long, has at least 400 samples.
        EXPECT_FLOAT_EQ(all[static_cast<std::size_t>(c.leadIn)], 0.0f);
        // Ends this recording so that the next case starts with none running.
        Microphone::end("");
    }
}

TEST_F(MicrophoneTest, ALeadInWithoutARunningRecordingOpensTheDevice) {
    const auto clip = Microphone::start("USB Mic", false, 1, 100, 0.5f);
    ASSERT_TRUE(clip);
    // With nothing running there is nothing to lead in with, so the request is not refused but
    // begins empty, and the first sample fed lands in slot 0.
    EXPECT_EQ(Microphone::getSamplesWritten("USB Mic"), 0);
    capture->feed(ramp(1, 3));
    engine.step();
    EXPECT_FLOAT_EQ(contents(*clip)[0], 0.001f);
}
