/*
 * Checks how moments are written as text stamps and read back, in the ISO form with an offset and
 * in the older forms that follow a locale. A stamp with an offset carries its own instant, so
 * neither locale nor zone may change what it means. An older stamp has no offset: its field order
 * is tried with the current locale first and then with fallbacks, and its offset comes from the
 * current clock's zone. Both the stamp locale and the clock are shared by the process, so tests
 * set them before formatting or parsing and the fixture resets them.
 */
#include "platform/clock/StampText.h"
#include "platform/clock/FixedClock.h"
#include "support/DayFirstLocale.h"
#include "support/ScopedTimeZone.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <optional>
#include <string>

using platform::Clock;
using platform::DateTime;
using platform::FixedClock;
using platform::StampText;
using platform::TimeSpan;
using platform::TimeZone;
using platform::ZonedTime;

namespace {

class StampTextTest : public testing::Test {
protected:
    // Starts from the classic C locale, so results don't depend on the environment of the machine
    // that runs the tests.
    void SetUp() override { StampText::useLocale(std::locale::classic()); }
    void TearDown() override {
        StampText::useProcessLocale();
        Clock::useSystemClock();
    }

    // Switches the older stamp form to a named locale; false when it is not installed.
    static bool useNamedLocale(const char* name) {
        // The `std::locale` constructor throws for an unknown name before `useLocale` is called,
        // so after a false result the earlier locale is still in force. After true, the new locale
        // stays until the next switch.
        try {
            StampText::useLocale(std::locale(name));
            return true;
        } catch (const std::exception&) {
            return false;
        }
    }
};

DateTime at(int year, int month, int day, int hour, int minute, int second, int micro = 0) {
    return DateTime::fromCivil(year, month, day, hour, minute, second, micro);
}

// Drops the microseconds, because the stamp forms compared through it keep whole seconds. A moment
// at 41.987654 seconds is expected back as 41, cut and not rounded.
DateTime wholeSecond(DateTime t) {
    return at(t.year(), t.month(), t.day(), t.hour(), t.minute(), t.second());
}

// Takes fractions for zones off the full hour: -3.5 gives the offset written as -03:30.
TimeSpan hours(double h) { return TimeSpan::fromHours(h); }

// Moments that exercise both halves of the day, midnight, noon, a leap day and the end of a year.
const DateTime kMoments[] = {
    at(2026, 12, 23, 5, 27, 41, 987654), at(2026, 12, 23, 17, 27, 41, 1),      at(2024, 2, 29, 0, 0, 0, 0),
    at(2024, 2, 29, 12, 0, 0, 500000),   at(2026, 12, 31, 23, 59, 59, 999999), at(1999, 1, 2, 3, 4, 5),
};

// Older stamps that name no offset: each form earlier versions or other locales wrote.
void expectLocaleFormRoundTrip() {
    // Works with whichever locale was set last, so callers choose it first. A failed `ASSERT_TRUE`
    // leaves this helper but not the test that called it.
    for (const DateTime& moment : kMoments) {
        const std::string text = StampText::formatLocaleForm(moment);
        SCOPED_TRACE(text);
        const std::optional<ZonedTime> back = StampText::parse(text);
        ASSERT_TRUE(back);
        EXPECT_EQ(back->local(), wholeSecond(moment));
    }
}

} // namespace

