#include "core/UserData.h"

#include "core/NeedTable.h"
#include "core/UserDataJson.h"
#include "platform/clock/Clock.h"
#include "platform/clock/StampText.h"
#include "platform/storage/RepeatedFailure.h"
#include "platform/storage/Storage.h"
#include "platform/storage/SyncCheckpoint.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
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

// The names also serve as keys when a saved file is merged: the parser keeps this list's names and
// order and drops saved entries with other names. Renaming a food therefore loses its saved
// amount.
std::vector<FoodData> UserData::defaultFoods() {
    return {{"worm", 18, 1},    {"gecho", 18, 0}, {"hopper", 27, 0},  {"cockroach", 27, 0},
            {"seed", 45, 0},    {"fish", 45, 0},  {"milk", 45, 0},    {"bread", 90, 0},
            {"milktea", 90, 0}, {"rat", 180, 0},  {"poison", 999, 0}, {"fairy", 999, 0}};
}

// Matched by name on loading, like the foods, so a reworded quest starts again from its defaults.
std::vector<DailyQuestData> UserData::defaultQuests() {
    return {{"Feed once", 150},           {"Exercise once", 150},       {"WC once", 150},
            {"Play mini game once", 150}, {"Maximize satiety", 150},    {"Get enough sleep", 150},
            {"Maximize happiness", 150},  {"Maximize physically", 150}, {"Maximize cleanliness", 150}};
}

// NaN leaves the old value in place; it fails both comparisons below and would otherwise be stored
// by the last branch. Other values are clamped: 1.3 becomes 1, and -0.2 becomes 0.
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

const std::filesystem::path& UserData::filePath() {
    // Built again only when the data directory changes: a save may run every frame.
    const std::filesystem::path& directory = platform::Storage::dataDirectory();
    if (filePath_.empty() || directory.native() != filePathFolder_) {
        filePathFolder_ = directory.native();
        filePath_ = directory / "User.json";
    }
    return filePath_;
}

int UserData::addCount(int count, int gain, int times) {
    const std::int64_t sum = std::int64_t{count} + std::int64_t{gain} * times;
    return static_cast<int>(std::clamp<std::int64_t>(sum, 0, kMaxCount));
}

void UserData::Init() { InitUserData(); }

void UserData::InitUserData() {
    saveBlocked_ = false;
    saveTrouble_.reset();
    readBackTrouble_.reset();
    const std::filesystem::path path = filePath();
    platform::Storage::removeStaleTemporaries(path);
    platform::SyncCheckpoint::removeStaleTemporaries(path);
    platform::ReadFailure failure;
    const std::optional<std::string> text =
        platform::Storage::readFile(path, failure, platform::Storage::kRecordLimit);
    if (!text && failure.kind == platform::ReadFailure::Kind::Missing) {
        Instance = std::make_shared<UserData>(*this);
        writeFile(*Instance);
        return;
    }
    if (!text && failure.kind != platform::ReadFailure::Kind::TooLarge) {
        // There but unreadable: it may hold the player's progress whole, so it is never replaced.
        // (The program checks this before it starts; this is a file that went bad since.)
        std::fprintf(stderr, "pawhouse: %s; this session plays without saving\n",
                     failure.explain(path).c_str());
        saveBlocked_ = true;
        Instance = std::make_shared<UserData>(*this);
        return;
    }
    std::string error = text ? std::string() : failure.reason;
    if (text && adopt(*text, error)) return;
    setAsideDamaged(error);
}

void UserData::setAsideDamaged(const std::string& why) {
    const std::filesystem::path path = filePath();
    // A power cut can leave a save renamed into place before its bytes reached the disk: the
    // checkpoint's copy then holds the last second's progress.
    std::optional<UserData> restored = readCheckpointCopy();
    const std::string suffix = asideSuffix(".corrupt-");
    if (!platform::Storage::moveAside(path, suffix)) {
        // Never overwrite what we could not read: it may still hold the player's progress.
        std::fprintf(stderr,
                     "pawhouse: User.json is damaged (%s) and could not be set aside; this session plays "
                     "without saving over it\n",
                     why.c_str());
        saveBlocked_ = true;
        Instance = std::make_shared<UserData>(restored ? *restored : *this);
        return;
    }
    std::fprintf(stderr, "pawhouse: User.json is damaged (%s); it was kept as User.json%s and %s\n",
                 why.c_str(), suffix.c_str(),
                 restored ? "the last checkpoint was restored" : "a new record started");
    Instance = std::make_shared<UserData>(restored ? std::move(*restored) : *this);
    writeFile(*Instance);
}

