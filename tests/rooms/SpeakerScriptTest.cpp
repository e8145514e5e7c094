/*
 * Tests the pet's talk-back against a simulated microphone: it idles while recording, starts
 * listening when a sound is loud enough, plays the recording back and goes idle again. The fixture
 * installs a TestCapture before the home scene boots and then feeds it one frame of samples ahead
 * of each engine step. Tests queue sound with say() or hear(), let time pass with step() and
 * wait(), and follow playerState(), the animator state and the voice's AudioSource.
 * CharacterScript::isEating serves to make the pet busy at chosen moments.
 */
#include "support/HomeScene.h"

#include "core/GameControllerScript.h"
#include "pet/CharacterScript.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/Microphone.h"
#include "platform/audio/TestCapture.h"
#include "platform/services/Permissions.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "rooms/SpeakerScript.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <numbers>
#include <vector>

using platform::Color;
using platform::Microphone;
using testsupport::HomeScene;

namespace {

// The toggle's tint while the pet listens; when idle it is expected to be Color(1.0f).
const Color kGreen(0.0f, 1.0f, 0.0f, 1.0f);
// The talk-back's recording rate.
constexpr int kRate = 44100;

class SpeakerScriptTest : public ::testing::Test {
protected:
    testsupport::GameWorld world;
    HomeScene home{world};
    // Does not own the backend, which belongs to Microphone once start() has installed it. It must
    // not be used after TearDown takes that backend out.
    platform::TestCapture* capture = nullptr;

    void TearDown() override {
        // The flag is static and several tests set it, so it is cleared here even when a test
        // stops early on a failed assertion.
        CharacterScript::isEating = false;
        Microphone::installBackend(nullptr);
        UserData::Instance.reset();
        GameControllerScript::Instance.reset();
    }

    // Boots with a microphone (or none) and the talk-back switched on or off.
    void start(bool voiceOn, std::vector<std::string> devices = {"Test Microphone"}) {
        auto backend = std::make_unique<platform::TestCapture>(std::move(devices));
        // The pointer is taken before the move, which leaves the unique_ptr empty.
        capture = backend.get();
        // Installed before home.start(), so that the scene finds this microphone when it boots.
        Microphone::installBackend(std::move(backend));
        home.saveRecord([voiceOn](UserData& d) { d.isVoiceRecording = voiceOn; });
        home.start();
    }
    // Looked up at every call, so it also finds the new speaker after a test has loaded the scene
    // again.
    static SpeakerScript& speaker() { return *SpeakerScript::Instance; }
    static platform::Image& toggle() { return *speaker().recordVoice->image(); }
    static std::string petState() { return CharacterScript::Instance->CharacterAnimator->currentStateName(); }
    static platform::AudioSource& voice() { return *speaker().getComponent<platform::AudioSource>(); }

    // The room the microphone hears: silence, and what is said, taken in a frame's worth (1/60 s)
    // at a time as a real microphone does.
    void say(const std::vector<float>& sound) { room_.insert(room_.end(), sound.begin(), sound.end()); }
    void step(int frames = 1) {
        // 44100 / 60 = 735 samples a frame.
        const auto perFrame = static_cast<std::size_t>(kRate / 60);
        for (int i = 0; i < frames; ++i) {
            std::vector<float> heard(perFrame, 0.0f);
            // When less than a frame of sound is queued, the rest of the buffer stays at zero, so
            // the microphone keeps delivering silence.
            const std::size_t n = std::min(perFrame, room_.size());
            std::copy_n(room_.begin(), n, heard.begin());
            room_.erase(room_.begin(), room_.begin() + static_cast<std::ptrdiff_t>(n));
            // Fed before the engine step, so that the scripts can already find these samples in
            // the same frame.
            capture->feed(heard);
            world.engine().step();
        }
    }
    // Rounds to whole frames, so a product that falls just short in floating point does not lose
    // one.
    void wait(float seconds) { step(static_cast<int>(std::lround(seconds * 60.0f))); }
    // Says `count` samples of `level` and waits until the microphone has taken them in.
    void hear(float level, int count = 1024) {
        say(std::vector<float>(static_cast<std::size_t>(count), level));
        // The default 1024 samples take two frames, 735 and then 289 with silence behind them.
        while (!room_.empty())
            step();
        // One more frame lets the speaker react to the last samples delivered.
        step();
    }
    // Steps until the pet listens, at most `seconds`; whether it did.
    bool listensWithin(float seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60.0f); ++i) {
            // Looks before it steps, so a pet that already listens uses up no frame. The check
            // after the loop covers the last step.
            if (speaker().playerState() == PlayerState::Listening) return true;
            step();
        }
        return speaker().playerState() == PlayerState::Listening;
    }

private:
    // Sound still to be heard, oldest sample first. Once it is empty, step() feeds silence.
    std::deque<float> room_;
};

