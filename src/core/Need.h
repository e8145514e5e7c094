#pragma once
// The five needs, in the order in which the record keeps them and every rule goes through them;
// need i also has room i and bar i on the home screen.

#include <array>
#include <cstddef>

enum class Need { Play, Satiety, Cleanliness, Rest, Fitness };

/// Every need, in order.
inline constexpr std::array<Need, 5> kAllNeeds{Need::Play, Need::Satiety, Need::Cleanliness, Need::Rest,
                                               Need::Fitness};

/// The position of `need` in that order.
[[nodiscard]] constexpr std::size_t indexOf(Need need) { return static_cast<std::size_t>(need); }
