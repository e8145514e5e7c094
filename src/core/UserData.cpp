#include "core/UserData.h"

#include "core/NeedTable.h"
#include "core/UserDataJson.h"
#include "platform/clock/Clock.h"
#include "platform/clock/StampText.h"
#include "platform/storage/Storage.h"
#include "platform/storage/SyncCheckpoint.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

std::string nowStamp() { return platform::StampText::format(platform::Clock::localNow()); }

// A file-name-safe moment, for the name of a file kept aside (".corrupt-…", ".repaired-…").
std::string asideSuffix(const char* kind) {
    const platform::DateTime t = platform::Clock::localNow().local();
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%s%04d%02d%02d-%02d%02d%02d", kind, t.year(), t.month(), t.day(),
                  t.hour(), t.minute(), t.second());
    return buffer;
}

} // namespace

// One reading of the clock for all six stamps: they name one moment (and a record is built at
// every read-back of a save).
UserData::UserData()
    : lastPlayTime(nowStamp()), lastGameTime(lastPlayTime), lastEatTime(lastPlayTime),
      lastWashTime(lastPlayTime), lastSleepTime(lastPlayTime), lastExerciseTime(lastPlayTime),
      listFoods(defaultFoods()), listDailyQuest(defaultQuests()) {}

std::vector<FoodData> UserData::defaultFoods() {
    return {{"worm", 18, 1},    {"gecho", 18, 0}, {"hopper", 27, 0},  {"cockroach", 27, 0},
            {"seed", 45, 0},    {"fish", 45, 0},  {"milk", 45, 0},    {"bread", 90, 0},
            {"milktea", 90, 0}, {"rat", 180, 0},  {"poison", 999, 0}, {"fairy", 999, 0}};
}

std::vector<DailyQuestData> UserData::defaultQuests() {
    return {{"Feed once", 150},           {"Exercise once", 150},       {"WC once", 150},
            {"Play mini game once", 150}, {"Maximize satiety", 150},    {"Get enough sleep", 150},
            {"Maximize happiness", 150},  {"Maximize physically", 150}, {"Maximize cleanliness", 150}};
}

void UserData::assignNeed(float& field, float value) {
    if (std::isnan(value)) return;
    if (value <= 0.0f) {
        field = 0.0f;
    } else if (value >= 1.0f) {
        field = 1.0f;
    } else {
        field = value;
    }
}

float UserData::need(Need need) const { return (this->*NeedTable::row(need).progress)(); }

void UserData::raiseNeed(Need need, float amount) {
    const NeedRow& row = NeedTable::row(need);
    (this->*row.setProgress)((this->*row.progress)() + amount);
    this->*row.stamp = nowStamp();
}

void UserData::completeQuest(Quest quest) {
    if (indexOf(quest) < listDailyQuest.size()) listDailyQuest[indexOf(quest)].isCompleted = true;
}

std::filesystem::path UserData::filePath() { return platform::Storage::dataDirectory() / "User.json"; }

void UserData::Init() { InitUserData(); }

void UserData::InitUserData() {
    saveBlocked_ = false;
    const std::filesystem::path path = filePath();
    platform::Storage::removeStaleTemporaries(path);
    std::error_code ec;
    if (std::filesystem::exists(path, ec) || std::filesystem::is_symlink(path, ec)) {
        if (readRecord(true)) return;
        // Never overwrite what we could not read: it may still hold the player's progress.
        const std::string suffix = asideSuffix(".corrupt-");
        if (platform::Storage::moveAside(path, suffix)) {
            std::fprintf(stderr,
                         "User.json could not be read; it was kept as User.json%s and a new record started\n",
                         suffix.c_str());
        } else {
            std::fprintf(stderr,
                         "User.json could not be read or set aside; this session plays without saving "
                         "over it\n");
            saveBlocked_ = true;
            Instance = std::make_shared<UserData>(*this);
            return;
        }
    }
    Instance = std::make_shared<UserData>(*this);
    writeFile(*Instance);
}

std::shared_ptr<UserData> UserData::ReadUserData() { return readRecord(false); }

