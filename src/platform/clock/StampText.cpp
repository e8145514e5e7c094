/*
 * Writes moments as ISO 8601 text with an offset and reads them back, along with older stamps that
 * have none. Reading tries the form with an offset first, then the layout learned from the locale,
 * then a fixed list of common layouts; a stamp without an offset is placed in the zone of the
 * current clock. The locale's layout is learned by formatting a known sample and recognising each
 * number by its value. The learned and fixed layouts live in one state built at first use, and
 * useLocale() replaces just the learned part.
 */
#include "platform/clock/StampText.h"

#include "platform/clock/Clock.h"
#include "platform/clock/StampPattern.h"

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <iomanip>
#include <sstream>
#include <vector>

namespace platform {

namespace {

using Field = StampPattern::Field;
using Half = StampPattern::Half;

// One piece of a learned locale pattern: literal text, or a field with its written width.
struct Piece {
    // Tells which members count: `field` and `width` when true, `text` when false. A field learned
    // from a sample also keeps its digits in `text`, but append() ignores them.
    bool isField = false;
    Field field = Field::Year;
    int width = 0;
    std::string text;
};

using Pieces = std::vector<Piece>;

// A sample whose every field is told apart by its value: 2033-11-22 13:45:56.
constexpr int kSampleYear = 2033;
// learnDate() and nameTimeDigits() compare against these values written out as text, so a change
// here needs the same change there. No two fields may share a value, or a number could not be told
// apart.
constexpr int kSampleMonth = 11;
constexpr int kSampleDay = 22;
constexpr int kSampleMinute = 45;
constexpr int kSampleSecond = 56;

std::string formatWithLocale(const std::locale& locale, int hour, const char* conversion) {
    const auto date = std::chrono::year_month_day{
        std::chrono::year(kSampleYear), std::chrono::month(kSampleMonth), std::chrono::day(kSampleDay)};
    const std::chrono::sys_days days(date);
    std::tm tm{};
    tm.tm_year = kSampleYear - 1900;
    tm.tm_mon = kSampleMonth - 1;
    tm.tm_mday = kSampleDay;
    tm.tm_hour = hour;
    tm.tm_min = kSampleMinute;
    tm.tm_sec = kSampleSecond;
    // The weekday and day of the year are worked out from the date, so that a locale whose layout
    // prints them gets values that agree with it.
    tm.tm_wday = static_cast<int>(std::chrono::weekday(days).c_encoding());
    tm.tm_yday =
        static_cast<int>((days - std::chrono::sys_days(std::chrono::year(kSampleYear) / 1 / 1)).count());
    std::ostringstream out;
    out.imbue(locale);
    out << std::put_time(&tm, conversion);
    return out.str();
}

// Splits text into literal runs and runs of ASCII digits, naming each digit run by its value.
// Fails when a digit run matches no field or a field shows up twice.
std::optional<Pieces> splitSample(const std::string& text,
                                  Field (*name)(const std::string& digits, bool& ok)) {
    // "11/22/2033" becomes 11, "/", 22, "/", 2033: three fields and two literals. Bytes that are
    // not ASCII digits, such as those of a UTF-8 marker, stay in the literal runs unchanged.
    Pieces pieces;
    std::size_t pos = 0;
    while (pos < text.size()) {
        const bool digit = text[pos] >= '0' && text[pos] <= '9';
        std::size_t end = pos;
        while (end < text.size() && ((text[end] >= '0' && text[end] <= '9') == digit))
            ++end;
        Piece piece;
        piece.text = text.substr(pos, end - pos);
        if (digit) {
            bool ok = false;
            piece.isField = true;
            piece.field = name(piece.text, ok);
            piece.width = static_cast<int>(piece.text.size());
            if (!ok) return std::nullopt;
            for (const Piece& seen : pieces)
                if (seen.isField && seen.field == piece.field) return std::nullopt;
        }
        pieces.push_back(std::move(piece));
        pos = end;
    }
    return pieces;
}

int countFields(const Pieces& pieces) {
    int count = 0;
    for (const Piece& piece : pieces)
        count += piece.isField ? 1 : 0;
    return count;
}

std::optional<Pieces> learnDate(const std::locale& locale) {
    // The hour passed in has no effect on a date layout. Both year forms are accepted, since some
    // locales print just the last two digits.
    auto pieces = splitSample(formatWithLocale(locale, 13, "%x"), [](const std::string& digits, bool& ok) {
        ok = true;
        if (digits == "2033" || digits == "33") return Field::Year;
        if (digits == "11") return Field::Month;
        if (digits == "22") return Field::Day;
        ok = false;
        return Field::Year;
    });
    // Repeated fields were refused already, so three fields mean year, month and day once each. A
    // locale that spells the month as a word yields two and is not learned.
    if (!pieces || countFields(*pieces) != 3) return std::nullopt;
    // Widths are set here rather than taken from the sample: a locale that prints 22/11/33 still
    // gets a four-digit year, which names the century and is what a year field reads.
    for (Piece& piece : *pieces)
        if (piece.isField) piece.width = piece.field == Field::Year ? 4 : 2;
    return pieces;
}

// The sample hour 13 shows which clock a locale uses: "13" is a 24-hour layout, "01" or "1" a
// 12-hour one. Any other number, such as a zone offset, makes the layout unusable.
Field nameTimeDigits(const std::string& digits, bool& ok) {
    ok = true;
    if (digits == "13") return Field::Hour24;
    if (digits == "01" || digits == "1") return Field::Hour12;
    if (digits == "45") return Field::Minute;
    if (digits == "56") return Field::Second;
    ok = false;
    return Field::Hour24;
}

// The time layout(s): one for a 24-hour locale, a morning and an afternoon one for a 12-hour locale.
std::optional<std::vector<std::pair<Half, Pieces>>> learnTime(const std::locale& locale) {
    auto afternoon = splitSample(formatWithLocale(locale, 13, "%X"), nameTimeDigits);
    // A layout without seconds has two fields and is refused, because a stamp written with it
    // would lose them.
    if (!afternoon || countFields(*afternoon) != 3) return std::nullopt;
    bool twelveHour = false;
    for (const Piece& piece : *afternoon)
        twelveHour = twelveHour || (piece.isField && piece.field == Field::Hour12);
    if (!twelveHour) return std::vector<std::pair<Half, Pieces>>{{Half::Any, *afternoon}};

    // Hour 1 prints the same digits as hour 13 on a 12-hour clock, so what differs between the two
    // samples is the marker for the half of the day.
    auto morning = splitSample(formatWithLocale(locale, 1, "%X"), nameTimeDigits);
    if (!morning || countFields(*morning) != 3) return std::nullopt;
    std::string morningText, afternoonText;
    // Each field is reduced to "#", which leaves the literal text to compare: "#:#:# AM" against
    // "#:#:# PM".
    for (const Piece& piece : *morning)
        morningText += piece.isField ? std::string(1, '#') : piece.text;
    for (const Piece& piece : *afternoon)
        afternoonText += piece.isField ? std::string(1, '#') : piece.text;
    // Without a marker that tells the halves apart the hour would be ambiguous.
    if (morningText == afternoonText) return std::nullopt;
    return std::vector<std::pair<Half, Pieces>>{{Half::Am, *morning}, {Half::Pm, *afternoon}};
}

// Neighbouring pieces are added in order; the pattern then both writes and reads that sequence.
void append(StampPattern& pattern, const Pieces& pieces) {
    for (const Piece& piece : pieces) {
        if (piece.isField)
            pattern.field(piece.field, piece.width);
        else
            pattern.literal(piece.text);
    }
}

Piece fieldPiece(Field field, int width) { return {true, field, width, {}}; }

// The year and the zero width merely fill the struct; they are not read while `isField` is false.
Piece literalPiece(const char* text) { return {false, Field::Year, 0, text}; }

// The C locale's layout, also used for any part of a locale that cannot be learned.
Pieces cDate() {
    return {fieldPiece(Field::Month, 2), literalPiece("/"), fieldPiece(Field::Day, 2), literalPiece("/"),
            fieldPiece(Field::Year, 4)};
}

std::vector<std::pair<Half, Pieces>> cTime() {
    return {{Half::Any,
             {fieldPiece(Field::Hour24, 2), literalPiece(":"), fieldPiece(Field::Minute, 2),
              literalPiece(":"), fieldPiece(Field::Second, 2)}}};
}

std::vector<StampPattern> learnLocaleForm(const std::locale& locale) {
    // Date and time fall back separately, so a locale whose time cannot be learned keeps its own
    // date order beside the plain 24-hour time.
    const Pieces date = learnDate(locale).value_or(cDate());
    const auto times = learnTime(locale).value_or(cTime());
    std::vector<StampPattern> patterns;
    // Gives one pattern for a 24-hour locale and two for a 12-hour one, never none;
    // formatLocaleForm() relies on that when it takes the first.
    for (const auto& [half, time] : times) {
        StampPattern pattern;
        append(pattern, date);
        pattern.literal(" ");
        append(pattern, time);
        pattern.half(half);
        patterns.push_back(std::move(pattern));
    }
    return patterns;
}

StampPattern isoPattern(char separator, bool withFraction) {
    StampPattern pattern;
    pattern.field(Field::Year, 4).literal("-").field(Field::Month, 2).literal("-").field(Field::Day, 2);
    // A "t" is read like a "T". A blank separator accepts a run of blanks or tabs.
    pattern.literal(std::string(1, separator), separator == 'T');
    pattern.field(Field::Hour24, 2).literal(":").field(Field::Minute, 2).literal(":").field(Field::Second, 2);
    // No "." is added as a literal, because the fraction field handles its own mark.
    if (withFraction) pattern.field(Field::Fraction, 3);
    return pattern;
}

// A date in the given field order with one separator, then "HH:MM:SS", in a 24-hour form and
// with " AM" and " PM".
void addCommonForms(std::vector<StampPattern>& out, Field first, Field second, Field third,
                    const char* separator) {
    // The 24-hour form can come first: a pattern has to match the whole text, so a trailing " PM"
    // makes it fail and the text goes on to the forms with a marker.
    for (Half half : {Half::Any, Half::Am, Half::Pm}) {
        StampPattern pattern;
        pattern.field(first, first == Field::Year ? 4 : 2).literal(separator);
        pattern.field(second, 2).literal(separator).field(third, third == Field::Year ? 4 : 2).literal(" ");
        pattern.field(half == Half::Any ? Field::Hour24 : Field::Hour12, 2);
        pattern.literal(":").field(Field::Minute, 2).literal(":").field(Field::Second, 2);
        if (half != Half::Any) pattern.literal(half == Half::Am ? " AM" : " PM", true).half(half);
        out.push_back(std::move(pattern));
    }
}

std::vector<StampPattern> fallbackForms() {
    // Order decides ambiguous dates, as the first match wins. "03/04/2033" is read month first, as
    // March 4; "22/11/2033" has no month 22 and falls through to the day-first form.
    std::vector<StampPattern> forms{isoPattern('T', true), isoPattern(' ', true)};
    addCommonForms(forms, Field::Month, Field::Day, Field::Year, "/");
    addCommonForms(forms, Field::Day, Field::Month, Field::Year, "/");
    addCommonForms(forms, Field::Day, Field::Month, Field::Year, ".");
    addCommonForms(forms, Field::Year, Field::Month, Field::Day, "/");
    return forms;
}

std::locale processTimeLocale() {
    try {
        return std::locale("");
    } catch (const std::exception&) {
        // Some category names a locale that is not installed; LC_TIME alone may still exist.
    }
    // The variables are tried in the order of their precedence in POSIX. The first one that is set
    // decides: if its locale cannot be loaded, the loop stops, since a lower one would not have
    // applied, and the classic locale is used.
    for (const char* variable : {"LC_ALL", "LC_TIME", "LANG"}) {
        const char* name = std::getenv(variable);
        if (name == nullptr || *name == '\0') continue;
        try {
            return std::locale(name);
        } catch (const std::exception&) {
            break;
        }
    }
    return std::locale::classic();
}

struct StampState {
    // Learned once, at first use; a later change of the environment shows only after
    // useProcessLocale().
    std::vector<StampPattern> localeForm = learnLocaleForm(processTimeLocale());
    std::vector<StampPattern> fallbacks = fallbackForms();
};

StampState& stampState() {
    static StampState instance;
    return instance;
}

// Returns a view into the caller's text, so it is valid only as long as that text. Text of nothing
// but blanks becomes empty.
std::string_view trim(std::string_view text) {
    while (!text.empty() &&
           (text.front() == ' ' || text.front() == '\t' || text.front() == '\r' || text.front() == '\n'))
        text.remove_prefix(1);
    while (!text.empty() &&
           (text.back() == ' ' || text.back() == '\t' || text.back() == '\r' || text.back() == '\n'))
        text.remove_suffix(1);
    return text;
}

constexpr std::int64_t kSecondsPerMinute = 60;

std::string offsetText(TimeSpan offset) {
    // For -12600 s the sign is "-", 12600 / 3600 gives 03 and 12600 / 60 % 60 gives 30, so the
    // result is "-03:30". The sign is taken from the whole value, which keeps it for offsets under
    // an hour, such as "-00:30".
    std::int64_t seconds = offset.microseconds() / TimeSpan::kMicrosPerSecond;
    std::string text(1, seconds < 0 ? '-' : '+');
    if (seconds < 0) seconds = -seconds;
    const auto two = [&text](std::int64_t value) {
        text += static_cast<char>('0' + value / 10);
        text += static_cast<char>('0' + value % 10);
    };
    two(seconds / 3600);
    text += ':';
    two(seconds / kSecondsPerMinute % kSecondsPerMinute);
    // Only zones of long ago had offsets with seconds; ISO 8601 has no field for them, but
    // without it the stamp would name another instant.
    if (seconds % kSecondsPerMinute != 0) {
        text += ':';
        two(seconds % kSecondsPerMinute);
    }
    return text;
}

// Reads "Z", "±HH:MM", "±HHMM" or "±HH:MM:SS".
std::optional<TimeSpan> readOffset(std::string_view text) {
    if (text == "Z" || text == "z") return TimeSpan();
    // Five characters is the shortest signed form, "+0530"; hours alone are refused.
    if (text.size() < 5 || (text[0] != '+' && text[0] != '-')) return std::nullopt;
    const bool negative = text[0] == '-';
    text.remove_prefix(1);
    int parts[3] = {0, 0, 0};
    int count = 0;
    // Takes up to three pairs of digits with an optional colon after each, so "+05:30" and "+0530"
    // both give 5 and 30. A colon with nothing behind it is refused.
    while (!text.empty() && count < 3) {
        if (text.size() < 2 || text[0] < '0' || text[0] > '9' || text[1] < '0' || text[1] > '9')
            return std::nullopt;
        parts[count++] = (text[0] - '0') * 10 + (text[1] - '0');
        text.remove_prefix(2);
        if (!text.empty() && text[0] == ':') {
            text.remove_prefix(1);
            if (text.empty()) return std::nullopt;
        }
    }
    if (!text.empty() || count < 2 || parts[0] > 23 || parts[1] > 59 || parts[2] > 59) return std::nullopt;
    // 5 and 30 make 330 minutes, or 19800 seconds; the sign is applied to the total, not to the
    // hours alone.
    const std::int64_t seconds = (parts[0] * 60LL + parts[1]) * kSecondsPerMinute + parts[2];
    return TimeSpan::fromMicroseconds((negative ? -seconds : seconds) * TimeSpan::kMicrosPerSecond);
}

// The current form: ISO 8601 local time (fraction optional) directly followed by its offset.
std::optional<ZonedTime> parseWithOffset(std::string_view text) {
    static const StampPattern withT = isoPattern('T', true);
    static const StampPattern withBlank = isoPattern(' ', true);
    std::size_t split = text.size();
    if (!text.empty() && (text.back() == 'Z' || text.back() == 'z')) {
        split = text.size() - 1;
    } else {
        // In "2033-11-22T13:45:56-03:30" the last sign is at index 19, where the offset starts.
        // Without an offset it is the dash at index 7, inside the ten characters of the date, and
        // the text is left to the older forms.
        split = text.find_last_of("+-");
        // The dashes of the date come first; an offset follows the time.
        if (split == std::string_view::npos || split < 10) return std::nullopt;
    }
    const std::optional<TimeSpan> offset = readOffset(text.substr(split));
    if (!offset) return std::nullopt;
    const std::string_view local = text.substr(0, split);
    std::optional<DateTime> reading = withT.parse(local);
    if (!reading) reading = withBlank.parse(local);
    if (!reading) return std::nullopt;
    // Keeps the offset as written; the zone of the current clock plays no part.
    return ZonedTime(*reading, *offset);
}

// An older form without an offset: the reading of a wall clock in the zone of today's clock.
std::optional<DateTime> parseLocalForm(std::string_view text) {
    // The learned layout goes first so that it settles ambiguous dates: under a day-first locale
    // "03/04/2033" is April 3, although the fallbacks would read March 4.
    for (const StampPattern& pattern : stampState().localeForm)
        if (auto moment = pattern.parse(text)) return moment;
    for (const StampPattern& pattern : stampState().fallbacks)
        if (auto moment = pattern.parse(text)) return moment;
    return std::nullopt;
}

} // namespace

// Writes whole seconds, as in "2033-11-22T13:45:56+01:00"; a fraction in the moment is dropped and
// does not come back through parse().
std::string StampText::format(ZonedTime moment) {
    static const StampPattern local = isoPattern('T', false);
    return local.format(moment.local()) + offsetText(moment.utcOffset());
}

std::optional<ZonedTime> StampText::parse(std::string_view text) {
    text = trim(text);
    if (auto moment = parseWithOffset(text)) return moment;
    // The same old stamp can name another instant under another clock, because the zone is taken
    // from the clock that is current at the call.
    if (auto local = parseLocalForm(text)) return Clock::current().zone().fromLocal(*local);
    return std::nullopt;
}

// Empty or unreadable text gives the current time, and the caller cannot tell that from a stamp
// that was read. Use parse() where the difference matters.
ZonedTime StampText::parseOrNow(std::string_view text) {
    if (auto moment = parse(text)) return *moment;
    return Clock::localNow();
}

// Trims as parse() does, so both agree on stray blanks. Older forms give false even though parse()
// can read them.
bool StampText::isCurrentForm(std::string_view text) { return parseWithOffset(trim(text)).has_value(); }

std::string StampText::formatLocaleForm(DateTime local) {
    // A 12-hour locale has two patterns, and fits() picks the one for the moment's half of the
    // day.
    for (const StampPattern& pattern : stampState().localeForm)
        if (pattern.fits(local)) return pattern.format(local);
    return stampState().localeForm.front().format(local);
}

// Writes three digits of fraction but no offset, so parse() reads the result back in the zone of
// the clock current at that time.
std::string StampText::formatIso(ZonedTime moment) {
    static const StampPattern iso = isoPattern('T', true);
    return iso.format(moment.local());
}

// Affects both formatLocaleForm() and the reading of older stamps; the fallback layouts stay as
// they are.
void StampText::useLocale(const std::locale& locale) { stampState().localeForm = learnLocaleForm(locale); }

void StampText::useProcessLocale() { useLocale(processTimeLocale()); }

} // namespace platform
