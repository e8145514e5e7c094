#include "platform/random/Random.h"

#include <algorithm>
#include <random>

namespace platform {

namespace {

std::mt19937& engine() {
    static std::mt19937 source = [] {
        try {
            std::random_device device;
            return std::mt19937(device());
        } catch (const std::exception&) {
            return std::mt19937();
        }
    }();
    return source;
}

} // namespace

void Random::seed(std::uint32_t seed) { engine().seed(seed); }

int Random::range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    // Our own mapping instead of std::uniform_int_distribution, whose draws differ between
    // standard libraries: rejection sampling keeps it unbiased.
    const std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) -
                                                          static_cast<std::int64_t>(minInclusive));
    const std::uint64_t outcomes = std::uint64_t{1} << 32;
    const std::uint64_t limit = outcomes - outcomes % span;
    std::uint64_t draw = engine()();
    while (draw >= limit)
        draw = engine()();
    return static_cast<int>(static_cast<std::int64_t>(minInclusive) + static_cast<std::int64_t>(draw % span));
}

float Random::value() {
    // All 2^32 draws map onto 0..1 with both ends reachable.
    return static_cast<float>(static_cast<double>(engine()()) / 4294967295.0);
}

float Random::range(float minInclusive, float maxInclusive) {
    const float t = value();
    const float result = minInclusive + (maxInclusive - minInclusive) * t;
    // Rounding may step just past a bound; the range is closed, so hold it inside.
    return std::clamp(result, std::min(minInclusive, maxInclusive), std::max(minInclusive, maxInclusive));
}

} // namespace platform