std::optional<UserData> UserData::readCheckpointCopy() {
    const std::optional<std::string> text = platform::Storage::readFile(
        platform::SyncCheckpoint::copyOf(filePath()), nullptr, platform::Storage::kRecordLimit);
    if (!text) return std::nullopt;
    std::optional<UserData> record = UserDataJson::parse(*text);
    if (!record) return std::nullopt;
    std::vector<std::string> repairs;
    record->settleStamps(repairs);
    return record;
}

bool UserData::adopt(const std::string& text, std::string& error) {
    std::vector<std::string> repairs;
    std::optional<UserData> record = UserDataJson::parse(text, &error, &repairs);
    if (!record) return false;
    record->settleStamps(repairs);
    if (!repairs.empty()) keepRepairedCopy(text, repairs);
    Instance = std::make_shared<UserData>(std::move(*record));
    return true;
}

std::shared_ptr<UserData> UserData::ReadUserData() {
    std::string error;
    const std::optional<std::string> text =
        platform::Storage::readFile(filePath(), &error, platform::Storage::kRecordLimit);
    std::optional<UserData> record;
    if (text) record = UserDataJson::parse(*text, &error);
    if (!record) {
        std::fprintf(stderr, "pawhouse: User.json could not be loaded: %s\n", error.c_str());
        return nullptr;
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
    for (int n = 1; platform::Storage::exists(copy) && n < 1000; ++n)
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

bool UserData::writeFile(const UserData& record) { return writeText(UserDataJson::serialise(record)); }

bool UserData::writeText(std::string_view text, platform::Storage::ReadBack* back) {
    if (saveBlocked_) return false;
    std::string error;
    const std::filesystem::path& path = filePath();
    const bool written = back != nullptr ? platform::Storage::writeFileAtomic(path, text, *back, &error)
                                         : platform::Storage::writeFileAtomic(path, text, &error);
    if (written) {
        platform::SyncCheckpoint::saved(path);
        if (std::optional<std::string> line = saveTrouble_.succeeded())
            std::fprintf(stderr, "%s\n", line->c_str());
        return true;
    }
    // A save may run every frame: a disk that stays full must not fill the terminal as well.
    if (std::optional<std::string> line = saveTrouble_.failed(error, secondsNow()))
        std::fprintf(stderr, "%s\n", line->c_str());
    return false;
}

void UserData::readBack(std::string_view written, bool asItIs) {
    if (!readBack_.read) {
        // Reading back a file we could not read would lose the change: keep a fresh copy instead.
        reportReadBack("it does not read back: " + readBack_.failure.message(filePath()));
        renewInstance();
        return;
    }
    const std::string_view text = readBack_.bytes();
    // The very text of a record that reads back as it is: parsing it gives that record.
    if (asItIs && text == written) {
        renewInstance();
        return;
    }
    std::string error;
    std::vector<std::string> repairs;
    std::optional<UserData> record = UserDataJson::parse(text, &error, &repairs);
    if (!record) {
        reportReadBack("it does not read back: " + error);
        renewInstance();
        return;
    }
    // The file holds exactly the record, or the save has a fault: a value the file cannot hold.
    if (!repairs.empty() || *record != *Instance) {
        std::string what;
        for (const std::string& r : repairs)
            what += (what.empty() ? "" : ", ") + r;
        reportReadBack("it reads back changed: " + (what.empty() ? std::string("values differ") : what));
    }
    Instance = std::make_shared<UserData>(std::move(*record));
}

void UserData::renewInstance() {
    std::shared_ptr<UserData> old = std::move(Instance);
    // Held nowhere else, the old object can give up its strings and lists: no one sees it emptied.
    Instance =
        old.use_count() == 1 ? std::make_shared<UserData>(std::move(*old)) : std::make_shared<UserData>(*old);
}

void UserData::reportReadBack(const std::string& fault) {
    if (std::optional<std::string> line = readBackTrouble_.failed(fault, secondsNow()))
        std::fprintf(stderr, "%s\n", line->c_str());
}

double UserData::secondsNow() {
    return static_cast<double>(platform::Clock::localNow().utc().microsecondsSinceEpoch()) / 1e6;
}

void UserData::UpdateUserData() { UpdateUserData(nullptr); }

void UserData::UpdateUserData(const std::function<void()>& callback) {
    if (!Instance) {
        std::fprintf(stderr, "pawhouse: UpdateUserData before the record was loaded; ignored\n");
        return;
    }
    if (callback) callback();
    const UserDataWriter::Text text = writer_.write(*Instance);
    if (!writeText(text.bytes, &readBack_)) {
        renewInstance();
        return;
    }
    readBack(text.bytes, text.readsBackAsItIs);
}
