#pragma once
// Runtime permissions. The desktop has none to ask for: recording audio counts as allowed
// whenever a capture device exists, every other permission as granted, and a request changes
// nothing. Requests are recorded so tests can see that the game asked. Main thread only.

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

    /// The permissions requested so far, oldest first.
    [[nodiscard]] static const std::vector<std::string>& requestedPermissions();
    /// Forgets the recorded requests.
    static void clearRequestedPermissions();

private:
    static inline std::vector<std::string> requested_;
};

} // namespace platform
