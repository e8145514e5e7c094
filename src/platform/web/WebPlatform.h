#pragma once
// The browser's services, installed before the game starts: the saves' checkpoint copies the
// data folder to IndexedDB (an asynchronous FS.syncfs, at most once a second while saves happen
// and at once on a scene change, from the main loop: the page has no threads), the analytics
// check runs at once, and the microphone is the browser's, behind its permission prompt.

namespace platform {

class WebPlatform {
public:
    /// The folder the page mounts on IndexedDB before the game starts (WebStartup.js).
    static constexpr const char* kDataDirectory = "/pawhouse";

    /// Installs the services above.
    static void install();
    /// Tells the page that the game has stopped with this exit code (it says so to the player).
    static void reportStopped(int exitCode);
};

} // namespace platform
