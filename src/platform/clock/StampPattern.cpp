/*
 * Writes and reads date-time text by walking one list of tokens, each of them literal text or a
 * numeric field. The builder calls append tokens in layout order and return the pattern for
 * chaining. Parsing moves one shared position through the text, gives up at the first token that
 * does not match and leaves the calendar check to DateTime. The half of the day is kept beside the
 * tokens and supplies what a 12-hour field alone cannot tell.
 */
#include "platform/clock/StampPattern.h"

namespace platform {

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

bool isBlank(char c) { return c == ' ' || c == '\t'; }

char lowerAscii(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

// The width is a minimum: 7 at width 2 gives "07", while a longer number is written whole.
void appendPadded(std::string& out, int value, int width) {
    std::string digits = std::to_string(value);
    if (static_cast<int>(digits.size()) < width)
        out.append(static_cast<std::size_t>(width) - digits.size(), '0');
    out += digits;
}

// Reads minDigits..maxDigits ASCII digits at pos.
std::optional<int> readNumber(std::string_view text, std::size_t& pos, int minDigits, int maxDigits) {
    int value = 0;
    int count = 0;
    while (pos < text.size() && count < maxDigits && isDigit(text[pos])) {
        value = value * 10 + (text[pos] - '0');
        ++pos;
        ++count;
    }
    // The position may already have moved on failure; parse() then drops the whole text, so it is
    // not restored.
    if (count < minDigits) return std::nullopt;
    return value;
}

bool readLiteral(std::string_view text, std::size_t& pos, std::string_view literal, bool ignoreCase) {
    std::size_t i = 0;
    while (i < literal.size()) {
        if (literal[i] == ' ') {
            while (i < literal.size() && literal[i] == ' ')
                ++i;
            // Both runs of blanks are consumed whole, so their lengths may differ, but the text
            // needs at least one: the literal " PM" does not match "PM".
            if (pos >= text.size() || !isBlank(text[pos])) return false;
            while (pos < text.size() && isBlank(text[pos]))
                ++pos;
            continue;
        }
        if (pos >= text.size()) return false;
        const bool same =
            ignoreCase ? lowerAscii(text[pos]) == lowerAscii(literal[i]) : text[pos] == literal[i];
        if (!same) return false;
        ++pos;
        ++i;
    }
    return true;
}

// Reads an optional fraction of a second (".123" or ",5") as microseconds.
std::optional<int> readFraction(std::string_view text, std::size_t& pos) {
    // No fraction counts as success with 0 and nothing consumed, whereas a separator without a
    // digit after it fails below.
    if (pos >= text.size() || (text[pos] != '.' && text[pos] != ',')) return 0;
    std::size_t cursor = pos + 1;
    int micros = 0;
    int count = 0;
    while (cursor < text.size() && isDigit(text[cursor]) && count < 9) {
        // Digits seven to nine are consumed but dropped without rounding: ".1234567" gives 123456.
        if (count < 6) micros = micros * 10 + (text[cursor] - '0');
        ++cursor;
        ++count;
    }
    if (count == 0) return std::nullopt;
    // Scales a short fraction up to microseconds: ".5" reads as 5 and becomes 500000.
    for (int i = count; i < 6; ++i)
        micros *= 10;
    pos = cursor;
    return micros;
}

} // namespace

StampPattern& StampPattern::literal(std::string_view text, bool ignoreCase) {
    if (text.empty()) return *this;
    // Adjacent literals merge, so a blank that ends one and starts the next reads as one run.
    if (!tokens_.empty() && !tokens_.back().isField && tokens_.back().ignoreCase == ignoreCase) {
        tokens_.back().text += text;
        return *this;
    }
    Token token;
    token.text = std::string(text);
    token.ignoreCase = ignoreCase;
    tokens_.push_back(std::move(token));
    return *this;
}

StampPattern& StampPattern::field(Field field, int width) {
    Token token;
    token.isField = true;
    token.field = field;
    token.width = width;
    tokens_.push_back(std::move(token));
    return *this;
}

StampPattern& StampPattern::half(Half half) {
    half_ = half;
    return *this;
}

bool StampPattern::fits(DateTime moment) const {
    switch (half_) {
    case Half::Am:
        return moment.hour() < 12;
    case Half::Pm:
        return moment.hour() >= 12;
    case Half::Any:
        break;
    }
    return true;
}

std::string StampPattern::format(DateTime moment) const {
    std::string out;
    for (const Token& token : tokens_) {
        if (!token.isField) {
            out += token.text;
            continue;
        }
        switch (token.field) {
        case Field::Year:
            appendPadded(out, moment.year(), token.width);
            break;
        case Field::Month:
            appendPadded(out, moment.month(), token.width);
            break;
        case Field::Day:
            appendPadded(out, moment.day(), token.width);
            break;
        case Field::Hour24:
            appendPadded(out, moment.hour(), token.width);
            break;
        case Field::Hour12:
            // Hours 0 and 12 are both written as 12, and 13 as 1.
            appendPadded(out, moment.hour() % 12 == 0 ? 12 : moment.hour() % 12, token.width);
            break;
        case Field::Minute:
            appendPadded(out, moment.minute(), token.width);
            break;
        case Field::Second:
            appendPadded(out, moment.second(), token.width);
            break;
        case Field::Fraction: {
            std::string digits;
            // Padding to six digits first puts each digit in its decimal place; the cut then
            // truncates. 1500 microseconds becomes "001500" and, at width 3, ".001".
            appendPadded(digits, moment.microsecond(), 6);
            out += '.';
            out += digits.substr(0, static_cast<std::size_t>(token.width));
            break;
        }
        }
    }
    return out;
}

std::optional<DateTime> StampPattern::parse(std::string_view text) const {
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0, micros = 0;
    std::optional<int> hour12;
    std::size_t pos = 0;
    for (const Token& token : tokens_) {
        if (!token.isField) {
            if (!readLiteral(text, pos, token.text, token.ignoreCase)) return std::nullopt;
            continue;
        }
        std::optional<int> value;
        switch (token.field) {
        case Field::Year:
            value = readNumber(text, pos, 4, 4);
            break;
        case Field::Fraction:
            value = readFraction(text, pos);
            break;
        default:
            value = readNumber(text, pos, 1, 2);
            break;
        }
        if (!value) return std::nullopt;
        switch (token.field) {
        case Field::Year:
            year = *value;
            break;
        case Field::Month:
            month = *value;
            break;
        case Field::Day:
            day = *value;
            break;
        case Field::Hour24:
            hour = *value;
            break;
        case Field::Hour12:
            hour12 = *value;
            break;
        case Field::Minute:
            minute = *value;
            break;
        case Field::Second:
            second = *value;
            break;
        case Field::Fraction:
            micros = *value;
            break;
        }
    }
    if (pos != text.size()) return std::nullopt;
    if (hour12) {
        // Checked before the modulo, which would turn 0 or 13 into a valid hour.
        if (*hour12 < 1 || *hour12 > 12) return std::nullopt;
        // 12 counts as 0 before the half is added: 12 AM gives 0, 12 PM gives 12, 1 PM gives 13.
        // Without a half set, the hour reads as morning.
        hour = *hour12 % 12 + (half_ == Half::Pm ? 12 : 0);
    }
    // A field the layout lacks is still 0 here, so a layout without a year, month or day parses
    // nothing, while a missing time field simply reads as zero.
    return DateTime::tryFromCivil(year, month, day, hour, minute, second, micros);
}

} // namespace platform