std::shared_ptr<UserData> UserData::readRecord(bool atStart) {
    std::string error;
    std::optional<std::string> text =
        platform::Storage::readFile(filePath(), &error, platform::Storage::kRecordLimit);
    if (!text) {
        std::fprintf(stderr, "User.json could not be read: %s\n", error.c_str());
        return nullptr;
    }
    std::vector<std::string> repairs;
    std::optional<UserData> record = UserDataJson::parse(*text, &error, atStart ? &repairs : nullptr);
    if (!record) {
        std::fprintf(stderr, "User.json could not be parsed: %s\n", error.c_str());
        return nullptr;
    }
    if (atStart) {
        record->settleStamps(repairs);
        if (!repairs.empty()) keepRepairedCopy(*text, repairs);
    }
    Instance = std::make_shared<UserData>(std::move(*record));
    return Instance;
}

void UserData::settleStamps(std::vector<std::string>& repairs) {
    // A stamp that cannot be read counts as now; written back as now, its need decays again from here.
    // One in an older form (local time of some locale, no offset) is written again in the current
    // form, naming the same instant, so a later change of locale or zone cannot read it otherwise.
    struct Stamp {
        const char* name;
        std::string UserData::*field;
    };
    static const Stamp kStamps[] = {
        {"lastPlayTime", &UserData::lastPlayTime},   {"lastGameTime", &UserData::lastGameTime},
        {"lastEatTime", &UserData::lastEatTime},     {"lastWashTime", &UserData::lastWashTime},
        {"lastSleepTime", &UserData::lastSleepTime}, {"lastExerciseTime", &UserData::lastExerciseTime}};
    for (const Stamp& stamp : kStamps) {
        std::string& text = this->*stamp.field;
        if (platform::StampText::isCurrentForm(text)) continue;
        if (const std::optional<platform::ZonedTime> moment = platform::StampText::parse(text)) {
            text = platform::StampText::format(*moment);
            continue;
        }
        text = nowStamp();
        repairs.push_back(std::string(stamp.name) + " (unreadable time, now used)");
    }
}

void UserData::keepRepairedCopy(const std::string& text, const std::vector<std::string>& repairs) {
    // One line, the members grouped by what was done to them: "missing, default kept: a, b; …".
    std::vector<std::pair<std::string, std::string>> groups;
    for (const std::string& r : repairs) {
        const std::size_t open = r.rfind(" (");
        const std::string member = open == std::string::npos ? r : r.substr(0, open);
        const std::string why =
            open == std::string::npos ? "repaired" : r.substr(open + 2, r.size() - open - 3);
        auto group =
            std::find_if(groups.begin(), groups.end(), [&](const auto& g) { return g.first == why; });
        if (group == groups.end()) {
            groups.emplace_back(why, member);
        } else {
            group->second += ", " + member;
        }
    }
    std::string line;
    for (const auto& [why, members] : groups)
        line += (line.empty() ? "" : "; ") + why + ": " + members;
    const std::filesystem::path path = filePath();
    const std::string base = path.string() + asideSuffix(".repaired-");
    std::string copy = base;
    std::error_code ec;
    for (int n = 1; std::filesystem::exists(copy, ec) && n < 1000; ++n)
        copy = base + "-" + std::to_string(n);
    std::string error;
    if (platform::Storage::writeFileAtomic(copy, text, &error)) {
        std::fprintf(stderr, "User.json repaired: %s; the file as it was is kept as %s\n", line.c_str(),
                     std::filesystem::path(copy).filename().c_str());
        return;
    }
    // Without a copy the repaired values would replace the player's own for good.
    std::fprintf(stderr,
                 "User.json repaired: %s; no copy could be kept (%s), so this session does not save\n",
                 line.c_str(), error.c_str());
    saveBlocked_ = true;
}

bool UserData::writeFile(const UserData& record) {
    if (saveBlocked_) return false;
    std::string error;
    const std::filesystem::path path = filePath();
    if (platform::Storage::writeFileAtomic(path, UserDataJson::serialise(record), &error)) {
        platform::SyncCheckpoint::saved(path);
        return true;
    }
    std::fprintf(stderr, "User.json was not saved (%s); the change is kept and saved with the next change\n",
                 error.c_str());
    return false;
}

void UserData::UpdateUserData() { UpdateUserData(nullptr); }

void UserData::UpdateUserData(const std::function<void()>& callback) {
    if (!Instance) {
        std::fprintf(stderr, "UpdateUserData before the record was loaded; ignored\n");
        return;
    }
    if (callback) callback();
    // Reading back a file we failed to write would lose the change: keep a fresh copy instead.
    if (!writeFile(*Instance) || !ReadUserData()) Instance = std::make_shared<UserData>(*Instance);
}
