#pragma once
// The JSON lines that the script verbs "dump" and "inspect" print, and where "click" presses.

#include "platform/math/Math.h"

#include <optional>
#include <string>

namespace platform {
class GameObject;
}

class StateDump {
public:
    /// {"frame", "time", "scene", "user", "roomIndex", "flags", "playing", "events", "opened"} on one line;
    /// "events" and "opened" hold what came since the previous dump.
    [[nodiscard]] static std::string dump();
    /// {"name", "active", "interactable", "text", "fill", "position", "screen"} of the first object
    /// of that name or path, active or not; nullopt when there is none. "screen" is the centre in
    /// reference pixels, null when off screen or behind the camera.
    [[nodiscard]] static std::optional<std::string> inspect(const std::string& nameOrPath);
    /// The screen point at the centre of the first active object of that name or path; nullopt
    /// when there is none or its centre is off screen.
    [[nodiscard]] static std::optional<platform::Vec2> screenCentreOf(const std::string& nameOrPath);

private:
    [[nodiscard]] static std::optional<platform::Vec2> onScreen(const platform::GameObject& object);
};
