#pragma once
// `pawhouse --export FILE`: the current save, as the game reads it, written where the player
// can carry it to another machine or browser (which take it with --import). The browser's
// download calls exportText().

#include <filesystem>
#include <optional>
#include <ostream>
#include <string>

class SaveExport {
public:
    /// The data folder's save as a file that an import takes, or nothing with the reason (no save
    /// yet, one that cannot be read, or one so damaged that the game would start over).
    [[nodiscard]] static std::optional<std::string> exportText(std::string& error);
    /// The command: writes the save to the file; one line on `out`; 0, or 2 when nothing was written.
    [[nodiscard]] static int run(const std::filesystem::path& file, std::ostream& out);
};
