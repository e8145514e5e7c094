#pragma once

#include <cstdint>

namespace assetgen {

// A small seeded generator (splitmix64), so every run of the generator yields the same bytes.
class Rng {
public:
    // A generator started from seed.
    explicit Rng(std::uint64_t seed) : state_(seed) {}

    // The next 64 random bits.
    std::uint64_t next() {
        std::uint64_t z = (state_ += 0x9e3779b97f4a7c15ULL);
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
        z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
        return z ^ (z >> 31);
    }
    // A real in [0, 1).
    double uniform() { return static_cast<double>(next() >> 11) * (1.0 / 9007199254740992.0); }
    // A real in [lo, hi).
    double range(double lo, double hi) { return lo + (hi - lo) * uniform(); }
    // A real in [-1, 1).
    float bipolar() { return static_cast<float>(uniform() * 2.0 - 1.0); }

private:
    std::uint64_t state_;
};

} // namespace assetgen
