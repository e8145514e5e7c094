#pragma once
// Where a character controller's move touched something.

#include <cstdint>

namespace platform {

/// Bit flags: a move can touch below, at the sides and above at once.
enum class CollisionFlags : std::uint8_t { None = 0, Sides = 1, Above = 2, Below = 4 };

[[nodiscard]] constexpr CollisionFlags operator|(CollisionFlags a, CollisionFlags b) {
    return static_cast<CollisionFlags>(static_cast<std::uint8_t>(a) | static_cast<std::uint8_t>(b));
}
[[nodiscard]] constexpr CollisionFlags operator&(CollisionFlags a, CollisionFlags b) {
    return static_cast<CollisionFlags>(static_cast<std::uint8_t>(a) & static_cast<std::uint8_t>(b));
}
constexpr CollisionFlags& operator|=(CollisionFlags& a, CollisionFlags b) { return a = a | b; }
/// True when `flags` holds every bit of `bit`.
[[nodiscard]] constexpr bool has(CollisionFlags flags, CollisionFlags bit) {
    return bit != CollisionFlags::None && (flags & bit) == bit;
}

} // namespace platform
