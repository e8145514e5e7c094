/*
 * Checks how needs fall with the time since their stamps, when that renews stamps and clears
 * reward flags, and how play earns coins. Most tests write a record stamped at kStamp, then start
 * a controller with the clock moved by some span and read UserData::Instance. The record has to be
 * saved before the controller starts, because the decay is applied during the start. The record
 * and controller singletons outlive a test, so the fixture resets them after each one.
 */
#include "core/GameControllerScript.h"
#include "core/UserData.h"
#include "core/UserDataJson.h"
#include "support/GameWorld.h"
#include "support/RecordMark.h"
#include "support/SavedRecord.h"

#include "platform/clock/StampText.h"
#include "platform/core/Scene.h"

#include <gtest/gtest.h>

#include <fstream>

using platform::DateTime;
using platform::TimeSpan;
using platform::ZonedTime;

namespace {

// The offset is zero, so the local time given to the fixture's world and the zoned time written
// into the stamps are the same moment.
const ZonedTime kStamp{DateTime::fromCivil(2026, 12, 23, 8, 0, 0), TimeSpan()};

class GameControllerTest : public ::testing::Test {
protected:
    testsupport::GameWorld world{kStamp.local()};

    void TearDown() override {
        UserData::Instance.reset();
        GameControllerScript::Instance.reset();
    }

    // A saved record whose needs all stand at `level`, every stamp at kStamp.
    static void saveRecord(float level, const std::function<void(UserData&)>& tweak = nullptr) {
        // All stamps are equal, so every need sees the same elapsed time and differs from the
        // others only by its period.
        testsupport::saveRecord([&](UserData& d) {
            for (std::string* s :
                 {&d.lastGameTime, &d.lastEatTime, &d.lastWashTime, &d.lastSleepTime, &d.lastExerciseTime})
                *s = platform::StampText::format(kStamp);
            d.GameProgress = d.EatingProgress = d.WashProgress = d.SleepProgress = d.ExerciseProgress = level;
            // Every flag starts out true, so a false one after the start shows that the decay
            // cleared it.
            d.isGameRewardReceived = d.isEatingRewardReceived = d.isWashRewardReceived =
                d.isSleepRewardReceived = d.isExerciseRewardReceived = true;
            // Runs last so that a test can override the common values, such as a SleepProgress of
            // 0.2 among needs of 0.05.
            if (tweak) tweak(d);
        });
    }

