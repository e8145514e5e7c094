#pragma once
// `pawhouse --import FILE`: a save brought from another machine or browser becomes this data
// folder's. It is checked as strictly as a load would take it and more: a file that is not a
// Pawhouse save, or one a load would have to repair, changes nothing. The save it replaces is
// kept aside (User.json.before-import-<moment>), then the new one is written atomically.
// The browser's upload calls importText() with the file's bytes; a game that is running then
// reads the record again (UserData::ReadUserData) before its next save would write the old one.

#include "core/UserData.h"

#include <filesystem>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>

class SaveImport {
public:
    /// The record in a save's text, or nothing with the reason: not JSON, not a Pawhouse save
    /// (none of a save's members, or members a save never has), or a value a load would repair.
    /// Members an older save lacks are no fault: they take their first-run values.
    [[nodiscard]] static std::optional<UserData> check(std::string_view text, std::string& error);
    /// Installs a save's text as this data folder's; false (nothing changed) with the reason.
    /// `keptAs` gets the name the old save was kept under ("" when there was none).
    [[nodiscard]] static bool importText(std::string_view text, std::string& error,
                                         std::string* keptAs = nullptr);
    /// The command: reads the file and imports it; one line on `out`; 0, or 2 when nothing changed.
    [[nodiscard]] static int run(const std::filesystem::path& file, std::ostream& out);
};
