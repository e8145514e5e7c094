#pragma once

#include "platform/clock/ZonedTime.h"

#include <locale>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// The text form of the time stamps in the save file: ISO 8601 local time to the second with
// its UTC offset, "2026-12-30T01:15:20+01:00", so a stamp names one instant whatever the
// locale, time zone or daylight-saving time when it is read. Older files hold the locale's
// short date and long time without an offset; those still read, as local time of the current
// clock's zone. Main thread only.
class StampText {
public:
    // The moment as a stamp, e.g. "2026-12-30T01:15:20+01:00" (no fraction).
    static std::string format(ZonedTime moment);
    // The moment a stamp names: the stamp form (offset "Z" or ±HH:MM, optional fraction), else
    // an older form read as local time: the current locale's, ISO 8601 without offset
    // ("2026-12-23T05:27:41", 'T' or a blank), "MM/DD/YYYY HH:MM:SS", "DD/MM/YYYY HH:MM:SS",
    // "DD.MM.YYYY HH:MM:SS" or "YYYY/MM/DD HH:MM:SS" (each with an optional " AM"/" PM");
    // nothing when none fits.
    static std::optional<ZonedTime> parse(std::string_view text);
    // The moment read as by parse(), or the current local time when the text cannot be read.
    static ZonedTime parseOrNow(std::string_view text);
    // Whether the text is a stamp of the current form, which reads the same in every locale and zone.
    static bool isCurrentForm(std::string_view text);

    // A local time in the current locale's older stamp form, as earlier versions wrote it,
    // e.g. "12/23/2026 05:27:41" in the C locale.
    static std::string formatLocaleForm(DateTime local);
    // The moment as ISO 8601 local time with milliseconds and no offset, e.g. "2026-12-23T05:27:41.250".
    static std::string formatIso(ZonedTime moment);

    // Learns the older stamp form from the given locale's date and time patterns.
    static void useLocale(const std::locale& locale);
    // Learns the older stamp form from the process's LC_TIME locale (the C locale when it is missing).
    static void useProcessLocale();
};

} // namespace platform
