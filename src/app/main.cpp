/*
 * Starts the desktop game: it parses the options, answers help and version requests itself, and
 * otherwise hands the window opener and the fatal message box to `GameApp::run`, whose result is
 * the exit code.
 */
#include "app/GameApp.h"
#include "app/Options.h"
#include "platform/desktop/DesktopWindow.h"
#include "platform/desktop/FatalMessageBox.h"

#include <iostream>
#include <string>
#include <vector>

int main(int argc, char** argv) {
    std::string error;
    std::optional<Options> options = Options::parse(std::vector<std::string>(argv + 1, argv + argc), error);
    if (!options) {
        std::cerr << "pawhouse: " << error << "; try 'pawhouse --help'\n";
        return 2;
    }
    // Help wins when both flags are set.
    if (options->help) {
        std::cout << Options::usage();
        return 0;
    }
    if (options->version) {
        std::cout << Options::versionLine() << "\n";
        return 0;
    }
    return GameApp::run(*options, &platform::DesktopWindow::open, &platform::FatalMessageBox::show);
}
