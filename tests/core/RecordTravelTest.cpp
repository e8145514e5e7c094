// A record saved in one locale or time zone and opened in another, or across a daylight-saving
// change, decays by the real time that passed, and the daily quests reset 24 real hours later.
#include "support/DayFirstLocale.h"
#include "support/HomeScene.h"
#include "support/ScopedTimeZone.h"

#include "core/GameControllerScript.h"
#include "platform/clock/StampText.h"

using platform::DateTime;
using platform::StampText;
using platform::TimeSpan;
using platform::TimeZone;
using platform::ZonedTime;
using testsupport::HomeScene;

namespace {

enum class Locale { MonthFirst, DayFirst };
enum class Form { Current, Older };

struct Travel {
    const char* name;
    const char* zoneBefore;
    Locale localeBefore;
    DateTime savedAt; // local time where the record was saved
    Form form;
    const char* zoneAfter;
    Locale localeAfter;
    TimeSpan passed; // real time until the game opens again
    float play, satiety, cleanliness, rest, fitness;
    bool questsReset;
};

void PrintTo(const Travel& travel, std::ostream* out) { *out << travel.name; }

std::locale localeOf(Locale locale) {
    return locale == Locale::DayFirst ? testsupport::dayFirstLocale() : std::locale::classic();
}

DateTime at(int year, int month, int day, int hour, int minute) {
    return DateTime::fromCivil(year, month, day, hour, minute, 0);
}

TimeSpan minutes(double m) { return TimeSpan::fromMinutes(m); }

constexpr const char* kUtc = "UTC0";
constexpr const char* kTokyo = "JST-9";
constexpr const char* kBakerIsland = "<-12>12";
constexpr const char* kKiribati = "<+14>-14";
constexpr const char* kBerlin = testsupport::kBerlinRules;

class RecordTravelTest : public ::testing::TestWithParam<Travel> {
protected:
    testsupport::GameWorld world;
    HomeScene home{world};

    void TearDown() override {
        UserData::Instance.reset();
        GameControllerScript::Instance.reset();
        StampText::useProcessLocale();
    }

