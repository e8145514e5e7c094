/*
 * Tests the pet's own logic: how the saved record shapes its looks, when a filled need pays out,
 * how its eyes follow a finger, and how lifts and dances start and end. Most tests prepare the
 * record, load the scene and step once, because the first frame decides which rewards are due and
 * which pose the pet takes. Later steps then show whether a reward repeats or a clip has ended.
 * Changes to the live record are picked up by the next step or by a direct call to the pet's
 * method.
 */
#include "pet/PetFixture.h"

#include "platform/input/Input.h"
#include "platform/random/Random.h"

namespace pettest {
namespace {

using CharacterTest = PetFixture;

// --- dirt and weight ---------------------------------------------------------------------

TEST_F(CharacterTest, DirtSpotsAndFliesFollowCleanliness) {
    // The spots are five times the missing cleanliness, rounded: at 0.3 that is 0.7 * 5 = 3.5, so
    // 4 spots.
    struct Case {
        float wash;
        int spots;
        bool flies;
    };
    // Halves go to the even neighbour: 2.5 -> 2, 3.5 -> 4, 4.5 -> 4.
    const Case cases[] = {
        {1.0f, 0, false}, {0.5f, 2, true}, {0.3f, 4, true}, {0.1f, 4, true}, {0.0f, 5, true}};
    load();
    step();
    for (const Case& c : cases) {
        record().washProgress(c.wash);
        pet->checkWashProgress();
        // Spots light up from index 0, so a count of 2 shows Dirt0 and Dirt1. The rest must be
        // hidden again, as one pet runs through all the cases.
        for (int i = 0; i < 5; ++i)
            EXPECT_EQ(shown("Pet/Dirt" + std::to_string(i)), i < c.spots)
                << "wash " << c.wash << " spot " << i;
        EXPECT_EQ(shown("Pet/FlyParticle"), c.flies) << "wash " << c.wash;
    }
}

TEST_F(CharacterTest, WeightScalesHipBellyAndArms) {
    load();
    step();
    record().numOfFoodEaten = 50;
    pet->setArmSize();
    // The hip goes to 0.5 while its first three children go to 2, so along x the two cancel out:
    // 0.5 * 2 = 1.
    EXPECT_FLOAT_EQ(pet->Hip->localScale().x, 0.5f);
    for (const char* piece : {"Pet/Hip/Belly", "Pet/Hip/ThighL", "Pet/Hip/ThighR"})
        EXPECT_EQ(part(piece)->transform().localScale(), Vec3(2.0f)) << piece;
    EXPECT_EQ(part("Pet/Hip/Tail")->transform().localScale(), Vec3(1.0f)); // only the first three
    EXPECT_EQ(pet->RightArm->localScale(), Vec3(1.5f));
    EXPECT_EQ(pet->LeftArm->localScale(), Vec3(1.5f));

    // Back to no food gives scale 1 everywhere: sizes are worked out from the count and do not
    // build up over calls.
    record().numOfFoodEaten = 0;
    pet->setArmSize();
    for (Transform* t : {pet->Hip, pet->Hip->getChild(0), pet->Hip->getChild(2), pet->RightArm, pet->LeftArm})
        EXPECT_EQ(t->localScale(), Vec3(1.0f)) << t->gameObject().name;
}

// --- need rewards ------------------------------------------------------------------------

struct NeedCase {
    const char* name;
    // Pointers to members let one test body read and write the progress and the flag of whichever
    // need it is given.
    float UserData::*progress;
    bool UserData::*rewardFlag;
    int coins;
    // Index of the need's entry in listDailyQuest.
    int quest;
};

const NeedCase kNeeds[] = {
    {"play", &UserData::GameProgress, &UserData::isGameRewardReceived, 25, 6},
    {"satiety", &UserData::EatingProgress, &UserData::isEatingRewardReceived, 20, 4},
    {"cleanliness", &UserData::WashProgress, &UserData::isWashRewardReceived, 10, 8},
    {"rest", &UserData::SleepProgress, &UserData::isSleepRewardReceived, 10, 5},
    {"fitness", &UserData::ExerciseProgress, &UserData::isExerciseRewardReceived, 10, 7},
};

// The test framework finds this by argument lookup and prints the need's name in messages; without
// it the struct would appear as raw bytes.
void PrintTo(const NeedCase& c, std::ostream* os) { *os << c.name; }

class NeedRewardTest : public PetFixture, public ::testing::WithParamInterface<NeedCase> {};

TEST_P(NeedRewardTest, ExactlyFullPaysOnceWithItsQuest) {
    const NeedCase& need = GetParam();
    saveRecord([&](UserData& d) {
        d.coin = 100;
        // 0.99 already counts as full, while the 0.98 used in the next test does not, so the limit
        // lies between them.
        d.*need.progress = 0.99f;
    });
    load();
    step();
    // The save on disk holds the coins, the flag and the quest together.
    const auto saved = UserData::ReadUserData();
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->coin, 100 + need.coins);
    EXPECT_TRUE((*saved).*need.rewardFlag);
    // Checks all nine quests, so completing a wrong one fails as well as missing the right one.
    for (int q = 0; q < 9; ++q)
        EXPECT_EQ(saved->listDailyQuest[q].isCompleted, q == need.quest) << "quest " << q;
    EXPECT_TRUE(pet->Particle->isPlaying());

