#include "platform/clock/SystemClock.h"

#include <algorithm>
#include <chrono>
#include <ctime>

namespace platform {

SystemClock::SystemClock() {
    // localtime_r need not read TZ itself; make sure the zone is loaded once.
    tzset();
}

DateTime SystemClock::now() const {
    using namespace std::chrono;
    const auto sinceEpoch = duration_cast<microseconds>(system_clock::now().time_since_epoch());
    const auto wholeSeconds = floor<seconds>(sinceEpoch);
    const std::time_t secondsSinceEpoch = static_cast<std::time_t>(wholeSeconds.count());
    std::tm local{};
    if (localtime_r(&secondsSinceEpoch, &local) == nullptr) {
        // No zone conversion possible (out of range): the UTC moment is the best local guess.
        return DateTime::fromMicrosecondsSinceEpoch(sinceEpoch.count());
    }
    const int fraction = static_cast<int>((sinceEpoch - wholeSeconds).count());
    // A leap second (60) reads as the last second of its minute.
    return DateTime::fromCivil(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour,
                               local.tm_min, std::min(local.tm_sec, 59), fraction);
}

} // namespace platform
