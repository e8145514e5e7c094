#pragma once
// The JSON lines that the script verbs "dump" and "inspect" print, and where "click" presses.

#include "platform/math/Math.h"

#include <optional>
#include <string>

class StateDump {
public:
    /// {"frame", "time", "scene", "user", "roomIndex", "flags", "playing", "events", "opened"} on one line;
    /// "events" and "opened" hold what came since the previous dump.
    [[nodiscard]] static std::string dump();
    /// {"name", "active", "interactable", "text", "fill", "position"} of the first object of that
    /// name or path, active or not; nullopt when there is none.
    [[nodiscard]] static std::optional<std::string> inspect(const std::string& nameOrPath);
    /// The screen point at the centre of the first active object of that name or path.
    [[nodiscard]] static std::optional<platform::Vec2> screenCentreOf(const std::string& nameOrPath);
};
