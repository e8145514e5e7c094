#pragma once
// A problem that stops the game before its window opens, shown in a message box as well: a game
// started from the desktop's menu has no terminal for its stderr.

#include <string>

namespace platform {

class FatalMessageBox {
public:
    /// Shows the text in the system's simple error box and waits for the player to close it;
    /// nothing happens when no box can be shown (no display).
    static void show(const std::string& text);
};

} // namespace platform
