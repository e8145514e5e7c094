/*
 * Checks playback timing on a device that makes no sound, where positions advance only as the
 * engine is stepped. Clips run at 1000 frames per second, so a position in samples reads as
 * milliseconds at pitch 1. One step of 1/60 s covers about 17 samples, which is why positions are
 * compared with a tolerance of around 20. The tests follow a source through starting, looping,
 * seeking, pausing and ending, then cover activation, clip changes and copying.
 */
#include "platform/audio/SilentDevice.h"

#include "platform/audio/AudioFixture.h"

using namespace platform;

namespace {

using SilentDeviceTest = testsupport::AudioFixture<SilentDevice>;

} // namespace

TEST_F(SilentDeviceTest, ClipThatDoesNotLoopEndsAfterItsLength) {
    source->setClip(clip("once", 1.0));
    source->play();
    run(0.9);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_NEAR(source->timeSamples(), 900, 20);
    EXPECT_NEAR(source->time(), 0.9f, 0.02f);
    run(0.2);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(source->timeSamples(), 0);
}

TEST_F(SilentDeviceTest, LoopingClipKeepsPlayingAndItsPositionWraps) {
    source->setClip(clip("loop", 1.0));
    source->setLoop(true);
    source->play();
    // 2.5 seconds through a clip of 1 second is two full passes and a half, so the position wraps
    // to about 500.
    run(2.5);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_NEAR(source->timeSamples(), 500, 20);
    // Turning the loop off lets it end at the end of the current pass.
    source->setLoop(false);
    // From 500, 0.4 s reaches about 900, still inside the pass; the next 0.2 s crosses 1000 and
    // ends it.
    run(0.4);
    EXPECT_TRUE(source->isPlaying());
    run(0.2);
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(SilentDeviceTest, PlayRestartsFromTheBeginning) {
    source->setClip(clip("again", 1.0));
    source->play();
    run(0.5);
    source->play();
    EXPECT_EQ(source->timeSamples(), 0);
    // Without the restart the source would be at 1100 and finished; with it, the position is about
    // 600.
    run(0.6); // past the end of the first start
    EXPECT_TRUE(source->isPlaying());
    EXPECT_NEAR(source->timeSamples(), 600, 20);
}

TEST_F(SilentDeviceTest, PitchScalesHowLongAClipLasts) {
    const struct {
        float pitch;
        double seconds;
    } cases[] = {{1.0f, 1.0}, {2.0f, 0.5}, {0.5f, 2.0}};
    for (const auto& c : cases) {
        source->setClip(clip("tone", 1.0));
        source->setPitch(c.pitch);
        source->play();
        const double began = Time::timeAsDouble();
        // The 5 second limit keeps the loop from running forever if the source never ends. The
        // tolerance of one and a half steps allows for the end being noticed only on a step.
        while (source->isPlaying() && Time::timeAsDouble() - began < 5.0)
            engine->step(1.0f / 60.0f);
        EXPECT_NEAR(Time::timeAsDouble() - began, c.seconds, 1.5 / 60.0) << "pitch " << c.pitch;
    }
}

TEST_F(SilentDeviceTest, PitchChangedWhilePlayingKeepsThePositionAndSpeedsUp) {
    source->setClip(clip("tone", 1.0));
    source->play();
    run(0.5);
    // The change applies from here on: the 500 samples already played stay as they are, then 0.2 s
    // at pitch 2 adds 400 to reach 900. Another 0.1 s would reach 1100, so the clip has ended.
    source->setPitch(2.0f);
    EXPECT_NEAR(source->timeSamples(), 500, 20);
    run(0.2);
    EXPECT_NEAR(source->timeSamples(), 900, 30);
    run(0.1);
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(SilentDeviceTest, PositionCanBeSetWhilePlayingAndBeforePlaying) {
    source->setClip(clip("tone", 1.0));
    source->play();
    source->setTimeSamples(800);
    run(0.1);
    EXPECT_NEAR(source->timeSamples(), 900, 20);
    run(0.15);
    EXPECT_FALSE(source->isPlaying());

    // Set on a stopped source, the position is kept and the next play starts there: 750 plus 300
    // passes the end. Starting from 0 would leave it playing at 300.
    source->setTime(0.75f);
    EXPECT_EQ(source->timeSamples(), 750);
    source->play();
    run(0.3);
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(SilentDeviceTest, PauseHoldsThePosition) {
    source->setClip(clip("tone", 1.0));
    source->play();
    run(0.4);
    source->pause();
    EXPECT_FALSE(source->isPlaying());
    const int held = source->timeSamples();
    // Longer than the whole clip, so a pause that let time run on would show.
    run(1.0);
    EXPECT_EQ(source->timeSamples(), held);
    source->unPause();
    run(0.5);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_NEAR(source->timeSamples(), held + 500, 20);
}

// A source needs a clip, must be enabled and must sit on an active object to play. Deactivating
// the object stops a source that is already playing.
TEST_F(SilentDeviceTest, InactiveSourcesDoNotPlayAndDeactivationStops) {
    source->play(); // no clip yet
    EXPECT_FALSE(source->isPlaying());
    source->setClip(clip("tone", 1.0));
    source->setEnabled(false);
    source->play();
    EXPECT_FALSE(source->isPlaying());
    source->setEnabled(true);
    source->play();
    EXPECT_TRUE(source->isPlaying());
    source->gameObject().setActive(false);
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(SilentDeviceTest, PlayOnAwakeStartsWhenEnabled) {
    auto& other = SceneManager::activeScene()->createObject("Other");
    // The object is made inactive first so that the clip and playOnAwake are set before the source
    // is first enabled.
    other.setActive(false);
    auto& s = other.addComponent<AudioSource>();
    s.setClip(clip("ambience", 1.0));
    s.playOnAwake = true;
    EXPECT_FALSE(s.isPlaying());
    other.setActive(true);
    EXPECT_TRUE(s.isPlaying());
}

// The names follow the order of the play calls, not of creation: the fixture's source exists first
// but starts second. The run takes Coin past its 0.2 s and lets the destroyed object drop out,
// leaving only the looping clip.
TEST_F(SilentDeviceTest, PlayingNamesFollowStartOrderAndForgetDestroyedSources) {
    auto& second = source->gameObject().addComponent<AudioSource>();
    auto& third = SceneManager::activeScene()->createObject("Third").addComponent<AudioSource>();
    second.setClip(clip("sleep", 5.0));
    second.setLoop(true);
    source->setClip(clip("Coin", 0.2));
    third.setClip(clip("shower", 5.0));
    second.play();
    source->play();
    third.play();
    EXPECT_EQ(device->playingClipNames(), (std::vector<std::string>{"sleep", "Coin", "shower"}));
    destroy(third.gameObject());
    run(0.5);
    EXPECT_EQ(device->playingClipNames(), (std::vector<std::string>{"sleep"}));
}

TEST_F(SilentDeviceTest, ChangingTheClipStopsTheSource) {
    source->setClip(clip("a", 1.0));
    source->play();
    source->setClip(clip("b", 1.0));
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(SilentDeviceTest, CopiesTakeTheSettingsButNotThePlayback) {
    source->setClip(clip("tone", 1.0));
    source->setVolume(0.25f);
    source->setPitch(1.5f);
    source->setLoop(true);
    source->play();
    // The copy shares the same clip object and takes volume, pitch and loop, but starts silent
    // although the original is playing.
    GameObject& copy = instantiate(source->gameObject());
    auto* copied = copy.getComponent<AudioSource>();
    ASSERT_NE(copied, nullptr);
    EXPECT_EQ(copied->clip(), source->clip());
    EXPECT_FLOAT_EQ(copied->volume(), 0.25f);
    EXPECT_FLOAT_EQ(copied->pitch(), 1.5f);
    EXPECT_TRUE(copied->loop());
    EXPECT_FALSE(copied->isPlaying());
}
