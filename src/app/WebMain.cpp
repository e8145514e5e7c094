// The browser game's entry: the page (WebStartup.js) passes the options of its address
// (--script, --seed, --fps) and has the saves' folder mounted; the browser then runs the frames.

#include "app/GameSession.h"
#include "app/Options.h"
#include "platform/web/BrowserLoop.h"
#include "platform/web/WebPlatform.h"
#include "platform/web/WebWindow.h"

#include <iostream>
#include <memory>
#include <string>
#include <vector>

int main(int argc, char** argv) {
    std::string error;
    std::optional<Options> options = Options::parse(std::vector<std::string>(argv + 1, argv + argc), error);
    if (!options) {
        std::cerr << "pawhouse: " << error << "\n";
        platform::WebPlatform::reportStopped(2);
        return 2;
    }
    if (!options->dataDir) options->dataDir = platform::WebPlatform::kDataDirectory;
    platform::WebPlatform::install();
    int exitCode = 0;
    // Lives on after main returns, as long as the page runs its frames.
    static std::unique_ptr<GameSession> session =
        GameSession::start(*options, &platform::WebWindow::open, {}, exitCode);
    if (!session) {
        platform::WebPlatform::reportStopped(exitCode);
        return exitCode;
    }
    platform::BrowserLoop::run([] { return session->frame(); },
                               [] {
                                   const int code = session->finish();
                                   session.reset();
                                   platform::WebPlatform::reportStopped(code);
                               });
    return 0;
}
