/*
 * Gives AppInfo a callback that returns success as a bool and explains a failure on stderr, along
 * with SDL's platform name; removal replaces both with empty values.
 */
#include "platform/desktop/SdlUrlOpener.h"

#include "platform/services/AppInfo.h"

#include <SDL.h>

#include <cstdio>

namespace platform {

void installSdlUrlOpener() {
    AppInfo::installUrlOpener([](const std::string& url) {
        // SDL returns 0 for success and -1 for failure.
        if (SDL_OpenURL(url.c_str()) == 0) return true;
        const char* reason = SDL_GetError();
        std::fprintf(stderr, "pawhouse: cannot open %s: %s\n", url.c_str(),
                     reason && *reason ? reason : "no reason given");
        return false;
    });
    AppInfo::setPlatformName(SDL_GetPlatform());
}

void removeSdlUrlOpener() {
    AppInfo::installUrlOpener({});
    AppInfo::setPlatformName({});
}

} // namespace platform
