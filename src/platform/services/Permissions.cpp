/*
 * Answers permission queries from the capture devices present at that moment and keeps requests in
 * one process-wide list, which the queries do not consult.
 */
#include "platform/services/Permissions.h"

#include "platform/audio/Microphone.h"

namespace platform {

bool Permissions::hasUserAuthorizedPermission(std::string_view permission) {
    if (permission == kRecordAudio) return !Microphone::devices().empty();
    return true;
}

void Permissions::requestUserPermission(std::string_view permission) { requested_.emplace_back(permission); }

const std::vector<std::string>& Permissions::requestedPermissions() { return requested_; }

void Permissions::clearRequestedPermissions() { requested_.clear(); }

} // namespace platform
