#include "core/UserDataJson.h"

#include "core/JsonScanner.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <type_traits>

// The record is saved at every change, sometimes every frame, so both directions avoid
// building a JSON tree: the writer prints straight into a string and the reader takes
// nlohmann's parse events one by one.

namespace {

// --- writing ---------------------------------------------------------------------------

void appendString(std::string& out, const std::string& s) {
    out += '"';
    for (unsigned char c : s) {
        switch (c) {
        case '"':
            out += "\\\"";
            break;
        case '\\':
            out += "\\\\";
            break;
        case '\b':
            out += "\\b";
            break;
        case '\f':
            out += "\\f";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\t':
            out += "\\t";
            break;
        default:
            if (c < 0x20) {
                static const char* hex = "0123456789abcdef";
                out += "\\u00";
                out += hex[c >> 4];
                out += hex[c & 0xF];
            } else {
                out += static_cast<char>(c);
            }
        }
    }
    out += '"';
}

void appendValue(std::string& out, int v) { out += std::to_string(v); }
void appendValue(std::string& out, bool v) { out += v ? "true" : "false"; }
void appendValue(std::string& out, const std::string& v) { appendString(out, v); }

// The shortest decimal that reads back as the same float (0.2, not 0.20000000298023224).
void appendValue(std::string& out, float v) {
    if (!std::isfinite(v)) v = 0.0f;
    char buffer[32];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, v);
    std::string_view text(buffer, static_cast<std::size_t>(result.ptr - buffer));
    out += text;
    if (text.find_first_of(".e") == std::string_view::npos) out += ".0";
}

void appendKey(std::string& out, const char* key, int indent) {
    out.append(static_cast<std::size_t>(indent), ' ');
    out += '"';
    out += key;
    out += "\": ";
}

template <class T, class F> void appendList(std::string& out, const std::vector<T>& items, F&& members) {
    if (items.empty()) {
        out += "[]";
        return;
    }
    out += "[\n";
    for (std::size_t i = 0; i < items.size(); ++i) {
        out += "    {\n";
        bool first = true;
        members(items[i], [&](const char* key, const auto& value) {
            if (!first) out += ",\n";
            first = false;
            appendKey(out, key, 6);
            appendValue(out, value);
        });
        out += "\n    }";
        out += i + 1 < items.size() ? ",\n" : "\n";
    }
    out += "  ]";
}

void appendValue(std::string& out, const std::vector<FoodData>& foods) {
    appendList(out, foods, [](const FoodData& f, auto&& member) {
        member("name", f.name);
        member("cost", f.cost);
        member("amount", f.amount);
    });
}

void appendValue(std::string& out, const std::vector<DailyQuestData>& quests) {
    appendList(out, quests, [](const DailyQuestData& q, auto&& member) {
        member("questName", q.questName);
        member("reward", q.reward);
        member("isCompleted", q.isCompleted);
        member("rewardReceived", q.rewardReceived);
    });
}

// --- reading ---------------------------------------------------------------------------

using Scalar = JsonScanner::Scalar;
using Kind = JsonScanner::Kind;

// Collects what the reader had to change, for the one line that names every repaired member.
class RepairLog {
public:
    explicit RepairLog(std::vector<std::string>* out) : out_(out) {}
    void note(std::string_view member, std::string_view why) const {
        if (out_ == nullptr) return;
        std::string entry(member);
        entry += " (";
        entry += why;
        entry += ')';
        out_->push_back(std::move(entry));
    }

private:
    std::vector<std::string>* out_;
};

struct IntRange {
    int low;
    int high;
};

// Coins, costs, rewards, scores and counts are never negative; a few fields have tighter bounds.
IntRange rangeOf(std::string_view name) {
    constexpr int kMax = std::numeric_limits<int>::max();
    if (name == "demonStage") return {-1, 4};
    if (name == "numOfFoodEaten") return {0, 50};
    if (name == "characterIndex") return {0, 1};
    return {0, kMax};
}

