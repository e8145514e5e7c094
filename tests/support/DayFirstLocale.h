#pragma once
// A locale that writes dates day first ("22/11/2033") and 24-hour times, as en_GB does, without
// needing any locale installed: stamps of another locale's form can be tested everywhere.

#include <cstdio>
#include <ctime>
#include <locale>

namespace testsupport {

class DayFirstTimePut : public std::time_put<char> {
protected:
    iter_type do_put(iter_type out, std::ios_base& str, char_type fill, const std::tm* t, char format,
                     char modifier) const override {
        char text[32];
        if (format == 'x') {
            std::snprintf(text, sizeof text, "%02d/%02d/%04d", t->tm_mday, t->tm_mon + 1, t->tm_year + 1900);
        } else if (format == 'X') {
            std::snprintf(text, sizeof text, "%02d:%02d:%02d", t->tm_hour, t->tm_min, t->tm_sec);
        } else {
            return std::time_put<char>::do_put(out, str, fill, t, format, modifier);
        }
        for (const char* c = text; *c != '\0'; ++c)
            *out++ = *c;
        return out;
    }
};

/// The C locale with day-first dates.
inline std::locale dayFirstLocale() { return std::locale(std::locale::classic(), new DayFirstTimePut); }

} // namespace testsupport
