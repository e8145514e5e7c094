/*
 * Builds a portable copy of the current save and writes it to a file. exportText reads the save,
 * parses it and serialises it again, then puts the result through SaveImport::check; run adds the
 * file writing and the report line.
 */
#include "app/SaveExport.h"

#include "app/SaveImport.h"
#include "core/UserData.h"
#include "core/UserDataJson.h"
#include "platform/storage/Storage.h"

std::optional<std::string> SaveExport::exportText(std::string& error) {
    const std::filesystem::path save = UserData::filePath();
    std::error_code ec;
    // symlink_status does not follow links, so a dangling link is not taken for a missing save;
    // the read below reports it instead.
    if (!std::filesystem::exists(std::filesystem::symlink_status(save, ec))) {
        error = "there is no save yet in " + save.parent_path().string();
        return std::nullopt;
    }
    std::string reason;
    const std::optional<std::string> text =
        platform::Storage::readFile(save, &reason, platform::Storage::kRecordLimit);
    if (!text) {
        error = reason;
        return std::nullopt;
    }
    // As the game reads it: values out of range come out mended, as the next start would mend them.
    const std::optional<UserData> record = UserDataJson::parse(*text, &reason);
    if (!record) {
        error = save.string() + " is damaged (" + reason + "); start the game once to set it aside";
        return std::nullopt;
    }
    std::string exported = UserDataJson::serialise(*record);
    // The import's own check runs on the exact text to be written, so a text it refuses is not
    // handed out.
    if (!SaveImport::check(exported, reason)) {
        error = save.string() + " holds " + reason + "; start the game once to mend it";
        return std::nullopt;
    }
    return exported;
}

int SaveExport::run(const std::filesystem::path& file, std::ostream& out) {
    std::string error;
    const std::optional<std::string> text = exportText(error);
    if (text && platform::Storage::writeFileAtomic(file, *text, &error)) {
        out << "pawhouse: exported the save to " << file.string() << "\n";
        return 0;
    }
    out << "pawhouse: nothing exported: " << error << "\n";
    return 2;
}
