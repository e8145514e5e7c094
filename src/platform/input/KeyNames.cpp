/*
 * Keeps the key names in one constant table, handed out as a view without copying and searched
 * linearly for exact, case-sensitive matches.
 */
#include "platform/input/KeyNames.h"

#include <algorithm>
#include <array>

namespace platform {

namespace {

// The size must match the list: a larger one would leave empty names at the end, which isKnown
// would accept.
constexpr std::array<std::string_view, 48> kNames{
    "left", "right", "up", "down", "space", "return", "escape", "tab", "shift", "ctrl", "alt", "backspace",
    "a",    "b",     "c",  "d",    "e",     "f",      "g",      "h",   "i",     "j",    "k",   "l",
    "m",    "n",     "o",  "p",    "q",     "r",      "s",      "t",   "u",     "v",    "w",   "x",
    "y",    "z",     "0",  "1",    "2",     "3",      "4",      "5",   "6",     "7",    "8",   "9"};

} // namespace

std::span<const std::string_view> KeyNames::all() { return kNames; }

bool KeyNames::isKnown(std::string_view name) {
    return std::find(kNames.begin(), kNames.end(), name) != kNames.end();
}

} // namespace platform
