#pragma once
// Runs the process in the time zone a TZ value names, then restores the previous one. POSIX
// rule strings ("CET-1CEST,M3.5.0,M10.5.0/3") need no zone database.

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

namespace testsupport {

class ScopedTimeZone {
public:
    explicit ScopedTimeZone(const char* zone) {
        if (const char* old = std::getenv("TZ")) previous_ = old;
        setenv("TZ", zone, 1);
        tzset();
    }
    ~ScopedTimeZone() {
        if (previous_)
            setenv("TZ", previous_->c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
    }
    ScopedTimeZone(const ScopedTimeZone&) = delete;
    ScopedTimeZone& operator=(const ScopedTimeZone&) = delete;

private:
    std::optional<std::string> previous_;
};

/// Central Europe: UTC+1, and UTC+2 from the last Sunday of March 02:00 to the last Sunday of
/// October 03:00 local time.
inline constexpr const char* kBerlinRules = "CET-1CEST,M3.5.0,M10.5.0/3";

} // namespace testsupport
