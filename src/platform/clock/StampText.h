#pragma once

#include "platform/clock/DateTime.h"

#include <locale>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// The text form of the time stamps in the save file: the locale's short date, a blank and
// its long time with seconds (no fraction; a two-digit year widened to four digits).
// Reading tries that form, then ISO 8601, then a few common forms. Main thread only.
class StampText {
public:
    // The moment in the current locale's stamp form, e.g. "12/23/2026 05:27:41" in the C locale.
    static std::string format(DateTime moment);
    // The moment read from the locale's stamp form, ISO 8601 ("2026-12-23T05:27:41", optional
    // fraction, 'T' or a blank), "MM/DD/YYYY HH:MM:SS", "DD/MM/YYYY HH:MM:SS", "DD.MM.YYYY HH:MM:SS"
    // or "YYYY/MM/DD HH:MM:SS" (each with an optional " AM"/" PM"); nothing when none fits.
    static std::optional<DateTime> parse(std::string_view text);
    // The moment read as by parse(), or the current local time when the text cannot be read.
    static DateTime parseOrNow(std::string_view text);
    // The moment as ISO 8601 local time with milliseconds, e.g. "2026-12-23T05:27:41.250".
    static std::string formatIso(DateTime moment);

    // Learns the stamp form from the given locale's date and time patterns.
    static void useLocale(const std::locale& locale);
    // Learns the stamp form from the process's LC_TIME locale (the C locale when it is missing).
    static void useProcessLocale();
};

} // namespace platform
