/*
 * Checks what the pet's animation clips trigger through their events: the moving flag, the end of
 * toilet and meal, effect sounds and bursts of body parts. Some tests send an event to the
 * animator directly; others set a state flag and step until the clip's own event arrives. The
 * flags are static and the record is shared within a test, so looped cases set their start values
 * again on each pass.
 */
#include "pet/PetFixture.h"

#include "platform/clock/TimeSpan.h"

namespace pettest {
namespace {

using AnimationEventsTest = PetFixture;

// One event argument, the flag before and after it, and whether the pet goes back to idle.
struct MovingCase {
    const char* text;
    bool before;
    bool after;
    bool backToIdle;
};

TEST_F(AnimationEventsTest, SetIsMovingReadsTheFlagAndOnlyTheExactFalseReturnsToIdle) {
    // "False" clears the flag but leaves the lift running, while "false" does both. Case and
    // spaces are ignored for the flag, not for the return to idle.
    const MovingCase cases[] = {
        {"true", false, true, false},   {"False", true, false, false}, {"false", true, false, true},
        {" TRUE ", false, true, false}, {"maybe", true, true, false}, // not a flag: nothing changes
    };
    load();
    step();
    for (const MovingCase& c : cases) {
        SCOPED_TRACE(c.text);
        // Each case starts in the lift clip with its props shown and the sleep eyes hidden, so a
        // return to idle changes all three.
        animator->play("Lift_Animation");
        pet->setLiftStatus(true);
        pet->displaySleepEyes(false);
        CharacterAnimatorScript::isMoving = c.before;
        animator->sendEvent("setIsMoving", c.text);
        EXPECT_EQ(CharacterAnimatorScript::isMoving, c.after);
        EXPECT_EQ(shown("Pet/Lift"), !c.backToIdle);
        EXPECT_EQ(shown("Pet/SleepEye1"), c.backToIdle);
        EXPECT_EQ(animator->currentStateName(), c.backToIdle ? "1_ldle_Animation" : "Lift_Animation");
    }
}

TEST_F(AnimationEventsTest, FinishToiletAddsAHalfToCleanlinessAndStampsIt) {
    struct Case {
        float before;
        float after;
    };
    // 0.7 + 0.5 would be 1.2 and is capped at 1; 0.2 + 0.5 = 0.7 stays below the cap.
    const Case cases[] = {{0.7f, 1.0f}, {0.2f, 0.7f}};
    load();
    step();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.before);
        record().washProgress(c.before);
        // Moves the clock on, so each case expects a new stamp and one left from the previous case
        // would fail.
        world.clock().advance(TimeSpan::fromMinutes(3));
        // The result is dropped: this empties the list, so the ad request found later belongs to
        // this visit.
        AnalyticsClient::takeRecentEvents();
        CharacterScript::isToilet = true;
        pet->displaySleepEyes(true);
        step();
        EXPECT_EQ(pet->transform().position(), Vec3(-4.0f, 0.3f, 1.25f));
        EXPECT_EQ(animator->currentStateName(), "9_Wc_Animation");
        step(40);
        EXPECT_FALSE(CharacterScript::isToilet);
        // Read back from the save, which shows that the new value was stored and not just changed
        // in memory.
        EXPECT_FLOAT_EQ(UserData::ReadUserData()->WashProgress, c.after);
        EXPECT_EQ(record().lastWashTime, StampText::format(world.clock().now()));
        EXPECT_TRUE(shown("Pet/Eye1")); // the tracking eyes are back
        const auto events = AnalyticsClient::takeRecentEvents();
        EXPECT_NE(std::find(events.begin(), events.end(), "Inter_ads_Request"), events.end());
        EXPECT_EQ(pet->transform().position(), Vec3(0.0f)); // idle again
    }
}