std::vector<float> silence(double seconds) {
    return std::vector<float>(static_cast<std::size_t>(std::lround(seconds * kRate)), 0.0f);
}

// A voiced sound: a tone of `amplitude` with 5 ms fades; its mean level is about 0.64 amplitude.
std::vector<float> syllable(double seconds, double pitchHz, float amplitude) {
    std::vector<float> s = silence(seconds);
    // 5 ms is 220.5 samples.
    const double fade = 0.005 * kRate;
    const double n = static_cast<double>(s.size());
    for (std::size_t i = 0; i < s.size(); ++i) {
        const double k = static_cast<double>(i);
        // The smallest of full level, rise and fall wins. The envelope is 0 at the first sample,
        // so a syllable always begins with a zero, which the phrase test has to allow for.
        const double envelope = std::min({1.0, k / fade, (n - k) / fade});
        s[i] =
            static_cast<float>(amplitude * envelope * std::sin(2.0 * std::numbers::pi * pitchHz * k / kRate));
    }
    return s;
}

void append(std::vector<float>& to, const std::vector<float>& more) {
    to.insert(to.end(), more.begin(), more.end());
}

// "hello little dog": a soft first syllable (below the threshold on its own), then loud ones.
std::vector<float> phrase() {
    // At an amplitude of 0.03 the mean is about 0.019, under the threshold of 0.025. Only the next
    // syllable, at about 0.25, can start the listening, so this one survives only if earlier sound
    // is kept.
    std::vector<float> p = syllable(0.18, 180.0, 0.03);
    append(p, syllable(0.15, 240.0, 0.4));
    append(p, silence(0.08));
    append(p, syllable(0.12, 260.0, 0.35));
    append(p, syllable(0.1, 220.0, 0.3));
    append(p, silence(0.06));
    append(p, syllable(0.25, 200.0, 0.45));
    return p;
}

// One row of the table: count samples of level followed by silence, and whether the pet should
// start listening.
struct LevelCase {
    float level;
    int count;
    bool heard;
};

class SpeakerLevelTest : public SpeakerScriptTest, public ::testing::WithParamInterface<LevelCase> {};

TEST_P(SpeakerLevelTest, OnlyAMeanAboveTheThresholdOverTheWholeWindowStartsListening) {
    const LevelCase c = GetParam();
    start(true);
    ASSERT_TRUE(speaker().microphoneReady());
    hear(c.level, c.count);
    EXPECT_EQ(speaker().playerState(), c.heard ? PlayerState::Listening : PlayerState::Idle);
    EXPECT_EQ(toggle().color, c.heard ? kGreen : Color(1.0f));
}

// The mean is taken over 1024 samples and has to exceed 0.025. 512 samples of 0.06 give 0.03 and
// are heard. At full level 25 samples give 0.0244 and are ignored, while 26 give 0.0254 and are
// heard.
INSTANTIATE_TEST_SUITE_P(Levels, SpeakerLevelTest,
                         ::testing::Values(LevelCase{0.025f, 1024, false}, // exactly the threshold
                                           LevelCase{0.0251f, 1024, true},
                                           LevelCase{-0.03f, 1024, true}, // the swing counts, not its sign
                                           LevelCase{0.05f, 512, false},  // half a window: a mean of 0.025
                                           LevelCase{0.06f, 512, true}, LevelCase{1.0f, 25, false},
                                           LevelCase{1.0f, 26, true}));

TEST_F(SpeakerScriptTest, ListensThenSaysItBackInItsOwnVoiceThenListensAgain) {
    start(true);
    EXPECT_EQ(toggle().sprite, speaker().recordVoiceOn);
    EXPECT_TRUE(Microphone::isRecording(""));
    hear(0.3f);
    ASSERT_EQ(speaker().playerState(), PlayerState::Listening);
    EXPECT_EQ(petState(), "Listening");
    ASSERT_TRUE(voice().clip());
    EXPECT_EQ(voice().clip()->length(), 8.0f);

    // The clip lasts eight seconds, and the pet turns to talking when that time is up.
    wait(8.0f);
    ASSERT_EQ(speaker().playerState(), PlayerState::Talking);
    EXPECT_EQ(petState(), "Talk");
    EXPECT_TRUE(voice().isPlaying());
    EXPECT_GT(voice().pitch(), 1.0f) << "a small dog's voice";
    // With the recording stopped, the pet's own playback cannot set off another round.
    EXPECT_FALSE(Microphone::isRecording(""));

    wait(8.0f);
    EXPECT_EQ(speaker().playerState(), PlayerState::Idle);
    EXPECT_EQ(petState(), "StopListening");
    EXPECT_FALSE(voice().isPlaying());
    EXPECT_TRUE(Microphone::isRecording(""));
    hear(0.3f);
    EXPECT_EQ(speaker().playerState(), PlayerState::Listening);
}