void assign(int& out, const Scalar& v, std::string_view name, const RepairLog& log) {
    if (v.kind != Kind::Number) {
        log.note(name, "wrong type, default kept");
        return;
    }
    const IntRange range = rangeOf(name);
    if (name == "characterIndex" && (!v.integer || *v.integer < 0 || *v.integer > 1)) {
        out = 0; // a skin that does not exist falls back to the first one
        log.note(name, "no such skin, 0 used");
        return;
    }
    if (v.integer) {
        const std::int64_t clamped = std::clamp<std::int64_t>(*v.integer, range.low, range.high);
        if (clamped != *v.integer) log.note(name, "out of range, clamped");
        out = static_cast<int>(clamped);
        return;
    }
    // A fraction, or a whole number too large for 64 bits (maybe infinite).
    const double clamped =
        std::clamp(v.number, static_cast<double>(range.low), static_cast<double>(range.high));
    const double whole = std::trunc(clamped);
    log.note(name, whole != v.number ? (clamped != v.number ? "out of range, clamped" : "not a whole number")
                                     : "not a whole number");
    out = static_cast<int>(whole);
}
void assign(bool& out, const Scalar& v, std::string_view name, const RepairLog& log) {
    if (v.kind == Kind::Bool) {
        out = v.boolean;
    } else {
        log.note(name, "wrong type, default kept");
    }
}
void assign(std::string& out, const Scalar& v, std::string_view name, const RepairLog& log) {
    if (v.kind == Kind::String) {
        out = v.text;
    } else {
        log.note(name, "wrong type, default kept");
    }
}
void assign(float& out, const Scalar& v, std::string_view name, const RepairLog& log) {
    if (v.kind != Kind::Number) {
        log.note(name, "wrong type, default kept");
        return;
    }
    // Needs are the record's only floats: 0..1.
    const double clamped = std::clamp(v.number, 0.0, 1.0);
    if (clamped != v.number) log.note(name, "out of range, clamped");
    out = static_cast<float>(clamped);
}

// One element of a saved list, as far as it could be read.
struct Entry {
    std::vector<std::pair<std::string, Scalar>> members;
    [[nodiscard]] const Scalar* find(std::string_view key) const {
        for (const auto& [k, v] : members)
            if (k == key) return &v;
        return nullptr;
    }
    [[nodiscard]] const std::string* name(std::string_view key) const {
        const Scalar* v = find(key);
        return v && v->kind == Kind::String ? &v->text : nullptr;
    }
};

// Reads a list of flat objects; anything else in it is skipped.
bool readEntries(JsonScanner& in, std::vector<Entry>& out, std::string_view listName, const RepairLog& log) {
    if (in.peek() != Kind::Array) {
        log.note(listName, "wrong type, default kept");
        return in.skipValue();
    }
    if (!in.beginArray()) return false;
    while (in.nextElement()) {
        if (in.peek() != Kind::Object) {
            log.note(listName, "an entry that is no object, skipped");
            if (!in.skipValue()) return false;
            continue;
        }
        if (!in.beginObject()) return false;
        Entry& entry = out.emplace_back();
        std::string key;
        while (in.nextKey(key)) {
            const std::optional<Kind> kind = in.peek();
            if (kind == Kind::Object || kind == Kind::Array) {
                if (!in.skipValue()) return false;
                continue;
            }
            Scalar value;
            if (!in.readScalar(value)) return false;
            entry.members.emplace_back(key, std::move(value));
        }
        if (in.failed()) return false;
    }
    return !in.failed();
}

template <class T>
void take(const Entry& e, const std::string& owner, const char* key, T& out, const RepairLog& log) {
    if (const Scalar* v = e.find(key)) {
        assign(out, *v, owner + "." + key, log);
    } else {
        log.note(owner + "." + key, "missing, default kept");
    }
}

const Entry* findByName(const std::vector<Entry>& saved, const char* key, const std::string& name) {
    // The last entry of a name wins, as the last of a repeated member does.
    const Entry* found = nullptr;
    for (const Entry& e : saved)
        if (const std::string* n = e.name(key); n && *n == name) found = &e;
    return found;
}

template <class T>
void reportUnknown(const std::vector<Entry>& saved, const char* key, const std::vector<T>& known,
                   std::string_view listName, const RepairLog& log, std::string T::*nameField) {
    for (const Entry& e : saved) {
        const std::string* n = e.name(key);
        if (!n) {
            log.note(std::string(listName), "an entry without a name, skipped");
            continue;
        }
        if (std::none_of(known.begin(), known.end(), [&](const T& k) { return k.*nameField == *n; }))
            log.note(std::string(listName) + "." + *n, "unknown, dropped");
    }
}

