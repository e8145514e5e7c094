/*
 * Replaces the data folder's save with one supplied as text, in an order that leaves the old save
 * in place until the new one is written. check parses the text and turns down the repairs the
 * parser lists, except for missing members; importText then copies the old save aside, writes the
 * new one and flushes it to disk. run wraps this for the command line, reading the file and
 * choosing the exit code.
 */
#include "app/SaveImport.h"

#include "core/UserDataJson.h"
#include "platform/clock/Clock.h"
#include "platform/clock/StampText.h"
#include "platform/storage/Storage.h"
#include "platform/storage/SyncCheckpoint.h"

#include <cstdio>

namespace {

constexpr std::string_view kMissing = " (missing, default kept)";

// Strictly longer, so a repair must name something before the suffix. The suffix has to match the
// wording UserDataJson::parse uses, or missing members would count as damage.
bool isMissing(const std::string& repair) {
    return repair.size() > kMissing.size() &&
           repair.compare(repair.size() - kMissing.size(), kMissing.size(), kMissing) == 0;
}

// A file name for the moment now, to keep the old save under.
std::string momentSuffix() {
    // Gives for example ".before-import-20261223-090000", which sorts by time.
    const platform::DateTime t = platform::Clock::localNow().local();
    char buffer[48];
    std::snprintf(buffer, sizeof buffer, ".before-import-%04d%02d%02d-%02d%02d%02d", t.year(), t.month(),
                  t.day(), t.hour(), t.minute(), t.second());
    return buffer;
}

// The old save's bytes go to a name of their own; a copy, so the save stays in place until the
// new one replaces it whole.
bool keepAside(const std::filesystem::path& save, std::string& error, std::string& keptAs) {
    std::error_code ec;
    // No save yet is a success with keptAs left empty, which importText passes on.
    if (!std::filesystem::exists(std::filesystem::symlink_status(save, ec))) return true;
    std::string reason;
    const std::optional<std::string> old =
        platform::Storage::readFile(save, &reason, platform::Storage::kRecordLimit);
    if (!old) {
        error = "the save in place cannot be kept aside: " + reason;
        return false;
    }
    const std::string base = save.string() + momentSuffix();
    std::filesystem::path aside = base;
    // Two imports in the same second would share a name, so -1, -2 and so on are tried until one
    // is free and the earlier copy is kept.
    for (int n = 1; std::filesystem::exists(std::filesystem::symlink_status(aside, ec)); ++n)
        aside = base + "-" + std::to_string(n);
    if (!platform::Storage::writeFileAtomic(aside, *old, &reason)) {
        error = "the save in place cannot be kept aside: " + reason;
        return false;
    }
    keptAs = aside.filename().string();
    return true;
}

} // namespace

std::optional<UserData> SaveImport::check(std::string_view text, std::string& error) {
    std::string reason;
    std::vector<std::string> repairs;
    std::optional<UserData> record = UserDataJson::parse(text, &reason, &repairs);
    if (!record) {
        error = "not a Pawhouse save (" + reason + ")";
        return std::nullopt;
    }
    std::size_t fields = 0;
    UserDataJson::forEachField(*record, [&](const char*, const auto&) { ++fields; });
    std::size_t missing = 0;
    for (const std::string& repair : repairs) {
        // The wording of the repair decides the case, and the message quotes it only up to " (".
        if (repair.find("unknown member") != std::string::npos) {
            error = "not a Pawhouse save (it holds " + repair.substr(0, repair.find(" (")) + ")";
            return std::nullopt;
        }
        if (!isMissing(repair)) {
            error = "a damaged save (" + repair + ")";
            return std::nullopt;
        }
        // A repair text with a dot is left out of this count, which is set against the fields
        // forEachField visits. With 20 fields, 10 missing still pass (20 > 20 is false) and 11 do
        // not.
        if (repair.find('.') == std::string::npos) ++missing;
    }
    // An older save lacks a few members; one that lacks most of them is some other file.
    if (missing * 2 > fields) {
        error = "not a Pawhouse save (it holds too few of a save's members)";
        return std::nullopt;
    }
    // The record holds these as text, so they are parsed here only to prove they can be read; a
    // bad one is quoted to at most 40 bytes.
    for (const std::string* stamp :
         {&record->lastPlayTime, &record->lastGameTime, &record->lastEatTime, &record->lastWashTime,
          &record->lastSleepTime, &record->lastExerciseTime}) {
        if (!platform::StampText::parse(*stamp)) {
            error = "a damaged save (a time stamp that cannot be read: \"" + stamp->substr(0, 40) + "\")";
            return std::nullopt;
        }
    }
    return record;
}

bool SaveImport::importText(std::string_view text, std::string& error, std::string* keptAs) {
    const std::optional<UserData> record = check(text, error);
    if (!record) return false;
    const std::filesystem::path save = UserData::filePath();
    std::string aside;
    // Must come before the write below: if the copy fails, the import stops with the old save
    // untouched.
    if (!keepAside(save, error, aside)) return false;
    std::string reason;
    if (!platform::Storage::writeFileAtomic(save, UserDataJson::serialise(*record), &reason)) {
        error = reason;
        return false;
    }
    // An import is rare and the player waits for it: it is on the disk before we say so.
    platform::SyncCheckpoint::saved(save);
    platform::SyncCheckpoint::flush();
    if (keptAs) *keptAs = aside;
    return true;
}

int SaveImport::run(const std::filesystem::path& file, std::ostream& out) {
    std::string reason;
    const std::optional<std::string> text =
        platform::Storage::readFile(file, &reason, platform::Storage::kRecordLimit);
    std::string error;
    std::string keptAs;
    if (!text) {
        error = reason;
    } else if (importText(*text, error, &keptAs)) {
        out << "pawhouse: imported " << file.string();
        if (!keptAs.empty()) out << "; the save it replaced is kept as " << keptAs;
        out << "\n";
        return 0;
    }
    out << "pawhouse: nothing imported: " << file.string() << ": " << error << "\n";
    return 2;
}
