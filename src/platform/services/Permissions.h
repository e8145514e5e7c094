#pragma once
// Runtime permissions. The desktop has none to ask for: recording audio counts as allowed
// whenever a capture device exists, every other permission as granted, and a request changes
// nothing. A platform that asks the player at run time (the browser's prompt) installs its
// answers. Requests are recorded so tests can see that the game asked. Main thread only.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class Permissions {
public:
    /// The permission to record audio from the microphone.
    static constexpr std::string_view kRecordAudio = "android.permission.RECORD_AUDIO";

    /// Whether the player allows `permission`: for kRecordAudio, whether a capture device
    /// exists; any other permission is granted.
    [[nodiscard]] static bool hasUserAuthorizedPermission(std::string_view permission);
    /// Asks the player for `permission`. The desktop shows nothing and grants nothing; the
    /// request is only recorded.
    static void requestUserPermission(std::string_view permission);

    /// How a platform that asks the player at run time answers and asks.
    struct Prompt {
        /// Whether the player has granted the permission.
        std::function<bool(std::string_view permission)> granted;
        /// Shows the platform's prompt; its answer comes later, through `granted`.
        std::function<void(std::string_view permission)> request;
    };
    /// From now on the player is asked at run time, through `prompt`; an empty one goes back to
    /// the desktop's rule.
    static void installPrompt(Prompt prompt);
    /// Whether this platform asks the player at run time (a prompt is installed).
    [[nodiscard]] static bool asksAtRunTime() { return static_cast<bool>(prompt_.granted); }

    /// The permissions requested so far, oldest first.
    [[nodiscard]] static const std::vector<std::string>& requestedPermissions();
    /// Forgets the recorded requests.
    static void clearRequestedPermissions();

private:
    static inline std::vector<std::string> requested_;
    static inline Prompt prompt_;
};

} // namespace platform
