#pragma once
// Writes the player record's file text (UserDataJson's format) for a save that may run every
// frame: into storage kept from one save to the next, with each key's text built once, and each
// list and need copied from the last text when it has not changed since.

#include "core/DailyQuestData.h"
#include "core/FoodData.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class UserData;

class UserDataWriter {
public:
    /// A record's text (valid until the writer's next write), and whether UserDataJson::parse()
    /// gives exactly that record back from it and reports nothing.
    struct Text {
        std::string_view bytes;
        bool readsBackAsItIs = false;
    };
    [[nodiscard]] Text write(const UserData& record);

    /// The text of one record, written once (what UserDataJson::serialise() returns).
    [[nodiscard]] static std::string text(const UserData& record);

    /// One list as last written, and its text.
    template <class T> struct KeptList {
        std::vector<T> entries;
        std::string text;
        bool readsBackAsItIs = false;
        bool valid = false;
    };
    /// One float as last written (by its bits), and its text.
    struct KeptFloat {
        std::uint32_t bits = 0;
        std::string text;
        bool readsBackAsItIs = false;
        bool valid = false;
    };

private:
    std::string storage_; // only ever sized up
    KeptList<FoodData> foods_;
    KeptList<DailyQuestData> quests_;
    std::vector<KeptFloat> floats_; // by field index
};