TEST_F(SpeakerScriptTest, ABusyPetIgnoresLoudSoundAndLeavesTheToggleAlone) {
    start(true);
    CharacterScript::isEating = true;
    hear(0.5f);
    wait(0.5f);
    EXPECT_EQ(speaker().playerState(), PlayerState::Idle);
    EXPECT_EQ(toggle().color, Color(1.0f));
    CharacterScript::isEating = false;
    // Only silence is fed from here on, so a change to listening could only come from the sound
    // played while the pet was busy.
    wait(0.1f);
    EXPECT_EQ(speaker().playerState(), PlayerState::Idle) << "what it heard while busy stays ignored";
    hear(0.5f);
    EXPECT_EQ(speaker().playerState(), PlayerState::Listening);
}

TEST_F(SpeakerScriptTest, TalkingThatFindsThePetBusyWaitsUntilItIsFree) {
    start(true);
    hear(0.3f);
    ASSERT_EQ(speaker().playerState(), PlayerState::Listening);
    wait(4.0f);
    CharacterScript::isEating = true;
    // Four seconds complete the recording and three more pass with the pet still busy. The state
    // is already Talking, but the animation and the voice hold back.
    wait(4.0f + 3.0f);
    EXPECT_EQ(speaker().playerState(), PlayerState::Talking);
    EXPECT_EQ(petState(), "Listening");
    EXPECT_FALSE(voice().isPlaying());

    CharacterScript::isEating = false;
    // A single frame is enough for the postponed playback to begin.
    world.engine().step();
    EXPECT_EQ(petState(), "Talk");
    EXPECT_TRUE(voice().isPlaying());
    // The playback gets its whole time from when it started.
    wait(7.9f);
    EXPECT_EQ(speaker().playerState(), PlayerState::Talking);
    // The checks at 7.9 and 8.1 seconds bracket the full eight. Had the three seconds of waiting
    // been counted, the talking would have ended after five.
    wait(0.2f);
    EXPECT_EQ(speaker().playerState(), PlayerState::Idle);
    EXPECT_TRUE(Microphone::isRecording(""));
}

TEST_F(SpeakerScriptTest, GoingIdleWhileThePetIsBusyStartsListeningOnceItIsFree) {
    start(true);
    hear(0.3f);
    wait(8.0f);
    ASSERT_EQ(speaker().playerState(), PlayerState::Talking);
    CharacterScript::isEating = true;
    // The eight seconds of talking run out while the pet is busy, so the state turns idle but the
    // microphone stays off for the two seconds that follow.
    wait(8.0f + 2.0f);
    EXPECT_EQ(speaker().playerState(), PlayerState::Idle);
    EXPECT_FALSE(Microphone::isRecording("")) << "no idle loop while the pet is busy";

    CharacterScript::isEating = false;
    world.engine().step();
    EXPECT_EQ(petState(), "StopListening");
    EXPECT_TRUE(Microphone::isRecording(""));
    hear(0.3f);
    EXPECT_EQ(speaker().playerState(), PlayerState::Listening);
}

TEST_F(SpeakerScriptTest, SwitchedOffItHearsNothingAndTheChoiceIsSaved) {
    start(true);
    home.click("recordVoice");
    // Read back through ReadUserData() instead of the live instance, because the saved choice is
    // what matters here.
    EXPECT_FALSE(UserData::ReadUserData()->isVoiceRecording);
    EXPECT_EQ(toggle().sprite, speaker().recordVoiceOff);
    hear(0.5f);
    EXPECT_EQ(speaker().playerState(), PlayerState::Idle);
    EXPECT_TRUE(Microphone::isRecording("")) << "the idle loop keeps running";

    home.click("recordVoice");
    EXPECT_TRUE(UserData::ReadUserData()->isVoiceRecording);
    EXPECT_EQ(toggle().sprite, speaker().recordVoiceOn);
    step();
    EXPECT_EQ(speaker().playerState(), PlayerState::Idle) << "what was said while off is not heard";
}

// Ten moments spread over a second and over a frame: where the sound falls in the idle loop or
// between two frames makes no difference.
TEST_F(SpeakerScriptTest, ASoundAboveTheThresholdFor25MillisecondsIsHeardWheneverItComes) {
    start(true);
    for (int k = 0; k < 10; ++k) {
        SCOPED_TRACE(k);
        // The steps of 0.1 s walk through the second, and those of 0.0017 s, about a tenth of a
        // frame, through the frame. For k = 3 the sound comes after 0.3051 s.
        say(silence(0.1 * k + 0.0017 * k));
        // 25 ms at a mean level of 0.03.
        say(std::vector<float>(1103, k % 2 == 0 ? 0.03f : -0.03f));
        // 1103 samples are more than a whole window of 1024, so some window lies entirely inside
        // the sound and has the full mean of 0.03.
        ASSERT_TRUE(listensWithin(2.0f));
        // Eight seconds of listening and eight of talking bring the pet back to idle, as the next
        // round needs.
        wait(16.0f);
        ASSERT_EQ(speaker().playerState(), PlayerState::Idle);
    }
}

