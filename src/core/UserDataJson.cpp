#include "core/UserDataJson.h"

#include "core/JsonScanner.h"
#include "platform/core/NumberText.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <type_traits>
#include <utility>

// The record is saved at every change, sometimes every frame, so both directions avoid
// building a JSON tree: the writer prints straight into a string and the reader pulls the
// values one by one, building strings only for what it keeps or reports.

namespace {

// --- writing ---------------------------------------------------------------------------

// The text between the values is the same at every save: each key with its indent and the
// separator before it is built once, and a save copies it in one piece.
struct ListText {
    std::string open;              // the indent and brace of an entry, and its first key
    std::vector<std::string> keys; // the separator and key before each later member
    std::string close = "\n    }";
    // Per entry of the default list: `open`, the entry's default name and the key after it.
    std::vector<std::string> heads;
};

struct RecordText {
    std::vector<std::string> keys; // per field, with the separator before it
    ListText foods;
    ListText quests;
    std::size_t fixedSize = 0;     // the keys and brackets of the record without its lists
    std::size_t foodEntrySize = 0; // the same of one entry of each list
    std::size_t questEntrySize = 0;
};

std::string keyText(const char* separator, int indent, const char* name) {
    std::string out = separator;
    out.append(static_cast<std::size_t>(indent), ' ');
    out += '"';
    out += name;
    out += "\": ";
    return out;
}

// The default names are plain words: quoting them needs no escapes.
template <class T>
ListText listText(std::initializer_list<const char*> names, const std::vector<T>& defaults,
                  std::string T::*name) {
    ListText list;
    for (const char* key : names) {
        if (list.open.empty()) {
            list.open = "    {\n" + keyText("", 6, key);
        } else {
            list.keys.push_back(keyText(",\n", 6, key));
        }
    }
    for (const T& entry : defaults)
        list.heads.push_back(list.open + '"' + entry.*name + '"' + list.keys[0]);
    return list;
}

std::size_t entrySize(const ListText& list) {
    std::size_t n = list.open.size() + list.close.size() + 2; // and ",\n" or "\n" after it
    for (const std::string& key : list.keys)
        n += key.size();
    return n;
}

const RecordText& recordText() {
    static const RecordText kText = [] {
        RecordText t;
        UserData probe;
        UserDataJson::forEachField(probe, [&](const char* name, const auto&) {
            t.keys.push_back(keyText(t.keys.empty() ? "{\n" : ",\n", 2, name));
            t.fixedSize += t.keys.back().size();
        });
        t.fixedSize += std::strlen("\n}\n");
        t.foods = listText({"name", "cost", "amount"}, UserData::defaultFoods(), &FoodData::name);
        t.quests = listText({"questName", "reward", "isCompleted", "rewardReceived"},
                            UserData::defaultQuests(), &DailyQuestData::questName);
        t.foodEntrySize = entrySize(t.foods);
        t.questEntrySize = entrySize(t.quests);
        return t;
    }();
    return kText;
}

// The most a value's text can take: a string's every byte may become a six-byte escape.
constexpr std::size_t kIntText = 11;
constexpr std::size_t kBoolText = 5;
constexpr std::size_t kFloatText = 32;
std::size_t mostTextOf(const std::string& s) { return 2 + 6 * s.size(); }

inline bool needsEscape(char ch) {
    const auto c = static_cast<unsigned char>(ch);
    return c < 0x20 || c == '"' || c == '\\';
}

// The first byte in [from, end) that needsEscape(), or end; eight bytes at a time where none does.
const char* firstEscape(const char* from, const char* end) {
    constexpr std::uint64_t kOnes = 0x0101010101010101u;
    constexpr std::uint64_t kHigh = 0x8080808080808080u;
    while (end - from >= 8) {
        std::uint64_t w = 0;
        std::memcpy(&w, from, sizeof w);
        const std::uint64_t quote = w ^ (kOnes * '"');
        const std::uint64_t slash = w ^ (kOnes * '\\');
        // A byte below 0x20, or one that the xor made zero, sets the high bit of its lane.
        const std::uint64_t hit =
            (((w - kOnes * 0x20) & ~w) | ((quote - kOnes) & ~quote) | ((slash - kOnes) & ~slash)) & kHigh;
        if (hit != 0) break;
        from += 8;
    }
    while (from != end && !needsEscape(*from))
        ++from;
    return from;
}

// Writes the escape of one byte that needsEscape() at `p`; the end of it.
char* escape(char* p, unsigned char c) {
    *p++ = '\\';
    switch (c) {
    case '"':
    case '\\':
        *p++ = static_cast<char>(c);
        break;
    case '\b':
        *p++ = 'b';
        break;
    case '\f':
        *p++ = 'f';
        break;
    case '\n':
        *p++ = 'n';
        break;
    case '\r':
        *p++ = 'r';
        break;
    case '\t':
        *p++ = 't';
        break;
    default: {
        static const char* hex = "0123456789abcdef";
        *p++ = 'u';
        *p++ = '0';
        *p++ = '0';
        *p++ = hex[c >> 4];
        *p++ = hex[c & 0xF];
    }
    }
    return p;
}

// Writes into storage sized beforehand to the most the text can take.
class TextWriter {
public:
    explicit TextWriter(char* at) : p_(at) {}