    // The need is still full in these frames, so a missing paid flag would add the coins again.
    step(5);
    EXPECT_EQ(record().coin, 100 + need.coins);
}

TEST_P(NeedRewardTest, JustBelowFullPaysNothing) {
    const NeedCase& need = GetParam();
    saveRecord([&](UserData& d) { d.*need.progress = 0.98f; });
    load();
    step(3);
    EXPECT_EQ(record().coin, 0);
    EXPECT_FALSE(record().*need.rewardFlag);
    EXPECT_FALSE(record().listDailyQuest[need.quest].isCompleted);
}

TEST_P(NeedRewardTest, FullAndPaidAtTheFirstFrameNeverPaysAgainUntilTheFlagIsCleared) {
    const NeedCase& need = GetParam();
    saveRecord([&](UserData& d) {
        d.*need.progress = 1.0f;
        // Full and already paid when the pet first looks at the record, so there is nothing to pay
        // at load.
        d.*need.rewardFlag = true;
    });
    load();
    step();
    EXPECT_EQ(record().coin, 0);
    record().*need.progress = 0.5f;
    // A frame has to pass at 0.5 so that the pet sees the drop; refilling the need afterwards
    // still pays nothing.
    step();
    record().*need.progress = 1.0f;
    step();
    EXPECT_EQ(record().coin, 0);
    EXPECT_FALSE(record().listDailyQuest[need.quest].isCompleted);

    // The daily reset clears the pet's init flags: a need still full pays again.
    pet->isGameProgressInit = pet->isEatingProgressInit = pet->isWashProgressInit = pet->isSleepProgressInit =
        pet->isExerciseProgressInit = false;
    step();
    EXPECT_EQ(record().coin, need.coins);
}

// The names become part of the test names, so they have to be unique and made of letters, digits
// or underscores.
INSTANTIATE_TEST_SUITE_P(Needs, NeedRewardTest, ::testing::ValuesIn(kNeeds),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CharacterTest, FullButUnpaidAtTheFirstFramePaysThenAndEveryNeedSavesInTurn) {
    // Three needs are full with their reward flags unset. All three pay within one frame: 25 + 20
    // + 10 = 55 coins.
    saveRecord([](UserData& d) { d.GameProgress = d.EatingProgress = d.SleepProgress = 1.0f; });
    load();
    step();
    EXPECT_EQ(record().coin, 25 + 20 + 10);
    EXPECT_TRUE(record().listDailyQuest[6].isCompleted);
    EXPECT_TRUE(record().listDailyQuest[4].isCompleted);
    EXPECT_TRUE(record().listDailyQuest[5].isCompleted);
    // Cleanliness was not full, so its quest stays open although its neighbours pay.
    EXPECT_FALSE(record().listDailyQuest[8].isCompleted);
}

// --- touch and eyes ------------------------------------------------------------------------

TEST_F(CharacterTest, AFingerHeldOnThePetIsFollowedByTheEyes) {
    load();
    step();
    EXPECT_TRUE(shown("Pet/SleepEye1"));
    EXPECT_FALSE(shown("Pet/Eye1"));

    Input::injectPress(Vec2(540, 960)); // the centre of the screen looks at the pet's middle
    step();
    EXPECT_TRUE(CharacterScript::isLooking);
    EXPECT_TRUE(pet->isCharacterBusy());
    EXPECT_TRUE(shown("Pet/Eye1"));
    EXPECT_FALSE(shown("Pet/SleepEye2"));
    // At 15 radians per second even a half turn takes about 0.21 s, or 13 frames, so after 30 the
    // eyes have settled on the target.
    step(30);
    const Vec3 target = pet->LookAtTarget->position();
    EXPECT_NEAR(target.x, 0.0f, 1e-3f);
    EXPECT_NEAR(target.y, 1.0f, 1e-3f);
    // The target follows the finger in x and y but keeps its depth of 3.
    EXPECT_FLOAT_EQ(target.z, 3.0f);
    for (Transform* eye : {pet->Eye1, pet->Eye2}) {
        const Vec3 wanted = glm::normalize(target - eye->position());
        // A dot product above 0.999 means the eye points within about 2.6 degrees of the target.
        EXPECT_GT(glm::dot(eye->forward(), wanted), 0.999f) << eye->gameObject().name;
    }

    Input::injectRelease();
    step();
    EXPECT_FALSE(CharacterScript::isLooking);
    EXPECT_FALSE(pet->isCharacterBusy());
    EXPECT_TRUE(shown("Pet/SleepEye1"));
    // Letting go puts the target back to its resting place and, below, turns the eyes back to
    // their resting angle, so the next touch starts from the same pose.
    EXPECT_EQ(pet->LookAtTarget->position(), Vec3(0, 0, 3));
    EXPECT_LT(angleBetween(pet->Eye1->localRotation(), eulerToQuat(Vec3(0, 180, 0))), 0.01f);
}

TEST_F(CharacterTest, EyesTurnAtMostFifteenRadiansPerSecond) {
    load();
    step();
    Input::injectPress(Vec2(540, 960));
    // The turn has to be under way already, so that the next frame is a full one at top speed.
    step(2);
    // The eyes face the camera and the target lies behind them: a turn of many frames.
    const Vec3 before = pet->Eye1->forward();
    step();
    // Clamped because rounding may lift the dot product above 1, where acos gives NaN. One frame
    // at the limit turns 15 / 60 = 0.25 radians.
    const float turned = std::acos(std::clamp(glm::dot(before, pet->Eye1->forward()), -1.0f, 1.0f));
    EXPECT_NEAR(turned, 15.0f / 60.0f, 1e-3f);
}

TEST_F(CharacterTest, APressBesideThePetStartsNoLookingAndOtherLayersDoNotCount) {
    load();
    step();
    Input::injectPress(Vec2(50, 50));
    step(3);
    EXPECT_FALSE(CharacterScript::isLooking);
    EXPECT_FALSE(shown("Pet/Eye1"));
    // A release that follows no looking must leave the flag and the target as they were.
    Input::injectRelease();
    step();
    EXPECT_FALSE(CharacterScript::isLooking);
    EXPECT_EQ(pet->LookAtTarget->position(), Vec3(0, 0, 3));
}

// --- frame step --------------------------------------------------------------------------

TEST_F(CharacterTest, IdleCentresThePetWhileSleepKeepsItWhereItIs) {
    saveRecord([](UserData& d) { d.isSleeping = true; });
    load();
    step();
    // Moved off centre by hand: a sleeping pet stays at x = 2, whereas an idle one would be put
    // back at the origin.
    pet->transform().setPosition(Vec3(2, 0, 0));
    step();
    EXPECT_EQ(pet->transform().position(), Vec3(2, 0, 0));
    // Two sleep clips exist and randomAnimation picks one, so the expected name follows the pet's
    // own draw.
    EXPECT_EQ(animator->currentStateName(),
              pet->randomAnimation == 1 ? "6_Sleep_Animation_2" : "5_Sleep_Animation_1");
    EXPECT_EQ(materialOf("Pet/SleepEye1"), closedEye.get());
    EXPECT_TRUE(pet->isCharacterBusy());

    Input::injectPress(Vec2(540, 960));
    step();
    EXPECT_FALSE(CharacterScript::isLooking); // a sleeping pet does not look up

    record().isSleeping = false;
    // The first frame awake returns the pet to idle, which centres it.
    step();
    EXPECT_EQ(pet->transform().position(), Vec3(0.0f));
}

// --- moves -------------------------------------------------------------------------------

TEST_F(CharacterTest, TheLiftShowsItsPropsWithoutMusicAndEndsWithItsClip) {
    load();
    step();
    pet->moveMiddle();
    EXPECT_TRUE(CharacterAnimatorScript::isMoving);
    EXPECT_TRUE(shown("Pet/Lift"));
    EXPECT_TRUE(shown("Pet/Lift1"));
    EXPECT_FALSE(soundPlaying("Dance"));
    const std::string lift = CharacterScript::currentDanceAnimation();
    // The clip is drawn at random, so either name is right; the name kept here is compared with
    // the animator's state below.
    EXPECT_TRUE(lift == "Lift_Animation" || lift == "Lift_Animation_0") << lift;
    const auto events = AnalyticsClient::takeRecentEvents();
    EXPECT_NE(std::find(events.begin(), events.end(), "Dance2_Count"), events.end());

    step();
    EXPECT_EQ(animator->currentStateName(), lift);
    // Nothing in the test stops the lift. The clip's end has to clear the flag, hide the props and
    // return to idle within these frames.
    step(40);
    EXPECT_FALSE(CharacterAnimatorScript::isMoving);
    EXPECT_FALSE(shown("Pet/Lift"));
    EXPECT_EQ(animator->currentStateName(), "1_ldle_Animation");
}

TEST_F(CharacterTest, DancesHideThePropsAndPlayTheMusicUntilTheirEnd) {
    struct Case {
        std::function<void(CharacterScript&)> start;
        const char* state;
        const char* event;
    };
    const Case cases[] = {
        {[](CharacterScript& p) { p.Dance("Dance_Animation"); }, "Dance_Animation", "Dance1_Count"},
        {[](CharacterScript& p) { p.moveLeft(); }, "10_Dance_Animation", "Dance1_Count"},
        {[](CharacterScript& p) { p.moveRight(); }, "11_Dance_Animation_1", "Dance3_Count"},
    };
    load();
    step();
    for (const Case& c : cases) {
        // The props are switched on first, so that the check below proves the dance hides them.
        pet->setLiftStatus(true);
        c.start(*pet);
        EXPECT_EQ(CharacterScript::currentDanceAnimation(), c.state);
        EXPECT_FALSE(shown("Pet/Lift1")) << c.state;
        EXPECT_TRUE(soundPlaying("Dance")) << c.state;
        const auto events = AnalyticsClient::takeRecentEvents();
        EXPECT_NE(std::find(events.begin(), events.end(), c.event), events.end()) << c.state;
        // Runs past the end of the clip, which stops the music and clears the moving flag before
        // the next case starts.
        step(40);
        EXPECT_FALSE(CharacterAnimatorScript::isMoving) << c.state;
        EXPECT_FALSE(soundPlaying("Dance")) << c.state;
    }
}

TEST_F(CharacterTest, WithoutAnInterstitialTheStartStepsRunTwiceAndTheSecondDrawWins) {
    load();
    step();
    // A seed whose two draws differ shows which run set the lift.
    std::uint32_t seed = 1;
    int second = 0;
    // Looks for a seed whose first two draws differ; with equal draws, one run and two would give
    // the same lift.
    for (;; ++seed) {
        Random::seed(seed);
        const int first = Random::range(0, 2);
        second = Random::range(0, 2);
        if (first != second) break;
    }
    // The search used up draws, so the seed is set again and moveMiddle sees the same two values
    // from the start.
    Random::seed(seed);
    pet->moveMiddle();
    // If the second draw is 0 the first was not, so a single run would have given the other name.
    EXPECT_EQ(CharacterScript::currentDanceAnimation(), second == 0 ? "Lift_Animation" : "Lift_Animation_0");
}

} // namespace
} // namespace pettest
