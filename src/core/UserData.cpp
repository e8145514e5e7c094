#include "core/UserData.h"

#include "core/UserDataJson.h"
#include "platform/clock/Clock.h"
#include "platform/clock/StampText.h"
#include "platform/storage/Storage.h"

#include <cmath>
#include <cstdio>

namespace {

std::string nowStamp() { return platform::StampText::format(platform::Clock::localNow()); }

// A file-name-safe moment, for the name of a damaged file set aside.
std::string asideSuffix() {
    platform::DateTime t = platform::Clock::localNow();
    char buffer[48];
    std::snprintf(buffer, sizeof buffer, ".corrupt-%04d%02d%02d-%02d%02d%02d", t.year(), t.month(), t.day(),
                  t.hour(), t.minute(), t.second());
    return buffer;
}

} // namespace

UserData::UserData()
    : lastPlayTime(nowStamp()), lastGameTime(nowStamp()), lastEatTime(nowStamp()), lastWashTime(nowStamp()),
      lastSleepTime(nowStamp()), lastExerciseTime(nowStamp()), listFoods(defaultFoods()),
      listDailyQuest(defaultQuests()) {}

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

std::filesystem::path UserData::filePath() { return platform::Storage::dataDirectory() / "User.json"; }

void UserData::Init() { InitUserData(); }

void UserData::InitUserData() {
    const std::filesystem::path path = filePath();
    platform::Storage::removeStaleTemporaries(path);
    std::error_code ec;
    if (std::filesystem::exists(path, ec)) {
        if (ReadUserData()) return;
        // Never overwrite what we could not read: it may still hold the player's progress.
        const std::string suffix = asideSuffix();
        if (platform::Storage::moveAside(path, suffix)) {
            std::fprintf(stderr,
                         "User.json could not be read; it was kept as User.json%s and a new record started\n",
                         suffix.c_str());
        } else {
            std::fprintf(stderr,
                         "User.json could not be read or set aside; playing without saving over it\n");
            Instance = std::make_shared<UserData>(*this);
            return;
        }
    }
    Instance = std::make_shared<UserData>(*this);
    writeFile(*Instance);
}

std::shared_ptr<UserData> UserData::ReadUserData() {
    std::string error;
    std::optional<std::string> text =
        platform::Storage::readFile(filePath(), &error, platform::Storage::kRecordLimit);
    if (!text) {
        std::fprintf(stderr, "User.json could not be read: %s\n", error.c_str());
        return nullptr;
    }
    std::optional<UserData> record = UserDataJson::parse(*text, &error);
    if (!record) {
        std::fprintf(stderr, "User.json could not be parsed: %s\n", error.c_str());
        return nullptr;
    }
    Instance = std::make_shared<UserData>(std::move(*record));
    return Instance;
}

bool UserData::writeFile(const UserData& record) {
    std::string error;
    if (platform::Storage::writeFileAtomic(filePath(), UserDataJson::serialise(record), &error)) return true;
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