TEST_F(AnimationEventsTest, TheEndOfEatingClearsTheFlagAndOffersAnInterstitial) {
    load();
    step();
    AnalyticsClient::takeRecentEvents();
    CharacterScript::isEating = true;
    animator->play("4_Eat_Animation");
    // Ten frames are still inside the clip, and thirty more go past its end, where the flag is
    // cleared.
    step(10);
    EXPECT_TRUE(CharacterScript::isEating);
    step(30);
    EXPECT_FALSE(CharacterScript::isEating);
    const auto events = AnalyticsClient::takeRecentEvents();
    EXPECT_NE(std::find(events.begin(), events.end(), "Inter_ads_Request"), events.end());
}

TEST_F(AnimationEventsTest, EffectSoundsPlayFromTheirEvents) {
    load();
    step();
    const std::pair<const char*, const char*> cases[] = {{"playSoundWhenTransforming", "boneCrack"},
                                                         {"playSoundWhenWC", "fart"},
                                                         {"playSoundWhenHitByLift", "ough"}};
    for (const auto& [handler, sound] : cases) {
        // Checked first, so the sound can only come from the event sent next.
        EXPECT_FALSE(soundPlaying(sound)) << sound;
        animator->sendEvent(handler);
        EXPECT_TRUE(soundPlaying(sound)) << sound;
    }
}

TEST_F(AnimationEventsTest, ABurstSpawnsMovingPiecesAtOnePointThatGoAfterTheirTime) {
    load();
    step();
    BreakBodyPartsScript::Instance->explodeBodyParts(Vec3(1, 2, 3), 0);
    // A count of 0 adds nothing. The two children are the source pieces, which is why the loops
    // below start at 2.
    EXPECT_EQ(burst->childCount(), 2u);

    BreakBodyPartsScript::Instance->explodeBodyParts(Vec3(1, 2, 3), 20);
    ASSERT_EQ(burst->childCount(), 22u);
    for (std::size_t i = 2; i < 22; ++i) {
        EXPECT_TRUE(burst->child(i)->activeSelf());
        EXPECT_EQ(burst->child(i)->transform().position(), Vec3(1, 2, 3));
    }
    step();
    // One fixed step of a force of at most 10 per axis on a body of mass 1.
    float fastest = 0.0f;
    for (std::size_t i = 2; i < 22; ++i) {
        const Vec3 v = burst->child(i)->getComponent<Rigidbody>()->velocity();
        EXPECT_LE(std::abs(v.x), 10.0f / 60.0f + 1e-4f);
        EXPECT_LE(std::abs(v.z), 10.0f / 60.0f + 1e-4f);
        fastest = std::max(fastest, std::abs(v.x));
    }
    // A single piece may draw a force near 0, so only the fastest of the twenty has to move.
    EXPECT_GT(fastest, 0.0f);

    // 31 frames after the burst are about 0.5 s, so all pieces remain; the next 35 make 66 frames,
    // 1.1 s.
    step(30);
    EXPECT_EQ(burst->childCount(), 22u);
    step(35); // waitTime 1 s
    EXPECT_EQ(burst->childCount(), 2u);
}

TEST_F(AnimationEventsTest, APieceWithNoWaitGoesRightAfterItsFirstFrame) {
    load();
    step();
    // New pieces take their wait time from the two source pieces, so it has to be changed there
    // before the burst.
    for (std::size_t i = 0; i < 2; ++i)
        burst->child(i)->getComponent<SelfDestroyBodyParts>()->waitTime = 0.0f;
    BreakBodyPartsScript::Instance->explodeBodyParts(Vec3(0.0f), 3);
    step(2);
    EXPECT_EQ(burst->childCount(), 2u);
}

TEST_F(AnimationEventsTest, DestroyingTheBurstSourceClearsItsInstance) {
    load();
    step();
    ASSERT_TRUE(BreakBodyPartsScript::Instance);
    destroy(*burst);
    // The destruction takes effect during the step, so the instance is tested after it.
    step();
    EXPECT_FALSE(BreakBodyPartsScript::Instance);
}

} // namespace
} // namespace pettest
