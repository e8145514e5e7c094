/*
 * Checks that the need table and the quest numbering agree with the fields, stamps and quest list
 * of the record. Expected orders are written out by hand and compared by index, so reordering an
 * enum, the table or the default quests without the others fails here. The clock is moved between
 * building a record and changing it, which makes a renewed stamp differ from an untouched one.
 */
#include "core/NeedTable.h"
#include "core/UserData.h"
#include "support/GameWorld.h"

#include "platform/clock/Clock.h"
#include "platform/clock/StampText.h"

#include <gtest/gtest.h>

#include <string>

using platform::DateTime;
using platform::StampText;
using platform::TimeSpan;

namespace {

const DateTime kBuilt = DateTime::fromCivil(2026, 12, 23, 9, 0, 0);
const DateTime kLater = kBuilt + TimeSpan::fromMinutes(30);

// The needs in the record's order, each with the field and the stamp it lives in.
struct NeedCase {
    Need need;
    const char* name;
    float UserData::*field;
    std::string UserData::*stamp;
};

// The position counts: row i is compared with kAllNeeds[i].
const NeedCase kNeedOrder[] = {
    {Need::Play, "play", &UserData::GameProgress, &UserData::lastGameTime},
    {Need::Satiety, "satiety", &UserData::EatingProgress, &UserData::lastEatTime},
    {Need::Cleanliness, "cleanliness", &UserData::WashProgress, &UserData::lastWashTime},
    {Need::Rest, "rest", &UserData::SleepProgress, &UserData::lastSleepTime},
    {Need::Fitness, "fitness", &UserData::ExerciseProgress, &UserData::lastExerciseTime},
};

// The position is the quest's numeric value, since the test casts the index to Quest.
const char* const kQuestOrder[] = {"Feed once",           "Exercise once",       "WC once",
                                   "Play mini game once", "Maximize satiety",    "Get enough sleep",
                                   "Maximize happiness",  "Maximize physically", "Maximize cleanliness"};

class NeedTableTest : public ::testing::Test {
protected:
    testsupport::GameWorld world{kBuilt};
};

TEST_F(NeedTableTest, EachNeedRaisesItsOwnFieldAndRenewsOnlyItsOwnStamp) {
    for (std::size_t i = 0; i < std::size(kNeedOrder); ++i) {
        const NeedCase& c = kNeedOrder[i];
        EXPECT_EQ(kAllNeeds[i], c.need) << c.name << " is need " << i;
        // The round before left the clock at kLater; without this the new record would be built
        // with the later time and a missing renewal would go unseen.
        world.clock().set(kBuilt);
        UserData record;
        record.*c.field = 0.5f;
        // Copied before the raise and then changed by hand in one field and one stamp, so the
        // whole-record comparison exposes a change to anything else.
        UserData expected = record;
        world.clock().set(kLater);

        record.raiseNeed(c.need, 0.25f);
        // 0.5, 0.25 and 0.75 are exact in binary, so the floats can be compared with ==.
        expected.*c.field = 0.75f;
        expected.*c.stamp = StampText::format(platform::Clock::localNow());
        EXPECT_EQ(record, expected) << c.name;
        EXPECT_EQ(record.need(c.need), 0.75f) << c.name;
    }
}

TEST_F(NeedTableTest, RaisingClampsToTheRangeAndStampsEvenWhenFull) {
    struct Case {
        float start, amount, result;
    };
    // The rows pass the top (1.1 becomes 1), pass the bottom (-0.1 becomes 0) and add nothing to a
    // full need, where the new stamp is the only effect.
    const Case cases[] = {{0.9f, 0.2f, 1.0f}, {0.2f, -0.3f, 0.0f}, {1.0f, 0.0f, 1.0f}};
    for (const Case& c : cases) {
        world.clock().set(kBuilt);
        UserData record;
        record.EatingProgress = c.start;
        world.clock().set(kLater);
        record.raiseNeed(Need::Satiety, c.amount);
        EXPECT_EQ(record.EatingProgress, c.result) << c.start << " + " << c.amount;
        EXPECT_EQ(record.lastEatTime, StampText::format(platform::Clock::localNow()))
            << c.start << " + " << c.amount;
    }
}

TEST_F(NeedTableTest, QuestsFollowTheRecordsListAndCompletingMarksOnlyThatOne) {
    // Both sizes are asserted first because the loops below index these lists up to kQuestCount.
    ASSERT_EQ(UserData::defaultQuests().size(), std::size(kQuestOrder));
    ASSERT_EQ(kQuestCount, std::size(kQuestOrder));
    for (std::size_t i = 0; i < kQuestCount; ++i) {
        const auto quest = static_cast<Quest>(i);
        EXPECT_EQ(UserData::defaultQuests()[indexOf(quest)].questName, kQuestOrder[i]);
        // A new record for each quest, so that marks of earlier rounds do not add up.
        UserData record;
        record.completeQuest(quest);
        for (std::size_t j = 0; j < kQuestCount; ++j)
            EXPECT_EQ(record.listDailyQuest[j].isCompleted, j == i)
                << kQuestOrder[i] << " marked quest " << j;
        // Completing a quest does not claim it; the reward stays open.
        EXPECT_FALSE(record.listDailyQuest[i].rewardReceived);
    }
    // The "Maximize" quest of each need, by name.
    const char* const maximize[] = {"Maximize happiness", "Maximize satiety", "Maximize cleanliness",
                                    "Get enough sleep", "Maximize physically"};
    // The names above follow kAllNeeds, not the quest list, so rest comes fourth with "Get enough
    // sleep".
    for (std::size_t i = 0; i < kAllNeeds.size(); ++i)
        EXPECT_EQ(UserData::defaultQuests()[indexOf(NeedTable::row(kAllNeeds[i]).maximizeQuest)].questName,
                  maximize[i]);
}

TEST_F(NeedTableTest, CompletingAQuestAShortListLacksChangesNothing) {
    UserData record;
    // Only indexes 0 to 2 remain, while "Maximize cleanliness" is at index 8, so the quest must be
    // skipped instead of written past the end of the list.
    record.listDailyQuest.resize(3);
    const UserData before = record;
    record.completeQuest(Quest::MaximizeCleanliness);
    EXPECT_EQ(record, before);
}

} // namespace