    static std::vector<std::string*> stamps(UserData& d) {
        return {&d.lastPlayTime, &d.lastGameTime,  &d.lastEatTime,
                &d.lastWashTime, &d.lastSleepTime, &d.lastExerciseTime};
    }
};

TEST_P(RecordTravelTest, NeedsAndQuestsFollowTheRealTimeThatPassed) {
    const Travel& c = GetParam();
    auto zone = std::make_unique<testsupport::ScopedTimeZone>(c.zoneBefore);
    StampText::useLocale(localeOf(c.localeBefore));
    world.clock().setZone(TimeZone::system());
    world.clock().set(c.savedAt);
    const ZonedTime saved = platform::Clock::localNow();
    home.saveRecord([&](UserData& d) {
        for (std::string* stamp : stamps(d))
            *stamp =
                c.form == Form::Current ? StampText::format(saved) : StampText::formatLocaleForm(c.savedAt);
        d.GameProgress = d.EatingProgress = d.WashProgress = d.SleepProgress = d.ExerciseProgress = 1.0f;
        d.isGameRewardReceived = d.isEatingRewardReceived = d.isWashRewardReceived = d.isSleepRewardReceived =
            d.isExerciseRewardReceived = true;
        for (DailyQuestData& q : d.listDailyQuest)
            q.isCompleted = q.rewardReceived = true;
    });

    zone.reset();
    zone = std::make_unique<testsupport::ScopedTimeZone>(c.zoneAfter);
    StampText::useLocale(localeOf(c.localeAfter));
    world.clock().advance(c.passed);
    home.start();
    EXPECT_EQ(platform::Clock::localNow().utc(), saved.utc() + c.passed);

    UserData& d = *UserData::Instance;
    EXPECT_FLOAT_EQ(d.gameProgress(), c.play);
    EXPECT_FLOAT_EQ(d.eatingProgress(), c.satiety);
    EXPECT_FLOAT_EQ(d.washProgress(), c.cleanliness);
    EXPECT_FLOAT_EQ(d.sleepProgress(), c.rest);
    EXPECT_FLOAT_EQ(d.exerciseProgress(), c.fitness);
    const float levels[] = {c.play, c.satiety, c.cleanliness, c.rest, c.fitness};
    std::vector<std::string*> needStamps = stamps(d);
    needStamps.erase(needStamps.begin()); // lastPlayTime: the quests' day, checked below
    for (std::size_t i = 0; i < needStamps.size(); ++i) {
        SCOPED_TRACE(*needStamps[i]);
        EXPECT_TRUE(StampText::isCurrentForm(*needStamps[i]));
        // A need that fell is stamped now; one that did not still names the moment of the save.
        const ZonedTime expected = levels[i] < 1.0f ? platform::Clock::localNow() : saved;
        EXPECT_EQ(StampText::parse(*needStamps[i])->utc(), expected.utc());
    }

    home.click("DailyQuestButton");
    for (const DailyQuestData& q : UserData::Instance->listDailyQuest) {
        EXPECT_EQ(q.isCompleted, !c.questsReset) << q.questName;
        EXPECT_EQ(q.rewardReceived, !c.questsReset) << q.questName;
    }
}

// Periods: play 15, satiety 20, cleanliness 5, rest 20, fitness 5 minutes; 0.1 a rounded period.
INSTANTIATE_TEST_SUITE_P(
    Table, RecordTravelTest,
    ::testing::Values(
        // 10 June read as 6 October would charge nothing and hold the quests for four months.
        Travel{"MonthFirstLocaleToDayFirst", kUtc, Locale::MonthFirst, at(2026, 6, 10, 10, 0), Form::Current,
               kUtc, Locale::DayFirst, TimeSpan::fromHours(48), 0, 0, 0, 0, 0, true},
        // 6 October read as 10 June would empty every need and reset the quests an hour later.
        Travel{"DayFirstLocaleToMonthFirst", kUtc, Locale::DayFirst, at(2026, 10, 6, 10, 0), Form::Current,
               kUtc, Locale::MonthFirst, TimeSpan::fromHours(1), 0.6f, 0.7f, 0, 0.7f, 0, false},
        // Six minutes, not nine hours and six minutes.
        Travel{"EastUtcToTokyo", kUtc, Locale::MonthFirst, at(2026, 6, 10, 10, 0), Form::Current, kTokyo,
               Locale::MonthFirst, minutes(6), 1, 1, 0.9f, 1, 0.9f, false},
        // 26 hours further east after one real hour: no early reset.
        Travel{"EastAcrossTheDateLine", kBakerIsland, Locale::MonthFirst, at(2026, 6, 10, 10, 0),
               Form::Current, kKiribati, Locale::MonthFirst, minutes(60), 0.6f, 0.7f, 0, 0.7f, 0, false},
        Travel{"WestTokyoToUtc", kTokyo, Locale::MonthFirst, at(2026, 6, 10, 19, 0), Form::Current, kUtc,
               Locale::MonthFirst, minutes(6), 1, 1, 0.9f, 1, 0.9f, false},
        // 25 real hours that the wall clock shows as one hour back.
        Travel{"WestAcrossTheDateLine", kKiribati, Locale::MonthFirst, at(2026, 6, 10, 10, 0), Form::Current,
               kBakerIsland, Locale::MonthFirst, TimeSpan::fromHours(25), 0, 0, 0, 0, 0, true},
        // 01:50 winter time to 03:10 summer time is 20 minutes, not 80.
        Travel{"SpringForward", kBerlin, Locale::MonthFirst, at(2026, 3, 29, 1, 50), Form::Current, kBerlin,
               Locale::MonthFirst, minutes(20), 0.9f, 1, 0.6f, 1, 0.6f, false},
        // 02:10 summer time to 02:20 winter time is 70 minutes, not 10.
        Travel{"FallBack", kBerlin, Locale::MonthFirst, at(2026, 10, 25, 2, 10), Form::Current, kBerlin,
               Locale::MonthFirst, minutes(70), 0.5f, 0.6f, 0, 0.6f, 0, false},
        // Stamps an earlier version wrote in the locale's form still load and count.
        Travel{"OlderFormStamp", kUtc, Locale::MonthFirst, at(2026, 6, 10, 10, 0), Form::Older, kUtc,
               Locale::MonthFirst, TimeSpan::fromHours(48), 0, 0, 0, 0, 0, true},
        Travel{"OlderDayFirstFormStamp", kBerlin, Locale::DayFirst, at(2026, 6, 10, 10, 0), Form::Older,
               kBerlin, Locale::DayFirst, minutes(22), 0.9f, 0.9f, 0.6f, 0.9f, 0.6f, false},
        // A clock set back before the stamps: nothing decays, nothing resets.
        Travel{"ClockSetBack", kUtc, Locale::MonthFirst, at(2026, 6, 10, 10, 0), Form::Current, kUtc,
               Locale::MonthFirst, TimeSpan::fromHours(-3), 1, 1, 1, 1, 1, false}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
