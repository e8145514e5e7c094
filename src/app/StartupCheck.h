#pragma once
// What the program makes sure of before the game starts: the data folder can hold the save, no
// other game plays on it, and a save file there can be read (one that cannot is never replaced:
// it may be whole). Each problem is one line naming the file, the reason and the fix.

#include "platform/storage/DataFolderLock.h"

#include <optional>
#include <string>

class StartupCheck {
public:
    /// Checks the current data folder and takes it for this game with `lock` (held from then on);
    /// the first problem found, or nothing when the game can start.
    [[nodiscard]] static std::optional<std::string> run(platform::DataFolderLock& lock);
};
