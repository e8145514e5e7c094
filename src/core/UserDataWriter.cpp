#include "core/UserDataWriter.h"

#include "core/UserData.h"
#include "core/UserDataJson.h"
#include "platform/core/NumberText.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <type_traits>

namespace {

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
    // Per bool field, its key and each value in one piece.
    std::vector<std::string> withTrue;
    std::vector<std::string> withFalse;
    ListText foods;
    ListText quests;
    std::size_t fixedSize = 0;     // the keys and brackets of the record without its lists
    std::size_t foodEntrySize = 0; // the same for one entry of each list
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
            t.withTrue.push_back(t.keys.back() + "true");
            t.withFalse.push_back(t.keys.back() + "false");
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
const std::vector<UserDataJson::IntRange>& fieldRanges() {
    static const std::vector<UserDataJson::IntRange> kRanges = [] {
        std::vector<UserDataJson::IntRange> ranges;
        UserData probe;
        UserDataJson::forEachField(
            probe, [&](const char* name, const auto&) { ranges.push_back(UserDataJson::rangeOf(name)); });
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
    template <class T> using KeptList = UserDataWriter::KeptList<T>;

    using KeptFloat = UserDataWriter::KeptFloat;

    // Without kept lists and floats (null), every value is written.
    RecordWriter(char* at, KeptList<FoodData>* foods, KeptList<DailyQuestData>* quests, KeptFloat* floats)
        : out_(at), keptFoods_(foods), keptQuests_(quests), keptFloats_(floats) {}

    void write(const UserData& record) {
        const RecordText& text = recordText();
        const std::vector<UserDataJson::IntRange>& ranges = fieldRanges();
        std::size_t index = 0;
        UserDataJson::forEachField(record, [&](const char*, const auto& value) {
            using Member = std::decay_t<decltype(value)>;
            if constexpr (std::is_same_v<Member, bool>) {
                out_.put(value ? text.withTrue[index] : text.withFalse[index]);
            } else if constexpr (std::is_same_v<Member, int>) {
                out_.put(text.keys[index]);
                out_.value(value);
                readsBack_ = readsBack_ && value >= ranges[index].low && value <= ranges[index].high;
            } else {
                out_.put(text.keys[index]);
                if constexpr (std::is_same_v<Member, float>) {
                    writeFloat(value, keptFloats_ ? &keptFloats_[index] : nullptr);
                } else if constexpr (std::is_same_v<Member, std::vector<FoodData>>) {
                    writeList(value, keptFoods_, [&] { writeFoods(value, text.foods); });
                } else if constexpr (std::is_same_v<Member, std::vector<DailyQuestData>>) {
                    writeList(value, keptQuests_, [&] { writeQuests(value, text.quests); });
                } else {
                    out_.value(value);
                }
            }
            ++index;
        });
        out_.put("\n}\n");
    }

    [[nodiscard]] char* end() const { return out_.end(); }
    [[nodiscard]] bool readsBack() const { return readsBack_; }

private:
    // The float as it was kept when its bits have not changed since, else written (and kept).
    void writeFloat(float value, KeptFloat* kept) {
        const std::uint32_t bits = bitsOf(value);
        if (kept && kept->valid && kept->bits == bits) {
            out_.put(kept->text);
            readsBack_ = readsBack_ && kept->readsBackAsItIs;
            return;
        }
        const std::string_view text = out_.value(value);
        const bool readsBack = floatReadsBack(value, text);
        if (kept) {
            kept->bits = bits;
            kept->text.assign(text);
            kept->readsBackAsItIs = readsBack;
            kept->valid = true;
        }
        readsBack_ = readsBack_ && readsBack;
    }

    // A list as it was kept when it has not changed since, else as `writeFresh` writes it (and
    // then kept).
    template <class T, class F>
    void writeList(const std::vector<T>& list, KeptList<T>* kept, F&& writeFresh) {
        if (kept && kept->valid && kept->entries == list) {
            out_.put(kept->text);
            readsBack_ = readsBack_ && kept->readsBackAsItIs;
            return;
        }
        const bool before = readsBack_;
        char* const start = out_.end();
        readsBack_ = true;
        writeFresh();
        if (kept) {
            kept->entries = list;
            kept->text.assign(start, out_.end());
            kept->readsBackAsItIs = readsBack_;
            kept->valid = true;
        }
        readsBack_ = before && readsBack_;
    }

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
    KeptList<FoodData>* keptFoods_;
    KeptList<DailyQuestData>* keptQuests_;
    KeptFloat* keptFloats_;
    bool readsBack_ = true;
};

} // namespace

UserDataWriter::Text UserDataWriter::write(const UserData& record) {
    if (const std::size_t most = mostTextOf(record); storage_.size() < most) storage_.resize(most);
    if (floats_.empty()) floats_.resize(recordText().keys.size());
    RecordWriter writer(storage_.data(), &foods_, &quests_, floats_.data());
    writer.write(record);
    return {std::string_view(storage_.data(), static_cast<std::size_t>(writer.end() - storage_.data())),
            writer.readsBack()};
}

std::string UserDataWriter::text(const UserData& record) {
    std::string out(mostTextOf(record), '\0');
    RecordWriter writer(out.data(), nullptr, nullptr, nullptr);
    writer.write(record);
    out.resize(static_cast<std::size_t>(writer.end() - out.data()));
    return out;
}