    void put(std::string_view s) {
        std::memcpy(p_, s.data(), s.size());
        p_ += s.size();
    }
    void value(int v) {
        // Most counts are below a hundred.
        if (v >= 0 && v < 10) {
            *p_++ = static_cast<char>('0' + v);
        } else if (v >= 10 && v < 100) {
            *p_++ = static_cast<char>('0' + v / 10);
            *p_++ = static_cast<char>('0' + v % 10);
        } else {
            p_ = std::to_chars(p_, p_ + kIntText, v).ptr;
        }
    }
    void value(bool v) { put(v ? std::string_view("true") : std::string_view("false")); }
    // The shortest decimal that reads back as the same float (0.2, not 0.20000000298023224);
    // the text of it, for the check that it does.
    std::string_view value(float v) {
        if (!std::isfinite(v)) v = 0.0f;
        char* const start = p_;
        p_ = platform::writeFloat(p_, p_ + kFloatText - 2, v).ptr;
        if (std::find_if(start, p_, [](char c) { return c == '.' || c == 'e'; }) == p_) put(".0");
        return {start, static_cast<std::size_t>(p_ - start)};
    }
    void value(const std::string& s) {
        // A local pointer: the bytes written could otherwise alias p_ and force it to memory.
        char* p = p_;
        *p++ = '"';
        const char* from = s.data();
        const char* const end = from + s.size();
        while (true) {
            // Plain runs go in one piece; most strings are one run.
            const char* plain = firstEscape(from, end);
            std::memcpy(p, from, static_cast<std::size_t>(plain - from));
            p += plain - from;
            if (plain == end) break;
            p = escape(p, static_cast<unsigned char>(*plain));
            from = plain + 1;
        }
        *p++ = '"';
        p_ = p;
    }
    [[nodiscard]] char* end() const { return p_; }

private:
    char* p_;
};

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

struct IntRange {
    int low;
    int high;
};

// Coins, costs, rewards, scores and counts are never negative; a few fields have tighter bounds.
IntRange rangeOf(const MemberName& name) {
    constexpr int kMax = UserData::kMaxCount;
    if (!name.list.empty()) return {0, kMax};
    if (name.key == "demonStage") return {-1, 4};
    if (name.key == "numOfFoodEaten") return {0, 50};
    if (name.key == "characterIndex") return {0, 1};
    return {0, kMax};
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

std::uint32_t bitsOf(float v) {
    std::uint32_t bits = 0;
    std::memcpy(&bits, &v, sizeof bits);
    return bits;
}

// True when a need reads back from its text as the same float. The text is the shortest that
// does, but the reader goes through a double and the 0..1 clamp; it is never a whole number
// (it has a point or an exponent), so the reader takes it as a double, as here.
bool floatReadsBack(float v, std::string_view text) {
    if (!std::isfinite(v)) return false;
    double back = 0.0;
    const char* const end = text.data() + text.size();
    const auto [ptr, ec] = platform::readDouble(text.data(), end, back);
    if (ec != std::errc() || ptr != end || std::clamp(back, 0.0, 1.0) != back) return false;
    return bitsOf(static_cast<float>(back)) == bitsOf(v);
}

// The range of each int field, by field index, as the reader brings them into range.
const std::vector<IntRange>& fieldRanges() {
    static const std::vector<IntRange> kRanges = [] {
        std::vector<IntRange> ranges;
        UserData probe;
        UserDataJson::forEachField(probe, [&](const char* name, const auto&) {
            ranges.push_back(rangeOf(MemberName{{}, {}, name}));
        });
        return ranges;
    }();
    return kRanges;
}

// The most text a record can take, to size the storage before it is written.
std::size_t mostTextOf(const UserData& record) {
    const RecordText& text = recordText();
    std::size_t n = text.fixedSize;
    UserDataJson::forEachField(record, [&](const char*, const auto& value) {
        using Member = std::decay_t<decltype(value)>;
        if constexpr (std::is_same_v<Member, int>) {
            n += kIntText;
        } else if constexpr (std::is_same_v<Member, bool>) {
            n += kBoolText;
        } else if constexpr (std::is_same_v<Member, float>) {
            n += kFloatText;
        } else if constexpr (std::is_same_v<Member, std::string>) {
            n += mostTextOf(value);
        } else if constexpr (std::is_same_v<Member, std::vector<FoodData>>) {
            n += 5 + value.size() * (text.foodEntrySize + 2 * kIntText);
            for (const FoodData& f : value)
                n += mostTextOf(f.name);
        } else {
            n += 5 + value.size() * (text.questEntrySize + kIntText + 2 * kBoolText);
            for (const DailyQuestData& q : value)
                n += mostTextOf(q.questName);
        }
    });
    return n;
}

// Writes a record's text and tells on the way whether parsing it gives the record back unchanged
// and reports nothing: every value in range, every need the same float, the lists with the
// default names in the default order.
class RecordWriter {
public:
    explicit RecordWriter(char* at) : out_(at) {}

    void write(const UserData& record) {
        const RecordText& text = recordText();
        const std::vector<IntRange>& ranges = fieldRanges();
        std::size_t index = 0;
        UserDataJson::forEachField(record, [&](const char*, const auto& value) {
            using Member = std::decay_t<decltype(value)>;
            out_.put(text.keys[index]);
            if constexpr (std::is_same_v<Member, int>) {
                out_.value(value);
                readsBack_ = readsBack_ && value >= ranges[index].low && value <= ranges[index].high;
            } else if constexpr (std::is_same_v<Member, float>) {
                readsBack_ = floatReadsBack(value, out_.value(value)) && readsBack_;
            } else if constexpr (std::is_same_v<Member, std::vector<FoodData>>) {
                writeFoods(value, text.foods);
            } else if constexpr (std::is_same_v<Member, std::vector<DailyQuestData>>) {
                writeQuests(value, text.quests);
            } else {
                out_.value(value);
            }
            ++index;
        });
        out_.put("\n}\n");
    }

    [[nodiscard]] char* end() const { return out_.end(); }
    [[nodiscard]] bool readsBack() const { return readsBack_; }

private:
    // Opens entry `i` (after the list's bracket, or after the entry before it) up to its second
    // value; `named`: its name is the default entry's, whose text is ready.
    void beginEntry(std::size_t i, bool named, const std::string& name, const ListText& list) {
        out_.put(i == 0 ? std::string_view("[\n") : std::string_view(",\n"));
        if (named) {
            out_.put(list.heads[i]);
            return;
        }
        out_.put(list.open);
        out_.value(name);
        out_.put(list.keys[0]);
    }
    void endList(std::size_t n) { out_.put(n == 0 ? std::string_view("[]") : std::string_view("\n  ]")); }

    void writeFoods(const std::vector<FoodData>& foods, const ListText& list) {
        static const std::vector<FoodData> kFoods = UserData::defaultFoods();
        bool same = foods.size() == kFoods.size();
        for (std::size_t i = 0; i < foods.size(); ++i) {
            const FoodData& f = foods[i];
            const bool named = i < kFoods.size() && f.name == kFoods[i].name;
            beginEntry(i, named, f.name, list);
            out_.value(f.cost);
            out_.put(list.keys[1]);
            out_.value(f.amount);
            out_.put(list.close);
            same = same && named && f.cost >= 0 && f.amount >= 0;
        }
        endList(foods.size());
        readsBack_ = readsBack_ && same;
    }

    void writeQuests(const std::vector<DailyQuestData>& quests, const ListText& list) {
        static const std::vector<DailyQuestData> kQuests = UserData::defaultQuests();
        bool same = quests.size() == kQuests.size();
        for (std::size_t i = 0; i < quests.size(); ++i) {
            const DailyQuestData& q = quests[i];
            const bool named = i < kQuests.size() && q.questName == kQuests[i].questName;
            beginEntry(i, named, q.questName, list);
            out_.value(q.reward);
            out_.put(list.keys[1]);
            out_.value(q.isCompleted);
            out_.put(list.keys[2]);
            out_.value(q.rewardReceived);
            out_.put(list.close);
            same = same && named && q.reward >= 0;
        }
        endList(quests.size());
        readsBack_ = readsBack_ && same;
    }

    TextWriter out_;
    bool readsBack_ = true;
};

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

std::string UserDataJson::serialise(const UserData& record) {
    std::string out;
    out.resize(serialise(record, out).bytes.size());
    return out;
}

UserDataJson::Text UserDataJson::serialise(const UserData& record, std::string& storage) {
    // Sized up only: a record that saves every frame reuses the storage of the last one.
    if (const std::size_t most = mostTextOf(record); storage.size() < most) storage.resize(most);
    RecordWriter writer(storage.data());
    writer.write(record);
    return {std::string_view(storage.data(), static_cast<std::size_t>(writer.end() - storage.data())),
            writer.readsBack()};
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
