/*
 * Checks the animator's clock and its events: looping, finishing, switching states, and handlers
 * that call play while an event is being sent. Each test describes its states in the function
 * given to load, which runs before the animator wakes, then advances the engine by chosen steps
 * and compares the time, the state name or the event log. Most step sizes are fractions such as
 * 0.25, so the expected times can be worked out by hand.
 */
#include "AnimationFixture.h"

#include <gtest/gtest.h>

namespace animtest {
namespace {

using Playback = AnimationFixture;

// One run: a clip of the given length, stepped frames times by dt, and the full event log in
// order.
struct LoopCase {
    float length;
    float dt;
    int frames;
    std::vector<std::string> expected;
};

// The last case shows the catching up: a frame of 1/3 second covers three whole passes of 0.1 and
// ends about 0.033 into the fourth. That is past its start but before its middle at 0.05, so the
// log closes with a fourth "tick".
TEST_F(Playback, LoopingClipSendsEachEventOncePerPass) {
    const LoopCase cases[] = {
        // 3.5 passes in small frames: the event at 0 fires at the start and at every wrap,
        // the event at the end once per finished pass.
        {1.0f,
         kDt,
         210,
         {"tick", "setIsMoving:false", "lap", "tick", "setIsMoving:false", "lap", "tick", "setIsMoving:false",
          "lap", "tick"}},
        // Exactly one pass: the wrap frame ends the pass and begins the next one.
        {1.0f, 0.25f, 4, {"tick", "setIsMoving:false", "lap", "tick"}},
        // A clip shorter than a frame: several passes in one frame, each with its events.
        {0.1f,
         1.0f / 3.0f,
         1,
         {"tick", "setIsMoving:false", "lap", "tick", "setIsMoving:false", "lap", "tick", "setIsMoving:false",
          "lap", "tick"}},
    };
    for (const LoopCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "length " << c.length << ", dt " << c.dt);
        // The log belongs to the fixture and survives the reload, so each case has to start it
        // afresh.
        log.clear();
        load(
            [&](Animator& a) {
                // The builder refers to the loop variable c. It runs inside load, while c is still
                // alive, and the next case registers a new builder.
                AnimationClip clip("dance", c.length, true);
                clip.addEvent(0.0f, "tick")
                    .addEvent(c.length / 2, "setIsMoving", "false")
                    .addEvent(c.length, "lap");
                a.addState("dance", std::move(clip));
                a.setDefaultState("dance");
            },
            {"tick", "lap"}, {"setIsMoving"});
        steps(c.frames, c.dt);
        EXPECT_EQ(log, c.expected);
        EXPECT_TRUE(animator->isPlaying());
    }
}

// Calling play for the running state is a no-op, whereas changing state resets the clock. An
// unknown name leaves the current state running and writes one line that quotes the name.
TEST_F(Playback, PlayLetsTheRunningStateGoOnAndStartsAnyOtherFromZero) {
    load([](Animator& a) {
        a.addState("idle", AnimationClip("idle", 2.0f, true));
        a.addState("dance", AnimationClip("dance", 1.0f, false));
        a.setDefaultState("idle");
    });
    steps(30, 1.0f / 60);
    ASSERT_EQ(animator->currentStateName(), "idle");
    EXPECT_NEAR(animator->currentTime(), 0.5f, 1e-4f);

    animator->play("idle");
    EXPECT_NEAR(animator->currentTime(), 0.5f, 1e-4f);
    steps(1, 0.25f);
    EXPECT_NEAR(animator->currentTime(), 0.75f, 1e-4f);
    // Normalized time is the share of the clip's length: 0.75 of 2 seconds is 0.375.
    EXPECT_NEAR(animator->normalizedTime(), 0.375f, 1e-4f);

    animator->play("dance");
    EXPECT_EQ(animator->currentStateName(), "dance");
    EXPECT_EQ(animator->currentTime(), 0.0f);
    steps(1, 0.25f);
    EXPECT_NEAR(animator->currentTime(), 0.25f, 1e-5f);

    // Idle had reached 0.75 before the dance, but a state keeps no memory of where it was left and
    // starts at 0.
    animator->play("idle");
    EXPECT_EQ(animator->currentTime(), 0.0f);

    testing::internal::CaptureStderr();
    animator->play("nope");
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("\"nope\""), std::string::npos) << err;
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1);
    EXPECT_EQ(animator->currentStateName(), "idle");
    EXPECT_TRUE(animator->isPlaying());
}

TEST_F(Playback, NonLoopingClipHoldsItsLastKeyAndSendsItsEndEventOnce) {
    load(
        [](Animator& a) {
            AnimationClip clip("wave", 1.0f, false);
            clip.addPositionKey("Body", 0.0f, Vec3(0.0f)).addPositionKey("Body", 1.0f, Vec3(1, 2, 3));
            // The second event lies beyond the one-second clip, yet it is still sent when the clip
            // finishes, after "end".
            clip.addEvent(1.0f, "end").addEvent(5.0f, "pastTheEnd");
            a.addState("wave", std::move(clip));
            a.setDefaultState("wave");
        },
        {"end", "pastTheEnd"});
    // At 60 frames per second this is two seconds, twice the clip, so an end event that repeated
    // on a finished clip would show up in the log.
    steps(120);
    EXPECT_EQ(log, (std::vector<std::string>{"end", "pastTheEnd"}));
    EXPECT_FALSE(animator->isPlaying());
    EXPECT_EQ(animator->currentStateName(), "wave");
    EXPECT_FLOAT_EQ(animator->normalizedTime(), 1.0f);
    EXPECT_EQ(body->transform().localPosition(), Vec3(1, 2, 3));

    // A finished state is no longer playing, so playing it again runs it once more.
    animator->play("wave");
    EXPECT_TRUE(animator->isPlaying());
    EXPECT_EQ(animator->currentTime(), 0.0f);
    // A quarter of the way to y = 2 gives 0.5, which shows that the pose follows the new run and
    // has left the held last key.
    steps(1, 0.25f);
    EXPECT_NEAR(body->transform().localPosition().y, 0.5f, 1e-5f);
    steps(10, 0.25f);
    EXPECT_EQ(countOf("end"), 2);
}

