#pragma once
// The desktop's web-address opener: SDL_OpenURL hands an address to the system's browser
// (on Linux through xdg-open, started without a shell).

namespace platform {

/// Makes AppInfo::openURL go through SDL_OpenURL and names the platform after SDL's
/// (e.g. "Linux"). The desktop window calls it when it opens.
void installSdlUrlOpener();
/// Goes back to recording addresses, on the "Headless" platform. The window calls it when it closes.
void removeSdlUrlOpener();

} // namespace platform