// Keeps the default list's order and names; takes the saved values of each name found.
void merge(const std::vector<Entry>& saved, std::vector<FoodData>& foods, const RepairLog& log) {
    for (FoodData& f : foods) {
        const std::string owner = "listFoods." + f.name;
        const Entry* e = findByName(saved, "name", f.name);
        if (!e) {
            log.note(owner, "missing, default kept");
            continue;
        }
        take(*e, owner, "cost", f.cost, log);
        take(*e, owner, "amount", f.amount, log);
    }
    reportUnknown(saved, "name", foods, "listFoods", log, &FoodData::name);
}

void merge(const std::vector<Entry>& saved, std::vector<DailyQuestData>& quests, const RepairLog& log) {
    for (DailyQuestData& q : quests) {
        const std::string owner = "listDailyQuest." + q.questName;
        const Entry* e = findByName(saved, "questName", q.questName);
        if (!e) {
            log.note(owner, "missing, default kept");
            continue;
        }
        take(*e, owner, "reward", q.reward, log);
        take(*e, owner, "isCompleted", q.isCompleted, log);
        take(*e, owner, "rewardReceived", q.rewardReceived, log);
    }
    reportUnknown(saved, "questName", quests, "listDailyQuest", log, &DailyQuestData::questName);
}

} // namespace

std::string UserDataJson::serialise(const UserData& record) {
    std::string out;
    out.reserve(4096);
    out += "{\n";
    bool first = true;
    forEachField(record, [&](const char* name, const auto& value) {
        if (!first) out += ",\n";
        first = false;
        appendKey(out, name, 2);
        appendValue(out, value);
    });
    out += "\n}\n";
    return out;
}

std::optional<UserData> UserDataJson::parse(std::string_view text, std::string* error,
                                            std::vector<std::string>* repairs) {
    const RepairLog log(repairs);
    auto failAt = [&](JsonScanner&, const char* what) -> std::optional<UserData> {
        if (error) *error = what;
        return std::nullopt;
    };
    JsonScanner in(text);
    if (in.peek() != Kind::Object) {
        if (error) *error = in.peek() ? "not a JSON object" : "not valid JSON";
        return std::nullopt;
    }
    UserData record;
    std::vector<Entry> foods;
    std::vector<Entry> quests;
    bool sawFoods = false;
    bool sawQuests = false;
    static const std::size_t kFields = [] {
        UserData probe;
        std::size_t n = 0;
        forEachField(probe, [&](const char*, auto&) { ++n; });
        return n;
    }();
    std::vector<char> seen(kFields, 0);
    if (!in.beginObject()) return failAt(in, "not valid JSON");
    std::string key;
    while (in.nextKey(key)) {
        if (key == "listFoods" || key == "listDailyQuest") {
            const bool isFoods = key == "listFoods";
            (isFoods ? sawFoods : sawQuests) = true;
            if (!readEntries(in, isFoods ? foods : quests, key, log)) return failAt(in, "not valid JSON");
            continue;
        }
        bool known = false;
        bool ok = true;
        std::size_t index = 0;
        forEachField(record, [&](const char* name, auto& member) {
            using Member = std::decay_t<decltype(member)>;
            if constexpr (!std::is_same_v<Member, std::vector<FoodData>> &&
                          !std::is_same_v<Member, std::vector<DailyQuestData>>) {
                if (!known && key == name) {
                    known = true;
                    seen[index] = true;
                    const std::optional<Kind> kind = in.peek();
                    if (kind == Kind::Object || kind == Kind::Array) {
                        log.note(name, "wrong type, default kept");
                        ok = in.skipValue();
                    } else {
                        Scalar value;
                        ok = in.readScalar(value);
                        if (ok) assign(member, value, name, log);
                    }
                }
            }
            ++index;
        });
        if (!known) {
            log.note(key, "unknown member, ignored");
            ok = in.skipValue();
        }
        if (!ok) return failAt(in, "not valid JSON");
    }
    if (in.failed() || !in.atEnd()) return failAt(in, "not valid JSON");

    std::size_t index = 0;
    forEachField(record, [&](const char* name, auto& member) {
        using Member = std::decay_t<decltype(member)>;
        if constexpr (!std::is_same_v<Member, std::vector<FoodData>> &&
                      !std::is_same_v<Member, std::vector<DailyQuestData>>) {
            if (!seen[index]) log.note(name, "missing, default kept");
        }
        ++index;
    });
    if (sawFoods) {
        merge(foods, record.listFoods, log);
    } else {
        log.note("listFoods", "missing, default kept");
    }
    if (sawQuests) {
        merge(quests, record.listDailyQuest, log);
    } else {
        log.note("listDailyQuest", "missing, default kept");
    }
    return record;
}
