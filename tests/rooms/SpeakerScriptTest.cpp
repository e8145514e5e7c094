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

#include <vector>

using platform::Color;
using platform::Microphone;
using testsupport::HomeScene;

namespace {

const Color kGreen(0.0f, 1.0f, 0.0f, 1.0f);

class SpeakerScriptTest : public ::testing::Test {
protected:
    testsupport::GameWorld world;
    HomeScene home{world};
    platform::TestCapture* capture = nullptr;

    void TearDown() override {
        CharacterScript::isEating = false;
        Microphone::installBackend(nullptr);
        UserData::Instance.reset();
        GameControllerScript::Instance.reset();
    }

    // Boots with a microphone (or none) and the talk-back switched on or off.
    void start(bool voiceOn, std::vector<std::string> devices = {"Test Microphone"}) {
        auto backend = std::make_unique<platform::TestCapture>(std::move(devices));
        capture = backend.get();
        Microphone::installBackend(std::move(backend));
        home.saveRecord([voiceOn](UserData& d) { d.isVoiceRecording = voiceOn; });
        home.start();
    }
    static SpeakerScript& speaker() { return *SpeakerScript::Instance; }
    static platform::Image& toggle() { return *speaker().recordVoice->image(); }
    static std::string petState() { return CharacterScript::Instance->CharacterAnimator->currentStateName(); }
    static platform::AudioSource& voice() { return *speaker().getComponent<platform::AudioSource>(); }

    // One second of the idle loop: `count` samples of `level`, then quiet, so the loop comes
    // round to where the volume test reads.
    void hear(float level, int count = 1024) {
        std::vector<float> second(static_cast<std::size_t>(speaker().frequency), 0.0f);
        std::fill_n(second.begin(), count, level);
        capture->feed(second);
        world.engine().step();
    }
    void wait(float seconds) { world.stepSeconds(seconds); }
};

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

    wait(8.0f);
    ASSERT_EQ(speaker().playerState(), PlayerState::Talking);
    EXPECT_EQ(petState(), "Talk");
    EXPECT_TRUE(voice().isPlaying());
    EXPECT_GT(voice().pitch(), 1.0f) << "a small dog's voice";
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
    wait(0.1f);
    EXPECT_EQ(speaker().playerState(), PlayerState::Listening);
}

TEST_F(SpeakerScriptTest, TalkingThatFindsThePetBusyWaitsUntilItIsFree) {
    start(true);
    hear(0.3f);
    ASSERT_EQ(speaker().playerState(), PlayerState::Listening);
    wait(4.0f);
    CharacterScript::isEating = true;
    wait(4.0f + 3.0f);
    EXPECT_EQ(speaker().playerState(), PlayerState::Talking);
    EXPECT_EQ(petState(), "Listening");
    EXPECT_FALSE(voice().isPlaying());

    CharacterScript::isEating = false;
    world.engine().step();
    EXPECT_EQ(petState(), "Talk");
    EXPECT_TRUE(voice().isPlaying());
    // The playback gets its whole time from when it started.
    wait(7.9f);
    EXPECT_EQ(speaker().playerState(), PlayerState::Talking);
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
    EXPECT_FALSE(UserData::ReadUserData()->isVoiceRecording);
    EXPECT_EQ(toggle().sprite, speaker().recordVoiceOff);
    hear(0.5f);
    EXPECT_EQ(speaker().playerState(), PlayerState::Idle);
    EXPECT_TRUE(Microphone::isRecording("")) << "the idle loop keeps running";

    home.click("recordVoice");
    EXPECT_TRUE(UserData::ReadUserData()->isVoiceRecording);
    EXPECT_EQ(toggle().sprite, speaker().recordVoiceOn);
}

TEST_F(SpeakerScriptTest, WithoutACaptureDeviceTheToggleStaysOff) {
    start(false, {});
    EXPECT_FALSE(speaker().microphoneReady());
    home.click("recordVoice");
    EXPECT_FALSE(UserData::Instance->isVoiceRecording);
    EXPECT_EQ(toggle().sprite, speaker().recordVoiceOff);
}

// Where the player is asked at run time (the browser), the toggle asks once for the whole record;
// until the answer is yes the pet never listens, and a yes takes effect in the next home scene.
TEST_F(SpeakerScriptTest, WhereThePlayerIsAskedTheToggleAsksOnceAndAYesCountsFromTheNextHomeScene) {
    bool granted = false;
    int prompts = 0;
    platform::Permissions::installPrompt(
        {[&](std::string_view) { return granted; }, [&](std::string_view) { ++prompts; }});
    start(false);
    EXPECT_FALSE(speaker().microphoneReady());
    home.click("recordVoice");
    EXPECT_EQ(prompts, 1);
    EXPECT_TRUE(UserData::Instance->askedForVoice);
    EXPECT_FALSE(UserData::Instance->isVoiceRecording);
    home.click("recordVoice");
    EXPECT_EQ(prompts, 1) << "asked at most once";
    hear(0.5f);
    EXPECT_EQ(speaker().playerState(), PlayerState::Idle);

    granted = true;
    home.click("recordVoice");
    EXPECT_TRUE(UserData::ReadUserData()->isVoiceRecording) << "with the yes, the toggle switches on";
    EXPECT_TRUE(UserData::ReadUserData()->askedForVoice) << "written with that save";
    EXPECT_FALSE(speaker().microphoneReady()) << "the microphone was not set up in this home scene";
    world.engine().loadSceneNow("Menu");
    world.engine().step();
    EXPECT_TRUE(speaker().microphoneReady());
    hear(0.5f);
    EXPECT_EQ(speaker().playerState(), PlayerState::Listening);
    EXPECT_EQ(prompts, 1);
    platform::Permissions::installPrompt({});
}

} // namespace