    // Starts the game the way the program does: a scene holding the controller.
    void startController(TimeSpan elapsed) {
        // The clock moves before the scene loads, so the controller already finds the time elapsed
        // when it starts. A negative span puts the clock before the stamps.
        world.clock().set(kStamp + elapsed);
        platform::SceneManager::registerScene("Boot", [](platform::Scene& s) {
            s.createObject("GameController").addComponent<GameControllerScript>();
        });
        ASSERT_TRUE(world.engine().loadSceneNow("Boot"));
        ASSERT_TRUE(UserData::Instance);
    }
};

// No record is saved beforehand: the start itself must create one, stamped with the current time,
// and write it to disk.
TEST_F(GameControllerTest, FirstRunChangesNothing) {
    startController(TimeSpan());
    EXPECT_EQ(UserData::Instance->gameProgress(), 0.0f);
    EXPECT_EQ(UserData::Instance->lastGameTime, platform::StampText::format(kStamp));
    EXPECT_TRUE(std::filesystem::exists(UserData::filePath()));
}

struct DecayCase {
    double minutes;
    float play, satiety, cleanliness, rest, fitness;
};

class DecayTest : public GameControllerTest, public ::testing::WithParamInterface<DecayCase> {};

TEST_P(DecayTest, NeedsFallByRoundedPeriodsSinceTheirStamps) {
    const DecayCase c = GetParam();
    saveRecord(0.8f);
    startController(TimeSpan::fromMinutes(c.minutes));
    const UserData& d = *UserData::Instance;
    EXPECT_FLOAT_EQ(d.gameProgress(), c.play);
    EXPECT_FLOAT_EQ(d.eatingProgress(), c.satiety);
    EXPECT_FLOAT_EQ(d.washProgress(), c.cleanliness);
    EXPECT_FLOAT_EQ(d.sleepProgress(), c.rest);
    EXPECT_FLOAT_EQ(d.exerciseProgress(), c.fitness);
}

// Periods: play 15, satiety 20, cleanliness 5, rest 20, fitness 5 minutes.
INSTANTIATE_TEST_SUITE_P(Table, DecayTest,
                         ::testing::Values(DecayCase{15, 0.8f, 0.8f, 0.8f - 0.3f, 0.8f, 0.8f - 0.3f},
                                           DecayCase{22, 0.7f, 0.7f, 0.4f, 0.7f, 0.4f},
                                           DecayCase{23, 0.6f, 0.7f, 0.3f, 0.7f, 0.3f},
                                           DecayCase{12.5, 0.8f, 0.8f, 0.6f, 0.8f, 0.6f},
                                           DecayCase{17.5, 0.7f, 0.8f, 0.4f, 0.8f, 0.4f},
                                           DecayCase{600, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f}));

// A need that fell is stamped with the present moment, not with the end of its last whole period:
// cleanliness loses two periods of 5 minutes and the other 2 minutes are not carried over. A need
// that did not fall keeps its old stamp, so its waiting time goes on adding up across starts.
TEST_F(GameControllerTest, DecayRenewsOnlyTheStampsOfNeedsThatFell) {
    saveRecord(0.8f);
    startController(TimeSpan::fromMinutes(12));
    const UserData& d = *UserData::Instance;
    const std::string now = platform::StampText::format(kStamp + TimeSpan::fromMinutes(12));
    EXPECT_EQ(d.lastGameTime, platform::StampText::format(kStamp)) << "12 min is within the 15 min period";
    EXPECT_EQ(d.lastEatTime, platform::StampText::format(kStamp));
    EXPECT_EQ(d.lastWashTime, now);
    EXPECT_EQ(d.lastExerciseTime, now);
}

TEST_F(GameControllerTest, RewardFlagClearsOnlyWhenANeedFallsToOneHundredth) {
    // One period takes 0.1: the 0.05 needs stop at 0 and lose their flag, while rest goes from 0.2
    // to 0.1, still above 0.01, and keeps it.
    saveRecord(0.05f, [](UserData& d) { d.SleepProgress = 0.2f; });
    // 22 minutes: one period of play, satiety and rest.
    startController(TimeSpan::fromMinutes(22));
    const UserData& d = *UserData::Instance;
    EXPECT_EQ(d.gameProgress(), 0.0f);
    EXPECT_FALSE(d.isGameRewardReceived);
    EXPECT_FLOAT_EQ(d.sleepProgress(), 0.1f);
    EXPECT_TRUE(d.isSleepRewardReceived);
}

// Ten hours are 30 periods even for the slowest needs, a fall of 3.0 from a full 1.0, so each must
// stop at exactly 0.
TEST_F(GameControllerTest, TenHoursEmptiesEveryNeedAndClearsItsFlag) {
    saveRecord(1.0f);
    startController(TimeSpan::fromHours(10));
    const UserData& d = *UserData::Instance;
    EXPECT_EQ(d.exerciseProgress(), 0.0f);
    EXPECT_FALSE(d.isGameRewardReceived);
    EXPECT_FALSE(d.isEatingRewardReceived);
    EXPECT_FALSE(d.isWashRewardReceived);
    EXPECT_FALSE(d.isSleepRewardReceived);
    EXPECT_FALSE(d.isExerciseRewardReceived);
}

// Taken as it is, -180 minutes would be -36 periods of cleanliness and would raise the need. Both
// value and stamp must stay as saved.
TEST_F(GameControllerTest, ClockSetBackDecaysNothing) {
    saveRecord(0.8f);
    startController(TimeSpan::fromHours(-3));
    EXPECT_FLOAT_EQ(UserData::Instance->washProgress(), 0.8f);
    EXPECT_EQ(UserData::Instance->lastWashTime, platform::StampText::format(kStamp));
}

TEST_F(GameControllerTest, ChangeGameProgressRaisesPlayAndPaysCoins) {
    saveRecord(0.5f);
    startController(TimeSpan());
    GameControllerScript::Instance->changeGameProgress(7);
    EXPECT_EQ(UserData::Instance->gameProgress(), 1.0f);
    EXPECT_EQ(UserData::Instance->coin, 7);
    // Play is already full after the first call, but the coins are still paid: 7 + 3 = 10.
    GameControllerScript::Instance->changeGameProgress(3);
    EXPECT_EQ(UserData::Instance->gameProgress(), 1.0f);
    EXPECT_EQ(UserData::Instance->coin, 10);
    EXPECT_EQ(UserData::Instance->lastGameTime, platform::StampText::format(kStamp));
}

TEST_F(GameControllerTest, ASecondControllerStaysInertAndTheRecordIsNotReloaded) {
    startController(TimeSpan());
    UserData::UpdateUserData([] { UserData::Instance->coin = 5; });
    // Marks the record in use after the coin change, so that a second controller loading it again
    // from the file would show up as a replacement.
    const testsupport::RecordMark current;
    platform::SceneManager::registerScene("Menu", [](platform::Scene& s) {
        s.createObject("GameController").addComponent<GameControllerScript>();
    });
    platform::SceneManager::loadScene("Menu");
    world.engine().step();
    EXPECT_FALSE(current.replaced());
    ASSERT_TRUE(GameControllerScript::Instance);
    // The surviving controller lives in the persistent scene, which is why it outlasts the change
    // from Boot to Menu.
    EXPECT_EQ(GameControllerScript::Instance->gameObject().scene(),
              &platform::SceneManager::persistentScene());
}

} // namespace
