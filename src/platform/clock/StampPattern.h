#pragma once

#include "platform/clock/DateTime.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// A numeric date-time layout: literal text and numeric fields in order. Writes a moment
// with explicit zero-padded fields and reads the same layout back. StampText builds these
// from the locale and for the fallback forms.
class StampPattern {
public:
    // The numeric fields a layout can hold.
    enum class Field { Year, Month, Day, Hour24, Hour12, Minute, Second, Fraction };
    // Which half of the day a 12-hour layout stands for.
    enum class Half { Any, Am, Pm };

    // Appends literal text; a run of blanks in it reads one or more blanks or tabs.
    StampPattern& literal(std::string_view text, bool ignoreCase = false);
    // Appends a numeric field written with the given number of digits (zero padded).
    // A year reads exactly four digits, a fraction reads optional '.' or ',' and 1..9 digits,
    // the others read one or two digits.
    StampPattern& field(Field field, int width);
    // Marks the layout as the morning or afternoon form of a 12-hour layout.
    StampPattern& half(Half half);

    // The half of the day this layout stands for.
    Half half() const { return half_; }
    // Whether this layout is meant for writing the given moment (the right half of the day).
    bool fits(DateTime moment) const;
    // The moment written in this layout.
    std::string format(DateTime moment) const;
    // The moment read from the whole text, or nothing when the text does not have this layout
    // or names no real date and time.
    std::optional<DateTime> parse(std::string_view text) const;

private:
    struct Token {
        bool isField = false;
        Field field = Field::Year;
        int width = 0;
        std::string text;
        bool ignoreCase = false;
    };

    std::vector<Token> tokens_;
    Half half_ = Half::Any;
};

} // namespace platform
