/*
 * Checks the log of play and stop calls that the device keeps, along with the clamping of source
 * settings. The shared fixture supplies one source in a loaded scene, and stepping the engine
 * moves the game time stamped on each event.
 */
#include "platform/audio/RecordingDevice.h"

#include "platform/audio/AudioFixture.h"

using namespace platform;

namespace {

using RecordingDeviceTest = testsupport::AudioFixture<RecordingDevice>;

} // namespace

TEST_F(RecordingDeviceTest, LogsStartsAndStopsWithTheSettingsAndGameTime) {
    source->setClip(clip("themeDemon", 1.0));
    // Time passes before the play, so the event must carry game time: 30 steps of 1/60 s give 0.5,
    // and 15 more before the stop give 0.75.
    run(0.5);
    source->setLoop(true);
    source->setVolume(0.4f);
    source->setPitch(1.5f);
    source->play();
    run(0.25);
    source->stop();
    source->stop();

    const auto& events = device->events();
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[0].kind, AudioEvent::Kind::Play);
    EXPECT_EQ(events[0].clip, "themeDemon");
    EXPECT_TRUE(events[0].loop);
    EXPECT_FLOAT_EQ(events[0].volume, 0.4f);
    EXPECT_FLOAT_EQ(events[0].pitch, 1.5f);
    EXPECT_NEAR(events[0].time, 0.5, 1e-6);
    EXPECT_EQ(events[1].kind, AudioEvent::Kind::Stop);
    EXPECT_TRUE(events[1].wasPlaying);
    EXPECT_NEAR(events[1].time, 0.75, 1e-6);
    // A stop of a silent source is still seen, and told apart.
    EXPECT_EQ(events[2].kind, AudioEvent::Kind::Stop);
    EXPECT_FALSE(events[2].wasPlaying);
}

TEST_F(RecordingDeviceTest, PlaysLikeTheSilentDevice) {
    source->setClip(clip("Coin", 0.5));
    source->play();
    EXPECT_EQ(device->playingClipNames(), std::vector<std::string>{"Coin"});
    run(0.6);
    EXPECT_TRUE(device->playingClipNames().empty());
    // An ending on its own is not a stop call.
    EXPECT_EQ(device->events().size(), 1u);
}

// Volume is held to 0..1 and pitch to its upper limit; values out of range are clamped, not
// refused.
TEST_F(RecordingDeviceTest, VolumeAndRangesAreClamped) {
    source->setVolume(3.0f);
    EXPECT_FLOAT_EQ(source->volume(), 1.0f);
    source->setVolume(-1.0f);
    EXPECT_FLOAT_EQ(source->volume(), 0.0f);
    source->setPitch(10.0f);
    EXPECT_FLOAT_EQ(source->pitch(), AudioSource::kMaxPitch);
}
