/*
 * Exercises date stamps as text: written in the layout of a chosen locale to the whole second,
 * read back from that layout or several others, and written in an ISO form that keeps
 * milliseconds. The locale in use is shared static state, so the fixture starts each test from the
 * classic one and afterwards restores the process locale and the system clock. Tests for named
 * locales are skipped on machines that lack them. Round trips format sample moments and parse the
 * text under the same locale.
 */
#include "platform/clock/StampText.h"
#include "platform/clock/FixedClock.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <optional>
#include <string>

using platform::Clock;
using platform::DateTime;
using platform::FixedClock;
using platform::StampText;

namespace {

class StampTextTest : public testing::Test {
protected:
    void SetUp() override { StampText::useLocale(std::locale::classic()); }
    void TearDown() override {
        StampText::useProcessLocale();
        Clock::useSystemClock();
    }

    // Switches the stamp form to a named locale; false when it is not installed.
    static bool useNamedLocale(const char* name) {
        try {
            // std::locale throws for a name the system does not know. That happens before
            // useLocale is entered, so the locale in force stays as it was.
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

// Leaves the microseconds at their default of 0, which gives the part of a moment that a formatted
// stamp can carry.
DateTime wholeSecond(DateTime t) {
    return at(t.year(), t.month(), t.day(), t.hour(), t.minute(), t.second());
}

// Moments that exercise both halves of the day, midnight, noon, a leap day and the end of a year.
const DateTime kMoments[] = {
    at(2026, 12, 23, 5, 27, 41, 987654), at(2026, 12, 23, 17, 27, 41, 1),      at(2024, 2, 29, 0, 0, 0, 0),
    at(2024, 2, 29, 12, 0, 0, 500000),   at(2026, 12, 31, 23, 59, 59, 999999), at(1999, 1, 2, 3, 4, 5),
};

// Runs under whatever locale the caller has made active, so each locale test can reuse it.
void expectRoundTrip() {
    for (const DateTime& moment : kMoments) {
        const std::string text = StampText::format(moment);
        SCOPED_TRACE(text);
        const std::optional<DateTime> back = StampText::parse(text);
        // Stops this helper before an empty optional is dereferenced. It returns from the helper
        // only, so the calling test goes on.
        ASSERT_TRUE(back);
        // The fraction is cut off, not rounded: 23:59:59.999999 comes back as 23:59:59 and not as
        // midnight of the next year.
        EXPECT_EQ(*back, wholeSecond(moment));
        EXPECT_LT((moment - *back).totalSeconds(), 1.0);
    }
}

} // namespace

TEST_F(StampTextTest, CLocaleWritesNumericDateAndTime) {
    EXPECT_EQ(StampText::format(at(2026, 12, 23, 5, 27, 41, 987654)), "12/23/2026 05:27:41");
    EXPECT_EQ(StampText::format(at(2026, 1, 2, 17, 5, 9)), "01/02/2026 17:05:09");
    // The year is padded to four digits, so 999 is written as 0999.
    EXPECT_EQ(StampText::format(at(999, 3, 4, 0, 0, 0)), "03/04/0999 00:00:00");
    expectRoundTrip();
}

TEST_F(StampTextTest, UsLocaleWritesTwelveHourTime) {
    // GTEST_SKIP returns from the test, so the expectations below never run against the classic
    // locale that is still active.
    if (!useNamedLocale("en_US.UTF-8")) GTEST_SKIP() << "en_US.UTF-8 is not installed";
    EXPECT_EQ(StampText::format(at(2026, 12, 23, 5, 27, 41)), "12/23/2026 05:27:41 AM");
    EXPECT_EQ(StampText::format(at(2026, 12, 23, 17, 27, 41)), "12/23/2026 05:27:41 PM");
    // A twelve-hour clock has no hour 0: midnight is written as 12 AM and noon as 12 PM.
    EXPECT_EQ(StampText::format(at(2026, 12, 23, 0, 0, 0)), "12/23/2026 12:00:00 AM");
    EXPECT_EQ(StampText::format(at(2026, 12, 23, 12, 0, 0)), "12/23/2026 12:00:00 PM");
    expectRoundTrip();
}

TEST_F(StampTextTest, GermanLocaleWritesDayFirst) {
    if (!useNamedLocale("de_DE.UTF-8")) GTEST_SKIP() << "de_DE.UTF-8 is not installed";
    EXPECT_EQ(StampText::format(at(2026, 12, 23, 17, 27, 41)), "23.12.2026 17:27:41");
    expectRoundTrip();
}

TEST_F(StampTextTest, ReadsOtherFormsAsFallback) {
    struct Case {
        const char* text;
        DateTime expected;
    };
    // The classic locale puts the month first, so 1/2/2026 is 2 January, but 23/12/2026 can only
    // be day first and is read that way. A fraction may follow a dot or a comma and is cut to six
    // digits: 123456789 gives 123456 microseconds. Lower-case "t" and "pm" and extra white space
    // are accepted.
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
        const std::optional<DateTime> parsed = StampText::parse(c.text);
        ASSERT_TRUE(parsed);
        EXPECT_EQ(*parsed, c.expected);
    }
}

TEST_F(StampTextTest, StampsOfAnotherLocaleReadBack) {
    // Written by a twelve-hour locale, read by a day-first one and the other way round.
    if (!useNamedLocale("en_US.UTF-8") || !useNamedLocale("de_DE.UTF-8"))
        GTEST_SKIP() << "en_US.UTF-8 or de_DE.UTF-8 is not installed";
    // Day and month are both below 13, so a reader that blindly applied its own locale's order
    // would return 5 June without any error.
    const DateTime moment = at(2026, 5, 6, 17, 27, 41);
    // The availability check above leaves the last locale it tried active, so the locale is chosen
    // again before each step.
    ASSERT_TRUE(useNamedLocale("en_US.UTF-8"));
    const std::string us = StampText::format(moment);
    ASSERT_TRUE(useNamedLocale("de_DE.UTF-8"));
    const std::string german = StampText::format(moment);
    // Comparing an optional with a value is false when it is empty, so a failed parse fails here
    // too.
    EXPECT_EQ(StampText::parse(us), moment);
    ASSERT_TRUE(useNamedLocale("en_US.UTF-8"));
    EXPECT_EQ(StampText::parse(german), moment);
}

TEST_F(StampTextTest, RejectsTextThatNamesNoMoment) {
    // Some rows miss by one detail. 13:00 PM and 00:30 AM lie outside the hours 1 to 12, a missing
    // time or missing seconds are not filled in with zeros, and text after a complete stamp spoils
    // it.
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
    };
    for (const char* text : garbage) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(StampText::parse(text));
    }
}

