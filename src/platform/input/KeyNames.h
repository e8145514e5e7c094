#pragma once
// The names the engine gives keys ("left", "space", "a", "7", ...): what Input::getKey takes, what
// backends queue and what scripts write. Letters and digits are named by themselves, lower case;
// both shift keys are "shift", both control keys "ctrl" and both alt keys "alt".

#include <span>
#include <string_view>

namespace platform {

class KeyNames {
public:
    /// Every key name, arrows first.
    [[nodiscard]] static std::span<const std::string_view> all();
    /// The name is one of all().
    [[nodiscard]] static bool isKnown(std::string_view name);
};

} // namespace platform