TEST_F(StampTextTest, WritesIsoLocalTimeWithItsOffset) {
    struct Case {
        ZonedTime moment;
        const char* text;
    };
    // The odd rows cover the edges of the form: a fraction is cut, a year below 1000 is padded to
    // four digits, and an offset gets a seconds part when it needs one. 3208 seconds are 53
    // minutes 28 seconds, hence +00:53:28.
    const Case cases[] = {
        {{at(2026, 12, 30, 1, 15, 20, 987654), hours(1)}, "2026-12-30T01:15:20+01:00"},
        {{at(2026, 6, 10, 19, 5, 0), hours(9)}, "2026-06-10T19:05:00+09:00"},
        {{at(2026, 6, 10, 0, 0, 0), hours(-3.5)}, "2026-06-10T00:00:00-03:30"},
        {{at(2026, 6, 10, 23, 59, 59), hours(0)}, "2026-06-10T23:59:59+00:00"},
        {{at(999, 3, 4, 5, 6, 7), hours(-12)}, "0999-03-04T05:06:07-12:00"},
        {{at(1890, 1, 1, 0, 0, 0), TimeSpan::fromSeconds(3208)}, "1890-01-01T00:00:00+00:53:28"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(StampText::format(c.moment), c.text);
        const std::optional<ZonedTime> back = StampText::parse(c.text);
        ASSERT_TRUE(back) << c.text;
        EXPECT_EQ(back->local(), wholeSecond(c.moment.local())) << c.text;
        EXPECT_EQ(back->utcOffset(), c.moment.utcOffset()) << c.text;
        EXPECT_TRUE(StampText::isCurrentForm(c.text)) << c.text;
    }
}

TEST_F(StampTextTest, AStampReadsTheSameInEveryLocaleAndZone) {
    const ZonedTime moment{at(2026, 6, 10, 10, 0, 0), hours(2)};
    const std::string text = StampText::format(moment);
    // The stamp is 08:00 UTC on 10 June and the clock stands at 08:00 UTC on 12 June, so the
    // difference is 48 hours. `setZone` changes the clock's reading but not its instant, which
    // keeps that true for each zone in the loop.
    FixedClock& clock = FixedClock::install(at(2026, 6, 12, 8, 0, 0));
    for (const TimeSpan zone : {hours(0), hours(9), hours(-12), hours(14)}) {
        clock.setZone(TimeZone::fixed(zone));
        for (const std::locale& locale : {std::locale::classic(), testsupport::dayFirstLocale()}) {
            StampText::useLocale(locale);
            const std::optional<ZonedTime> back = StampText::parse(text);
            ASSERT_TRUE(back);
            EXPECT_EQ(back->local(), moment.local());
            EXPECT_EQ(back->utcOffset(), hours(2));
            EXPECT_EQ(Clock::localNow() - *back, hours(48));
        }
    }
}

TEST_F(StampTextTest, ReadsOtherSpellingsOfTheOffset) {
    // Every row names this one instant at second precision. For example, 23:27:41 at -05:00 on the
    // 22nd is 04:27:41 UTC on the 23rd.
    const DateTime utc = at(2026, 12, 23, 4, 27, 41);
    struct Case {
        const char* text;
        DateTime local;
        TimeSpan offset;
    };
    const Case cases[] = {
        {"2026-12-23T04:27:41Z", at(2026, 12, 23, 4, 27, 41), hours(0)},
        {"2026-12-23T04:27:41z", at(2026, 12, 23, 4, 27, 41), hours(0)},
        {"2026-12-23T05:27:41+0100", at(2026, 12, 23, 5, 27, 41), hours(1)},
        {"2026-12-23 05:27:41+01:00", at(2026, 12, 23, 5, 27, 41), hours(1)},
        {"2026-12-23T05:27:41.250+01:00", at(2026, 12, 23, 5, 27, 41, 250000), hours(1)},
        {"2026-12-22T23:27:41-05:00", at(2026, 12, 22, 23, 27, 41), hours(-5)},
        {"  2026-12-23T05:27:41+01:00\n", at(2026, 12, 23, 5, 27, 41), hours(1)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const std::optional<ZonedTime> back = StampText::parse(c.text);
        ASSERT_TRUE(back);
        EXPECT_EQ(back->local(), c.local);
        EXPECT_EQ(back->utcOffset(), c.offset);
        // Cutting to the second lets the row with .250 share the expected value, while its
        // fraction is checked through `local()` above.
        EXPECT_EQ(wholeSecond(back->utc()), utc);
    }
}

TEST_F(StampTextTest, CLocaleOlderFormIsNumericDateAndTime) {
    EXPECT_EQ(StampText::formatLocaleForm(at(2026, 12, 23, 5, 27, 41, 987654)), "12/23/2026 05:27:41");
    EXPECT_EQ(StampText::formatLocaleForm(at(2026, 1, 2, 17, 5, 9)), "01/02/2026 17:05:09");
    EXPECT_EQ(StampText::formatLocaleForm(at(999, 3, 4, 0, 0, 0)), "03/04/0999 00:00:00");
    expectLocaleFormRoundTrip();
}

TEST_F(StampTextTest, DayFirstOlderFormReadsDayFirst) {
    StampText::useLocale(testsupport::dayFirstLocale());
    EXPECT_EQ(StampText::formatLocaleForm(at(2026, 6, 10, 17, 27, 41)), "10/06/2026 17:27:41");
    // Both numbers could be a month, so the order decides: day first gives 6 October, month first
    // would give 10 June.
    EXPECT_EQ(StampText::parse("06/10/2026 10:00:00")->local(), at(2026, 10, 6, 10, 0, 0))
        << "the current locale's form is tried first";
    // Day first would need month 26, so that form fails and a month-first fallback reads 26
    // October.
    EXPECT_EQ(StampText::parse("10/26/2026 10:00:00")->local(), at(2026, 10, 26, 10, 0, 0))
        << "then the fallbacks";
    expectLocaleFormRoundTrip();
}

TEST_F(StampTextTest, UsLocaleOlderFormIsTwelveHour) {
    // Named locales depend on what the system has installed, so a missing one skips the test
    // instead of failing it.
    if (!useNamedLocale("en_US.UTF-8")) GTEST_SKIP() << "en_US.UTF-8 is not installed";
    EXPECT_EQ(StampText::formatLocaleForm(at(2026, 12, 23, 5, 27, 41)), "12/23/2026 05:27:41 AM");
    EXPECT_EQ(StampText::formatLocaleForm(at(2026, 12, 23, 17, 27, 41)), "12/23/2026 05:27:41 PM");
    // Midnight and noon are the edges of the twelve-hour form: hour 0 is written as 12 AM and hour
    // 12 as 12 PM.
    EXPECT_EQ(StampText::formatLocaleForm(at(2026, 12, 23, 0, 0, 0)), "12/23/2026 12:00:00 AM");
    EXPECT_EQ(StampText::formatLocaleForm(at(2026, 12, 23, 12, 0, 0)), "12/23/2026 12:00:00 PM");
    expectLocaleFormRoundTrip();
}

TEST_F(StampTextTest, GermanLocaleOlderFormIsDayFirstWithDots) {
    if (!useNamedLocale("de_DE.UTF-8")) GTEST_SKIP() << "de_DE.UTF-8 is not installed";
    EXPECT_EQ(StampText::formatLocaleForm(at(2026, 12, 23, 17, 27, 41)), "23.12.2026 17:27:41");
    expectLocaleFormRoundTrip();
}

TEST_F(StampTextTest, OlderFormsReadAsLocalTimeOfTheClocksZone) {
    // These texts name no offset, so the +09:00 expected below can come from nowhere but this
    // clock's zone.
    FixedClock::install(at(2026, 12, 24, 0, 0, 0), TimeZone::fixed(hours(9)));
    struct Case {
        const char* text;
        DateTime expected;
    };
    // The rows mix separators, field orders, one-digit fields and extra blanks. Fractions may
    // follow a point or a comma, and digits past the sixth are cut: .123456789 gives 123456
    // microseconds. With a day-half marker, 12 AM is hour 0, 12:30 pm stays at hour 12 and 05 PM
    // becomes 17.
    const Case cases[] = {
        {"2026-12-23T05:27:41", at(2026, 12, 23, 5, 27, 41)},
        {"2026-12-23 05:27:41.5", at(2026, 12, 23, 5, 27, 41, 500000)},
        {"2026-12-23t05:27:41,123456789", at(2026, 12, 23, 5, 27, 41, 123456)},
        {"12/23/2026 05:27:41 PM", at(2026, 12, 23, 17, 27, 41)},
        {"12/23/2026 12:00:00 AM", at(2026, 12, 23, 0, 0, 0)},
        {"12/23/2026 12:30:00 pm", at(2026, 12, 23, 12, 30, 0)},
        {"23.12.2026 05:27:41", at(2026, 12, 23, 5, 27, 41)},
        {"23.12.2026 05:27:41 PM", at(2026, 12, 23, 17, 27, 41)},
        {"23/12/2026 05:27:41", at(2026, 12, 23, 5, 27, 41)},
        {"2026/12/23 05:27:41", at(2026, 12, 23, 5, 27, 41)},
        {"1/2/2026 3:04:05", at(2026, 1, 2, 3, 4, 5)},
        {"  12/23/2026   05:27:41\n", at(2026, 12, 23, 5, 27, 41)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const std::optional<ZonedTime> parsed = StampText::parse(c.text);
        ASSERT_TRUE(parsed);
        EXPECT_EQ(parsed->local(), c.expected);
        EXPECT_EQ(parsed->utcOffset(), hours(9));
        // The ISO rows without an offset count as older forms too: they parse, but `isCurrentForm`
        // requires the offset.
        EXPECT_FALSE(StampText::isCurrentForm(c.text));
    }
}

TEST_F(StampTextTest, OlderFormReadDuringADaylightSavingChangeNamesARealInstant) {
    testsupport::ScopedTimeZone zone(testsupport::kBerlinRules);
    // The clock stands in November, in winter time, yet the July stamp below must get +02:00. The
    // offset therefore follows the date in the stamp, not the clock's present offset.
    FixedClock::install(at(2026, 11, 1, 12, 0, 0), TimeZone::system());
    // 02:30 happens twice on the autumn day (the first is summer time) and never on the spring day.
    EXPECT_EQ(StampText::parse("10/25/2026 02:30:00")->utc(), at(2026, 10, 25, 0, 30, 0));
    // The skipped 02:30 is read with the winter offset +01:00, giving 01:30 UTC, an instant that
    // Berlin clocks show as 03:30.
    EXPECT_EQ(StampText::parse("03/29/2026 02:30:00")->utc(), at(2026, 3, 29, 1, 30, 0));
    EXPECT_EQ(StampText::parse("07/01/2026 12:00:00")->utcOffset(), hours(2));
    EXPECT_EQ(StampText::parse("12/01/2026 12:00:00")->utcOffset(), hours(1));
}

TEST_F(StampTextTest, StampsOfAnotherLocaleReadBack) {
    // Written by a twelve-hour locale, read by a day-first one and the other way round.
    if (!useNamedLocale("en_US.UTF-8") || !useNamedLocale("de_DE.UTF-8"))
        GTEST_SKIP() << "en_US.UTF-8 or de_DE.UTF-8 is not installed";
    FixedClock::install(at(2026, 6, 1, 0, 0, 0));
    // Day 6 and month 5 would both pass as a month, so a reader that swapped them would return 5
    // June without any error. The afternoon hour also checks that the PM marker survives the
    // change of locale.
    const DateTime moment = at(2026, 5, 6, 17, 27, 41);
    // The checks above already switched locales and left the German one in force, so each step
    // below names the locale it needs.
    ASSERT_TRUE(useNamedLocale("en_US.UTF-8"));
    const std::string us = StampText::formatLocaleForm(moment);
    ASSERT_TRUE(useNamedLocale("de_DE.UTF-8"));
    const std::string german = StampText::formatLocaleForm(moment);
    EXPECT_EQ(StampText::parse(us)->local(), moment);
    ASSERT_TRUE(useNamedLocale("en_US.UTF-8"));
    EXPECT_EQ(StampText::parse(german)->local(), moment);
}

TEST_F(StampTextTest, RejectsTextThatNamesNoMoment) {
    // Groups of near misses: dates that don't exist, hours or minutes out of range, missing
    // seconds or time, and text left over at the end. With AM or PM the hour must lie in 1 to 12,
    // so 13 PM and 00 AM fail. An offset needs two-digit hours and minutes, stays below 24 hours
    // with minutes below 60, and is refused after a slash date.
    const char* garbage[] = {
        "",
        "garbage",
        "13/32/2026 05:27:41",
        "02/30/2026 10:00:00",
        "2026-12-23T25:00:00",
        "2026-12-23T05:60:00",
        "2026-12-23T05:27:41 trailing",
        "12/23/2026 13:00:00 PM",
        "12/23/2026 00:30:00 AM",
        "2026-12-23",
        "2026-12-23T05:27",
        "12/23/2026 05:27:41 XM",
        "2026-12-23T05:27:41+",
        "2026-12-23T05:27:41+01",
        "2026-12-23T05:27:41+01:",
        "2026-12-23T05:27:41+1:00",
        "2026-12-23T05:27:41+24:00",
        "2026-12-23T05:27:41+01:60",
        "2026-12-23T05:27:41+01:00:00:00",
        "2026-12-23T05:27:41ZZ",
        "12/23/2026 05:27:41+01:00",
        "2026-02-30T05:27:41+01:00",
    };
    for (const char* text : garbage) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(StampText::parse(text));
        EXPECT_FALSE(StampText::isCurrentForm(text));
    }
}

TEST_F(StampTextTest, UnreadableStampReadsAsNow) {
    const DateTime now = at(2026, 12, 23, 5, 27, 41, 250000);
    FixedClock::install(now, TimeZone::fixed(hours(-4)));
    // The fallback is the clock's own reading, with its quarter second and its offset of -4 hours,
    // not a value cut to whole seconds.
    EXPECT_EQ(StampText::parseOrNow("not a time").local(), now);
    EXPECT_EQ(StampText::parseOrNow("").utcOffset(), hours(-4));
    // A readable older stamp doesn't trigger the fallback, even when it lies years before the
    // clock.
    EXPECT_EQ(StampText::parseOrNow("01/02/2020 03:04:05").local(), at(2020, 1, 2, 3, 4, 5));
}

TEST_F(StampTextTest, IsoTextKeepsMilliseconds) {
    const ZonedTime moment{at(2026, 12, 23, 5, 27, 41, 987654), hours(1)};
    // 987654 microseconds are cut to 987 milliseconds, and the text carries no offset. Reading it
    // back therefore compares just the local time, where .987 returns as 987000 microseconds.
    EXPECT_EQ(StampText::formatIso(moment), "2026-12-23T05:27:41.987");
    EXPECT_EQ(StampText::parse(StampText::formatIso(moment))->local(), at(2026, 12, 23, 5, 27, 41, 987000));
}

TEST_F(StampTextTest, MissingLocaleInEnvironmentFallsBackToC) {
    // Copies the value into a string, because a later `setenv` may invalidate the pointer that
    // `getenv` returned.
    std::optional<std::string> previous;
    if (const char* old = std::getenv("LC_ALL")) previous = old;
    // `LC_ALL` outranks the other locale variables, so this one setting decides the process
    // locale.
    setenv("LC_ALL", "xx_NOWHERE.UTF-8", 1);
    EXPECT_NO_THROW(StampText::useProcessLocale());
    EXPECT_EQ(StampText::formatLocaleForm(at(2026, 12, 23, 5, 27, 41)), "12/23/2026 05:27:41");
    // An unset variable is removed again rather than left empty. The environment has to be
    // restored before the test ends, since `TearDown` calls `useProcessLocale` once more.
    if (previous)
        setenv("LC_ALL", previous->c_str(), 1);
    else
        unsetenv("LC_ALL");
}
