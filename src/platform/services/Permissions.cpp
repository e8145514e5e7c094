/*
 * Answers permission queries from the installed prompt, or from the desktop's rule when there is
 * none. A request returns no answer, so the caller has to query again.
 */
#include "platform/services/Permissions.h"

#include "platform/audio/Microphone.h"

namespace platform {

bool Permissions::hasUserAuthorizedPermission(std::string_view permission) {
    if (prompt_.granted) return prompt_.granted(permission);
    if (permission == kRecordAudio) return !Microphone::devices().empty();
    return true;
}

void Permissions::requestUserPermission(std::string_view permission) {
    requested_.emplace_back(permission);
    // A prompt may be installed with `granted` alone, so `request` is tested separately; the
    // request is already recorded either way.
    if (prompt_.request) prompt_.request(permission);
}

void Permissions::installPrompt(Prompt prompt) {
    // Both or neither: a prompt that cannot answer would leave every permission refused.
    if (!prompt.granted) prompt = {};
    prompt_ = std::move(prompt);
}

const std::vector<std::string>& Permissions::requestedPermissions() { return requested_; }

void Permissions::clearRequestedPermissions() { requested_.clear(); }

} // namespace platform
