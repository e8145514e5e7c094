#include "core/UserDataJson.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <type_traits>

using nlohmann::ordered_json;

namespace {

// The shortest decimal that reads back as the same float (0.2, not 0.20000000298023224).
double shortestDouble(float value) {
    char buffer[32];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    *result.ptr = '\0';
    return std::strtod(buffer, nullptr);
}

ordered_json encode(int v) { return v; }
ordered_json encode(bool v) { return v; }
ordered_json encode(const std::string& v) { return v; }
ordered_json encode(float v) { return std::isfinite(v) ? ordered_json(shortestDouble(v)) : ordered_json(0.0); }

ordered_json encode(const std::vector<FoodData>& foods) {
    ordered_json a = ordered_json::array();
    for (const FoodData& f : foods) a.push_back({{"name", f.name}, {"cost", f.cost}, {"amount", f.amount}});
    return a;
}

ordered_json encode(const std::vector<DailyQuestData>& quests) {
    ordered_json a = ordered_json::array();
    for (const DailyQuestData& q : quests)
        a.push_back({{"questName", q.questName},
                     {"reward", q.reward},
                     {"isCompleted", q.isCompleted},
                     {"rewardReceived", q.rewardReceived}});
    return a;
}

// Each decode leaves `out` as it is when the value has the wrong type.
void decode(const ordered_json& j, int& out) {
    if (j.is_number_integer()) {
        auto v = j.get<long long>();
        if (v >= std::numeric_limits<int>::min() && v <= std::numeric_limits<int>::max()) out = static_cast<int>(v);
    } else if (j.is_number_float()) {
        double d = j.get<double>();
        if (std::isfinite(d) && d >= std::numeric_limits<int>::min() && d <= std::numeric_limits<int>::max())
            out = static_cast<int>(d);
    }
}
void decode(const ordered_json& j, bool& out) {
    if (j.is_boolean()) out = j.get<bool>();
}
void decode(const ordered_json& j, std::string& out) {
    if (j.is_string()) out = j.get<std::string>();
}
void decode(const ordered_json& j, float& out) {
    if (j.is_number()) {
        double d = j.get<double>();
        if (std::isfinite(d)) out = static_cast<float>(d);
    }
}

void decode(const ordered_json& j, std::vector<FoodData>& foods);
void decode(const ordered_json& j, std::vector<DailyQuestData>& quests);

template <class T>
void member(const ordered_json& obj, const char* key, T& out) {
    if (!obj.is_object()) return;
    auto it = obj.find(key);
    if (it != obj.end()) decode(*it, out);
}

// Keeps the default list's order and names; takes the saved values of each name found.
void decode(const ordered_json& j, std::vector<FoodData>& foods) {
    if (!j.is_array()) return;
    for (FoodData& f : foods) {
        for (const ordered_json& e : j) {
            if (!e.is_object() || !e.contains("name") || !e["name"].is_string() || e["name"] != f.name) continue;
            member(e, "cost", f.cost);
            member(e, "amount", f.amount);
            f.amount = std::max(0, f.amount);
            break;
        }
    }
}

void decode(const ordered_json& j, std::vector<DailyQuestData>& quests) {
    if (!j.is_array()) return;
    for (DailyQuestData& q : quests) {
        for (const ordered_json& e : j) {
            if (!e.is_object() || !e.contains("questName") || !e["questName"].is_string() ||
                e["questName"] != q.questName)
                continue;
            member(e, "reward", q.reward);
            member(e, "isCompleted", q.isCompleted);
            member(e, "rewardReceived", q.rewardReceived);
            break;
        }
    }
}

} // namespace

std::string UserDataJson::serialise(const UserData& record) {
    ordered_json j = ordered_json::object();
    forEachField(record, [&](const char* name, const auto& value) { j[name] = encode(value); });
    return j.dump(2) + "\n";
}

std::optional<UserData> UserDataJson::parse(std::string_view text, std::string* error) {
    ordered_json j = ordered_json::parse(text.begin(), text.end(), nullptr, false);
    if (j.is_discarded() || !j.is_object()) {
        if (error) *error = j.is_discarded() ? "not valid JSON" : "not a JSON object";
        return std::nullopt;
    }
    UserData record;
    forEachField(record, [&](const char* name, auto& value) { member(j, name, value); });

    // Bring values into the ranges the game can show.
    record.gameProgress(record.GameProgress);
    record.eatingProgress(record.EatingProgress);
    record.washProgress(record.WashProgress);
    record.sleepProgress(record.SleepProgress);
    record.exerciseProgress(record.ExerciseProgress);
    if (record.characterIndex != 0 && record.characterIndex != 1) record.characterIndex = 0;
    record.demonStage = std::clamp(record.demonStage, -1, 4);
    record.numOfFoodEaten = std::clamp(record.numOfFoodEaten, 0, 50);
    return record;
}