TEST_F(SpeakerScriptTest, ThePetRepeatsTheWholePhraseFromItsFirstSyllable) {
    start(true);
    const std::vector<float> said = phrase();
    for (const double pause : {0.0, 0.37, 0.9}) {
        SCOPED_TRACE(pause);
        // Half a second of silence first, so that what is kept from before the phrase holds no
        // other sound.
        wait(0.5f);
        say(silence(pause));
        say(said);
        ASSERT_TRUE(listensWithin(2.0f));
        wait(8.0f);
        ASSERT_EQ(speaker().playerState(), PlayerState::Talking);
        ASSERT_TRUE(voice().isPlaying());
        const std::span<const float> played = voice().clip()->data();
        // The simulated silence is exactly zero, so the first other value marks where sound
        // begins.
        const auto sound = [](float v) { return v != 0.0f; };
        // The phrase's own first nonzero sample is at index 1. If the clip's first is at p, the
        // phrase therefore starts at p - 1.
        const auto first = std::find_if(played.begin(), played.end(), sound);
        ASSERT_NE(first, played.end());
        // Where the phrase starts, its own first sample (zero) included.
        const auto onset =
            static_cast<std::size_t>(first - played.begin()) -
            static_cast<std::size_t>(std::find_if(said.begin(), said.end(), sound) - said.begin());
        EXPECT_LT(onset, static_cast<std::size_t>(kRate / 2)) << "within the half second kept before";
        // Has to stop the test on failure, because the comparison below would otherwise read past
        // the end of the clip.
        ASSERT_LE(onset + said.size(), played.size());
        // The soft first syllable, the loud ones and the gaps, sample for sample.
        EXPECT_TRUE(
            std::equal(said.begin(), said.end(), played.begin() + static_cast<std::ptrdiff_t>(onset)));
        wait(8.0f);
        ASSERT_EQ(speaker().playerState(), PlayerState::Idle);
    }
}

TEST_F(SpeakerScriptTest, WithoutACaptureDeviceTheToggleStaysOff) {
    // A backend is installed, but its list of devices is empty.
    start(false, {});
    EXPECT_FALSE(speaker().microphoneReady());
    home.click("recordVoice");
    EXPECT_FALSE(UserData::Instance->isVoiceRecording);
    EXPECT_EQ(toggle().sprite, speaker().recordVoiceOff);
}

// Where the player is asked at run time (the browser), the toggle asks once for the whole record;
// until the answer is yes the pet never listens, and a yes takes effect in the next home scene.
TEST_F(SpeakerScriptTest, WhereThePlayerIsAskedTheToggleAsksOnceAndAYesCountsFromTheNextHomeScene) {
    // Both locals are captured by reference: the first callback reports the current permission,
    // and the second only counts the prompts without granting anything.
    bool granted = false;
    int prompts = 0;
    platform::Permissions::installPrompt(
        {[&](std::string_view) { return granted; }, [&](std::string_view) { ++prompts; }});
    start(false);
    // A device is present here, so it is the missing permission that keeps the microphone from
    // being ready.
    EXPECT_FALSE(speaker().microphoneReady());
    home.click("recordVoice");
    EXPECT_EQ(prompts, 1);
    EXPECT_TRUE(UserData::Instance->askedForVoice);
    EXPECT_FALSE(UserData::Instance->isVoiceRecording);
    home.click("recordVoice");
    EXPECT_EQ(prompts, 1) << "asked at most once";
    hear(0.5f);
    EXPECT_EQ(speaker().playerState(), PlayerState::Idle);

    // Stands for a yes given after the prompt; the callback reports it from the next query on.
    granted = true;
    home.click("recordVoice");
    EXPECT_TRUE(UserData::ReadUserData()->isVoiceRecording) << "with the yes, the toggle switches on";
    EXPECT_TRUE(UserData::ReadUserData()->askedForVoice) << "written with that save";
    EXPECT_FALSE(speaker().microphoneReady()) << "the microphone was not set up in this home scene";
    // Loads the home scene again, because the microphone is set up only when that scene starts.
    world.engine().loadSceneNow("Menu");
    world.engine().step();
    EXPECT_TRUE(speaker().microphoneReady());
    hear(0.5f);
    EXPECT_EQ(speaker().playerState(), PlayerState::Listening);
    EXPECT_EQ(prompts, 1);
    // Removes the callbacks before the locals they refer to go out of scope.
    platform::Permissions::installPrompt({});
}

} // namespace
