#pragma once

#include <cstdint>

namespace platform {

// The game's one source of random numbers (a Mersenne Twister). Seeded from the system's
// entropy at start; seed() makes every following draw repeatable. Main thread only.
class Random {
public:
    // Restarts the source; the same seed gives the same draws on every platform.
    static void seed(std::uint32_t seed);
    // An integer in [minInclusive, maxExclusive); minInclusive when the range is empty.
    static int range(int minInclusive, int maxExclusive);
    // A float in the closed range between the two bounds (either order).
    static float range(float minInclusive, float maxInclusive);
    // A float in the closed range 0..1.
    static float value();
};

} // namespace platform