TEST_F(StampTextTest, UnreadableStampReadsAsNow) {
    const DateTime now = at(2026, 12, 23, 5, 27, 41, 250000);
    // With time standing still, the fallback value is known exactly, and its quarter second shows
    // that the clock reading is returned uncut.
    FixedClock::install(now);
    EXPECT_EQ(StampText::parseOrNow("not a time"), now);
    EXPECT_EQ(StampText::parseOrNow(""), now);
    EXPECT_EQ(StampText::parseOrNow("01/02/2020 03:04:05"), at(2020, 1, 2, 3, 4, 5));
}

TEST_F(StampTextTest, IsoTextKeepsMilliseconds) {
    const DateTime moment = at(2026, 12, 23, 5, 27, 41, 987654);
    EXPECT_EQ(StampText::formatIso(moment), "2026-12-23T05:27:41.987");
    // Only the last 654 microseconds are lost on this way, while the locale form would drop the
    // whole fraction.
    EXPECT_EQ(StampText::parse(StampText::formatIso(moment)), at(2026, 12, 23, 5, 27, 41, 987000));
}

TEST_F(StampTextTest, MissingLocaleInEnvironmentFallsBackToC) {
    std::optional<std::string> previous;
    if (const char* old = std::getenv("LC_ALL")) previous = old;
    // LC_ALL overrides the other locale variables, so this name decides the process locale
    // whatever LANG says.
    setenv("LC_ALL", "xx_NOWHERE.UTF-8", 1);
    EXPECT_NO_THROW(StampText::useProcessLocale());
    EXPECT_EQ(StampText::format(at(2026, 12, 23, 5, 27, 41)), "12/23/2026 05:27:41");
    // Restored before TearDown runs, because useProcessLocale is called there and consults the
    // environment again.
    if (previous)
        setenv("LC_ALL", previous->c_str(), 1);
    else
        unsetenv("LC_ALL");
}
