#include "core/UserDataJson.h"

#include "core/JsonScanner.h"
#include "core/UserDataWriter.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <type_traits>
#include <utility>

// The record is read back at every save, sometimes every frame, so the reader builds no JSON
// tree: it pulls the values one by one, building strings only for what it keeps or reports.

namespace {

// --- reading ---------------------------------------------------------------------------

using Scalar = JsonScanner::Scalar;
using Kind = JsonScanner::Kind;

// A member's name as a repair report writes it ("coin", "listFoods.worm.cost"); the parts are
// joined only when a repair is noted, so a clean read builds no strings.
struct MemberName {
    std::string_view list; // empty for a member of the record itself
    std::string_view item;
    std::string_view key; // empty for a whole list entry

    [[nodiscard]] std::string text() const {
        if (list.empty()) return std::string(key);
        std::string out(list);
        out += '.';
        out += item;
        if (!key.empty()) {
            out += '.';
            out += key;
        }
        return out;
    }
};

// Collects what the reader had to change, for the one line that names every repaired member.
class RepairLog {
public:
    explicit RepairLog(std::vector<std::string>* out) : out_(out) {}
    void note(const MemberName& member, std::string_view why) const {
        if (out_ == nullptr) return;
        std::string entry = member.text();
        entry += " (";
        entry += why;
        entry += ')';
        out_->push_back(std::move(entry));
    }
    void note(std::string_view member, std::string_view why) const { note(MemberName{{}, {}, member}, why); }

private:
    std::vector<std::string>* out_;
};

using IntRange = UserDataJson::IntRange;

IntRange rangeOf(const MemberName& name) {
    return name.list.empty() ? UserDataJson::rangeOf(name.key) : IntRange{0, UserData::kMaxCount};
}

void assign(int& out, const Scalar& v, const MemberName& name, const RepairLog& log) {
    if (v.kind != Kind::Number) {
        log.note(name, "wrong type, default kept");
        return;
    }
    const IntRange range = rangeOf(name);
    if (name.list.empty() && name.key == "characterIndex" &&
        (!v.integer || *v.integer < 0 || *v.integer > 1)) {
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
void assign(bool& out, const Scalar& v, const MemberName& name, const RepairLog& log) {
    if (v.kind == Kind::Bool) {
        out = v.boolean;
    } else {
        log.note(name, "wrong type, default kept");
    }
}
void assign(std::string& out, Scalar& v, const MemberName& name, const RepairLog& log) {
    if (v.kind == Kind::String) {
        out.swap(v.text);
    } else {
        log.note(name, "wrong type, default kept");
    }
}
void assign(float& out, const Scalar& v, const MemberName& name, const RepairLog& log) {
    if (v.kind != Kind::Number) {
        log.note(name, "wrong type, default kept");
        return;
    }
    // Needs are the record's only floats: 0..1.
    const double clamped = std::clamp(v.number, 0.0, 1.0);
    if (clamped != v.number) log.note(name, "out of range, clamped");
    out = static_cast<float>(clamped);
}

// One element of a saved list, as far as it could be read: the values of the keys the list
// knows (slot 0 is the entry's name), each the first of its key in the entry.
struct Entry {
    static constexpr std::size_t kSlots = 4;
    Scalar values[kSlots];
    bool present[kSlots] = {};

    [[nodiscard]] const Scalar* find(std::size_t slot) const {
        return present[slot] ? &values[slot] : nullptr;
    }
    [[nodiscard]] const std::string* name() const {
        const Scalar* v = find(0);
        return v && v->kind == Kind::String ? &v->text : nullptr;
    }
};

// The keys of one list's entries, by slot.
struct ListKeys {
    std::string_view name;
    const char* keys[Entry::kSlots];
    [[nodiscard]] std::optional<std::size_t> slotOf(std::string_view key) const {
        for (std::size_t i = 0; i < Entry::kSlots; ++i)
            if (keys[i] && key == keys[i]) return i;
        return std::nullopt;
    }
};
constexpr ListKeys kFoodKeys{"listFoods", {"name", "cost", "amount", nullptr}};
constexpr ListKeys kQuestKeys{"listDailyQuest", {"questName", "reward", "isCompleted", "rewardReceived"}};

// Reads the members of one list entry, its object already begun; false at a syntax error.
// Nested values are skipped; of a repeated key the first is kept.
bool readEntry(JsonScanner& in, Entry& entry, const ListKeys& list, std::string& key, Scalar& ignored) {
    while (in.nextKey(key)) {
        const std::optional<Kind> kind = in.peek();
        if (kind == Kind::Object || kind == Kind::Array) {
            if (!in.skipValue()) return false;
            continue;
        }
        const std::optional<std::size_t> slot = list.slotOf(key);
        const bool keep = slot && !entry.present[*slot];
        if (!in.readScalar(keep ? entry.values[*slot] : ignored)) return false;
        if (keep) entry.present[*slot] = true;
    }
    return !in.failed();
}

// Reads a list of flat objects; anything else in it is skipped.
bool readEntries(JsonScanner& in, std::vector<Entry>& out, const ListKeys& list, const RepairLog& log) {
    if (in.peek() != Kind::Array) {
        log.note(list.name, "wrong type, default kept");
        return in.skipValue();
    }
    if (!in.beginArray()) return false;
    out.reserve(16);
    std::string key;
    Scalar ignored;
    while (in.nextElement()) {
        if (in.peek() != Kind::Object) {
            log.note(list.name, "an entry that is no object, skipped");
            if (!in.skipValue()) return false;
            continue;
        }
        if (!in.beginObject() || !readEntry(in, out.emplace_back(), list, key, ignored)) return false;
    }
    return !in.failed();
}

template <class T>
void take(const Entry& e, const MemberName& owner, const ListKeys& list, std::size_t slot, T& out,
          const RepairLog& log) {
    const MemberName name{owner.list, owner.item, list.keys[slot]};
    if (const Scalar* v = e.find(slot)) {
        assign(out, *v, name, log);
    } else {
        log.note(name, "missing, default kept");
    }
}

const Entry* findByName(const std::vector<Entry>& saved, const std::string& name) {
    // The last entry of a name wins, as the last of a repeated member does.
    const Entry* found = nullptr;
    for (const Entry& e : saved)
        if (const std::string* n = e.name(); n && *n == name) found = &e;
    return found;
}

template <class T>
void reportUnknown(const std::vector<Entry>& saved, const std::vector<T>& known, std::string_view listName,
                   const RepairLog& log, std::string T::*nameField) {
    for (const Entry& e : saved) {
        const std::string* n = e.name();
        if (!n) {
            log.note(listName, "an entry without a name, skipped");
            continue;
        }
        if (std::none_of(known.begin(), known.end(), [&](const T& k) { return k.*nameField == *n; }))
            log.note(MemberName{listName, *n, {}}, "unknown, dropped");
    }
}

// Keeps the default list's order and names; takes the saved values of each name found.
void merge(const std::vector<Entry>& saved, std::vector<FoodData>& foods, const RepairLog& log) {
    for (FoodData& f : foods) {
        const MemberName owner{kFoodKeys.name, f.name, {}};
        const Entry* e = findByName(saved, f.name);
        if (!e) {
            log.note(owner, "missing, default kept");
            continue;
        }
        take(*e, owner, kFoodKeys, 1, f.cost, log);
        take(*e, owner, kFoodKeys, 2, f.amount, log);
    }
    reportUnknown(saved, foods, kFoodKeys.name, log, &FoodData::name);
}

void merge(const std::vector<Entry>& saved, std::vector<DailyQuestData>& quests, const RepairLog& log) {
    for (DailyQuestData& q : quests) {
        const MemberName owner{kQuestKeys.name, q.questName, {}};
        const Entry* e = findByName(saved, q.questName);
        if (!e) {
            log.note(owner, "missing, default kept");
            continue;
        }
        take(*e, owner, kQuestKeys, 1, q.reward, log);
        take(*e, owner, kQuestKeys, 2, q.isCompleted, log);
        take(*e, owner, kQuestKeys, 3, q.rewardReceived, log);
    }
    reportUnknown(saved, quests, kQuestKeys.name, log, &DailyQuestData::questName);
}

template <class Member>
constexpr bool kIsList =
    std::is_same_v<Member, std::vector<FoodData>> || std::is_same_v<Member, std::vector<DailyQuestData>>;

// Reads the value of the record's member `name`; false at a syntax error.
template <class Member>
bool readMember(JsonScanner& in, const char* name, Member& member, const RepairLog& log) {
    const MemberName memberName{{}, {}, name};
    const std::optional<Kind> kind = in.peek();
    if (kind == Kind::Object || kind == Kind::Array) {
        log.note(memberName, "wrong type, default kept");
        return in.skipValue();
    }
    Scalar value;
    if (!in.readScalar(value)) return false;
    assign(member, value, memberName, log);
    return true;
}

std::size_t fieldCount() {
    static const std::size_t kFields = [] {
        UserData probe;
        std::size_t n = 0;
        UserDataJson::forEachField(probe, [&](const char*, auto&) { ++n; });
        return n;
    }();
    return kFields;
}

// Reads the members of a record's object into a default record; the lists are gathered as
// saved entries first and merged into the default lists at the end.
class RecordReader {
public:
    RecordReader(JsonScanner& in, const RepairLog& log) : in_(in), log_(log), seen_(fieldCount(), 0) {}

    // Reads the whole object; false at a syntax error or text after it.
    bool readObject() {
        if (!in_.beginObject()) return false;
        more_ = in_.nextKey(key_);
        readInFieldOrder();
        while (ok_ && more_)
            readLookedUp();
        return ok_ && !in_.failed() && in_.atEnd();
    }

    // The record, with what was missing noted and the lists merged.
    UserData finish() {
        noteMissingFields();
        if (sawFoods_) {
            merge(foods_, record_.listFoods, log_);
        } else {
            log_.note("listFoods", "missing, default kept");
        }
        if (sawQuests_) {
            merge(quests_, record_.listDailyQuest, log_);
        } else {
            log_.note("listDailyQuest", "missing, default kept");
        }
        return std::move(record_);
    }

private:
    // Reads the value of the current key into the field it names (index `index`).
    template <class Member> void readField(const char* name, Member& member, std::size_t index) {
        seen_[index] = 1;
        if constexpr (kIsList<Member>) {
            constexpr bool isFoods = std::is_same_v<Member, std::vector<FoodData>>;
            (isFoods ? sawFoods_ : sawQuests_) = true;
            ok_ = readEntries(in_, isFoods ? foods_ : quests_, isFoods ? kFoodKeys : kQuestKeys, log_);
        } else {
            ok_ = readMember(in_, name, member, log_);
        }
        more_ = ok_ && in_.nextKey(key_);
    }

    // A file the game wrote has its members in field order: one pass over the fields takes
    // them as they come. Whatever is left (members out of order, unknown ones) is looked up.
    void readInFieldOrder() {
        std::size_t index = 0;
        UserDataJson::forEachField(record_, [&](const char* name, auto& member) {
            while (ok_ && more_ && key_ == name)
                readField(name, member, index);
            ++index;
        });
    }

    void readLookedUp() {
        bool known = false;
        std::size_t index = 0;
        UserDataJson::forEachField(record_, [&](const char* name, auto& member) {
            if (!known && key_ == name) {
                known = true;
                readField(name, member, index);
            }
            ++index;
        });
        if (!known) {
            log_.note(std::string_view(key_), "unknown member, ignored");
            ok_ = in_.skipValue();
            more_ = ok_ && in_.nextKey(key_);
        }
    }

    void noteMissingFields() const {
        std::size_t index = 0;
        UserDataJson::forEachField(record_, [&](const char* name, const auto& member) {
            using Member = std::decay_t<decltype(member)>;
            if constexpr (!kIsList<Member>) {
                if (!seen_[index]) log_.note(name, "missing, default kept");
            }
            ++index;
        });
    }

    JsonScanner& in_;
    const RepairLog& log_;
    UserData record_;
    std::vector<Entry> foods_;
    std::vector<Entry> quests_;
    bool sawFoods_ = false;
    bool sawQuests_ = false;
    std::vector<char> seen_;
    std::string key_;
    bool ok_ = true;
    bool more_ = false;
};

} // namespace

std::string UserDataJson::serialise(const UserData& record) { return UserDataWriter::text(record); }

UserDataJson::IntRange UserDataJson::rangeOf(std::string_view field) {
    if (field == "demonStage") return {-1, 4};
    if (field == "numOfFoodEaten") return {0, 50};
    if (field == "characterIndex") return {0, 1};
    return {0, UserData::kMaxCount};
}

std::optional<UserData> UserDataJson::parse(std::string_view text, std::string* error,
                                            std::vector<std::string>* repairs) {
    // Editors on some systems start UTF-8 files with a byte-order mark.
    if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
    const RepairLog log(repairs);
    JsonScanner in(text);
    if (in.peek() != Kind::Object) {
        if (error) *error = in.peek() ? "not a JSON object" : "not valid JSON";
        return std::nullopt;
    }
    RecordReader reader(in, log);
    if (!reader.readObject()) {
        if (error) *error = "not valid JSON";
        return std::nullopt;
    }
    return reader.finish();
}