// An event nobody handles must neither print anything nor stop the later event at 0.4.
TEST_F(Playback, EventWithoutHandlerIsIgnoredSilently) {
    load(
        [](Animator& a) {
            AnimationClip clip("c", 1.0f, false);
            clip.addEvent(0.2f, "nobodyListens", "x").addEvent(0.4f, "known");
            a.addState("c", std::move(clip));
            a.setDefaultState("c");
        },
        {"known"});
    testing::internal::CaptureStderr();
    steps(60);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_EQ(log, std::vector<std::string>{"known"});
}

TEST_F(Playback, HandlerMayPlayStatesFromInsideAnEvent) {
    load(
        [](Animator& a) {
            AnimationClip dance("dance", 1.0f, false);
            dance.addEvent(0.5f, "done").addEvent(0.5f, "sameMoment").addEvent(0.55f, "late");
            a.addState("dance", std::move(dance));
            AnimationClip idle("idle", 2.0f, true);
            idle.addEvent(0.0f, "idleStart");
            a.addState("idle", std::move(idle));
            a.setDefaultState("dance");
        },
        {"done", "sameMoment", "late", "idleStart"});
    const Ref<Animator> self(animator);
    // Registered without an owner, this handler works beside the one from EventLog, which is why
    // "done" is both logged and acted on.
    animator->registerHandler("done", [self] { self->play("idle"); });
    // Playing the state that runs changes nothing, even from its own event.
    animator->registerHandler("idleStart", [self] { self->play("idle"); });

    steps(1, 0.3f);
    steps(1, 0.3f); // passes 0.5 and 0.55: the chain into idle drops the rest of the dance
    // The frame runs from 0.3 to 0.6 and passes all three events, but the first one changes the
    // state. Even "sameMoment", due at the same time as "done", is dropped.
    EXPECT_EQ(log, std::vector<std::string>{"done"});
    EXPECT_EQ(animator->currentStateName(), "idle");
    EXPECT_EQ(animator->currentTime(), 0.0f);

    // The event at time 0 of a state entered from a handler waits for the next frame. That frame
    // then advances idle by its full 0.3 seconds.
    steps(1, 0.3f);
    EXPECT_EQ(log, (std::vector<std::string>{"done", "idleStart"}));
    EXPECT_NEAR(animator->currentTime(), 0.3f, 1e-5f);
    steps(20);
    EXPECT_EQ(countOf("late"), 0);
    EXPECT_EQ(countOf("sameMoment"), 0);
}

// By the time the end event is sent, the state counts as finished, so play restarts it instead of
// doing nothing. Frame one sends "begin", frame two reaches 0.5 and restarts, and frame three
// sends "begin" again.
TEST_F(Playback, EndEventMayReplayItsOwnState) {
    load(
        [](Animator& a) {
            AnimationClip once("once", 0.5f, false);
            once.addEvent(0.0f, "begin").addEvent(0.5f, "again");
            a.addState("once", std::move(once));
            a.setDefaultState("once");
        },
        {"begin"});
    const Ref<Animator> self(animator);
    animator->registerHandler("again", [self] { self->play("once"); });
    steps(3, 0.25f); // ends at 0.5, restarts, then begins again in the third frame
    EXPECT_EQ(countOf("begin"), 2);
    EXPECT_TRUE(animator->isPlaying());
}

// A disabled animator leaves the system's count and its clock stands still. Enabling it resumes at
// 0.25 instead of starting over.
TEST_F(Playback, OnlyEnabledAnimatorsAdvance) {
    load([](Animator& a) {
        a.addState("idle", AnimationClip("idle", 2.0f, true));
        a.setDefaultState("idle");
    });
    AnimationSystem& system = AnimationSystem::of(engine);
    EXPECT_EQ(system.animatorCount(), 1u);
    steps(1, 0.25f);
    animator->setEnabled(false);
    EXPECT_EQ(system.animatorCount(), 0u);
    steps(4, 0.25f);
    EXPECT_NEAR(animator->currentTime(), 0.25f, 1e-5f);
    animator->setEnabled(true);
    steps(1, 0.25f);
    EXPECT_NEAR(animator->currentTime(), 0.5f, 1e-5f);
    // Speed scales the time step: 0.25 seconds at speed 2 add 0.5, which takes the clock from 0.5
    // to 1.0.
    animator->speed = 2.0f;
    steps(1, 0.25f);
    EXPECT_NEAR(animator->currentTime(), 1.0f, 1e-5f);
}

} // namespace
} // namespace animtest
