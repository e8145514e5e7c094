#include "core/UserDataJson.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <variant>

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

using Scalar = std::variant<bool, std::int64_t, std::uint64_t, double, std::string>;

// Each assign leaves `out` as it is when the value has the wrong type or is out of range.
void assign(int& out, const Scalar& v) {
    auto fits = [](auto n) {
        return n >= static_cast<decltype(n)>(std::numeric_limits<int>::min()) &&
               n <= static_cast<decltype(n)>(std::numeric_limits<int>::max());
    };
    if (auto* i = std::get_if<std::int64_t>(&v); i && fits(*i)) out = static_cast<int>(*i);
    if (auto* u = std::get_if<std::uint64_t>(&v);
        u && *u <= static_cast<std::uint64_t>(std::numeric_limits<int>::max()))
        out = static_cast<int>(*u);
    if (auto* d = std::get_if<double>(&v); d && std::isfinite(*d) && fits(*d)) out = static_cast<int>(*d);
}
void assign(bool& out, const Scalar& v) {
    if (auto* b = std::get_if<bool>(&v)) out = *b;
}
void assign(std::string& out, const Scalar& v) {
    if (auto* s = std::get_if<std::string>(&v)) out = *s;
}
void assign(float& out, const Scalar& v) {
    if (auto* i = std::get_if<std::int64_t>(&v)) out = static_cast<float>(*i);
    if (auto* u = std::get_if<std::uint64_t>(&v)) out = static_cast<float>(*u);
    if (auto* d = std::get_if<double>(&v); d && std::isfinite(*d)) out = static_cast<float>(*d);
}
template <class T>
void assign(std::vector<T>&, const Scalar&) {} // a list given as a plain value keeps its default

// One element of a saved list, as far as it could be read.
struct Entry {
    std::vector<std::pair<std::string, Scalar>> members;
    [[nodiscard]] const Scalar* find(std::string_view key) const {
        for (const auto& [k, v] : members)
            if (k == key) return &v;
        return nullptr;
    }
};

// Fills a record from parse events: top-level members by name, list elements gathered for
// the merge by name, everything else skipped.
class RecordReader : public nlohmann::json_sax<nlohmann::json> {
public:
    explicit RecordReader(UserData& record) : record_(record) {}

    bool notAnObject = false;
    std::vector<Entry> foods;
    std::vector<Entry> quests;

    bool null() override { return root(); }
    bool boolean(bool v) override { return scalar(v); }
    bool number_integer(number_integer_t v) override { return scalar(static_cast<std::int64_t>(v)); }
    bool number_unsigned(number_unsigned_t v) override { return scalar(static_cast<std::uint64_t>(v)); }
    bool number_float(number_float_t v, const string_t&) override { return scalar(static_cast<double>(v)); }
    bool string(string_t& v) override { return scalar(std::string(v)); }
    bool binary(binary_t&) override { return root(); }
    bool key(string_t& k) override {
        if (depth_ == 1) topKey_ = k;
        if (depth_ == 3) innerKey_ = k;
        return true;
    }
    bool start_object(std::size_t) override {
        if (depth_ == 0) sawRoot_ = true;
        ++depth_;
        if (depth_ == 3 && list_) list_->push_back({});
        return true;
    }
    bool end_object() override {
        --depth_;
        return true;
    }
    bool start_array(std::size_t) override {
        if (!root()) return false;
        ++depth_;
        if (depth_ == 2)
            list_ = topKey_ == "listFoods" ? &foods : topKey_ == "listDailyQuest" ? &quests : nullptr;
        return true;
    }
    bool end_array() override {
        if (depth_ == 2) list_ = nullptr;
        --depth_;
        return true;
    }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override {
        return false;
    }

private:
    // A value before any object means the text is not an object at all.
    bool root() {
        if (depth_ == 0 && !sawRoot_) {
            notAnObject = true;
            return false;
        }
        return true;
    }
    bool scalar(Scalar v) {
        if (!root()) return false;
        if (depth_ == 1) {
            bool done = false;
            UserDataJson::forEachField(record_, [&](const char* name, auto& member) {
                if (!done && topKey_ == name) {
                    assign(member, v);
                    done = true;
                }
            });
        } else if (depth_ == 3 && list_ && !list_->empty()) {
            list_->back().members.emplace_back(innerKey_, std::move(v));
        }
        return true;
    }

    UserData& record_;
    int depth_ = 0;
    bool sawRoot_ = false;
    std::string topKey_;
    std::string innerKey_;
    std::vector<Entry>* list_ = nullptr;
};

template <class T> void take(const Entry& e, const char* key, T& out) {
    if (const Scalar* v = e.find(key)) assign(out, *v);
}

// Keeps the default list's order and names; takes the saved values of each name found.
void merge(const std::vector<Entry>& saved, std::vector<FoodData>& foods) {
    for (FoodData& f : foods) {
        for (const Entry& e : saved) {
            const Scalar* name = e.find("name");
            const auto* text = name ? std::get_if<std::string>(name) : nullptr;
            if (!text || *text != f.name) continue;
            take(e, "cost", f.cost);
            take(e, "amount", f.amount);
            f.amount = std::max(0, f.amount);
            break;
        }
    }
}

void merge(const std::vector<Entry>& saved, std::vector<DailyQuestData>& quests) {
    for (DailyQuestData& q : quests) {
        for (const Entry& e : saved) {
            const Scalar* name = e.find("questName");
            const auto* text = name ? std::get_if<std::string>(name) : nullptr;
            if (!text || *text != q.questName) continue;
            take(e, "reward", q.reward);
            take(e, "isCompleted", q.isCompleted);
            take(e, "rewardReceived", q.rewardReceived);
            break;
        }
    }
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

std::optional<UserData> UserDataJson::parse(std::string_view text, std::string* error) {
    UserData record;
    RecordReader reader(record);
    const bool ok = nlohmann::json::sax_parse(text.begin(), text.end(), &reader);
    if (!ok || reader.notAnObject) {
        if (error) *error = reader.notAnObject ? "not a JSON object" : "not valid JSON";
        return std::nullopt;
    }
    merge(reader.foods, record.listFoods);
    merge(reader.quests, record.listDailyQuest);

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
