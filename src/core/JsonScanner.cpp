/*
 * Reads JSON step by step straight from the text, without building a tree. The caller peeks at the
 * next kind, then reads a scalar, skips the value, or opens a container and loops over `nextKey`
 * or `nextElement`, consuming one value after each true result. `pos_` moves forward through the
 * text, while `depth_` and `started_` track the open containers. A syntax error sets `failed_`,
 * which also ends those loops, so a caller must check it to tell an error from a normal end.
 */
#include "core/JsonScanner.h"

#include "platform/core/NumberText.h"

#include <charconv>
#include <limits>

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// The code point's bits are split into groups of six from the low end, with the length marked in
// the first byte: 0x20AC becomes E2 82 AC. Surrogates must be joined or refused before this call.
void appendUtf8(std::string& out, unsigned code) {
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (code >> 18));
        out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

// What a number's text says beside its digits. The decimal magnitude (the power of ten of its
// first nonzero digit, plus one) tells an overflow from an underflow when the double cannot
// hold the number.
struct NumberShape {
    bool negative = false;
    bool whole = true; // no fraction or exponent
    bool sawNonZero = false;
    // 123 gives 3, 0.5 gives 0 and 0.05 gives -1; an exponent is added on top.
    long long magnitude = 0;
};

// The steps of a number below move `pos` through `text` and are false at a syntax error.

bool atDigit(std::string_view text, std::size_t pos) { return pos < text.size() && isDigit(text[pos]); }

void skipDigits(std::string_view text, std::size_t& pos) {
    while (atDigit(text, pos))
        ++pos;
}

// The sign and the digits before any point.
bool readIntegerPart(std::string_view text, std::size_t& pos, NumberShape& shape) {
    if (pos < text.size() && text[pos] == '-') {
        shape.negative = true;
        ++pos;
    }
    if (!atDigit(text, pos)) return false;
    // A leading zero stands alone. In "012" the number ends after the 0, and the next step meets a
    // stray 1 where it wants a comma or a close.
    if (text[pos] == '0') {
        ++pos;
        return true;
    }
    const std::size_t start = pos;
    skipDigits(text, pos);
    shape.magnitude = static_cast<long long>(pos - start);
    shape.sawNonZero = true;
    return true;
}

// A missing fraction is fine and leaves `pos` alone, but a point needs at least one digit after
// it, so "1." fails.
bool readFraction(std::string_view text, std::size_t& pos, NumberShape& shape) {
    if (pos >= text.size() || text[pos] != '.') return true;
    shape.whole = false;
    ++pos;
    if (!atDigit(text, pos)) return false;
    // Leading zeros of a fraction after a zero integer part lower the magnitude.
    for (; atDigit(text, pos); ++pos) {
        // Once a nonzero digit is seen, further digits no longer shift the magnitude, but they
        // must still be consumed.
        if (shape.sawNonZero) continue;
        if (text[pos] == '0') {
            --shape.magnitude;
        } else {
            shape.sawNonZero = true;
        }
    }
    return true;
}

bool readExponent(std::string_view text, std::size_t& pos, NumberShape& shape) {
    if (pos >= text.size() || (text[pos] != 'e' && text[pos] != 'E')) return true;
    shape.whole = false;
    ++pos;
    bool negativeExponent = false;
    if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) {
        negativeExponent = text[pos] == '-';
        ++pos;
    }
    if (!atDigit(text, pos)) return false;
    long long exponent = 0;
    // The exponent stops growing once it reaches a million, so a very long one cannot overflow;
    // its remaining digits are still consumed.
    for (; atDigit(text, pos); ++pos)
        if (exponent < 1000000) exponent = exponent * 10 + (text[pos] - '0');
    shape.magnitude += negativeExponent ? -exponent : exponent;
    return true;
}

// The value of the number text [first, last), read by the steps above.
bool convertNumber(const char* first, const char* last, const NumberShape& shape, JsonScanner::Scalar& out) {
    out.kind = JsonScanner::Kind::Number;
    out.integer.reset();
    if (shape.whole) {
        std::int64_t value = 0;
        auto [ptr, ec] = std::from_chars(first, last, value);
        // A whole number beyond 64 bits, such as 9223372036854775808, leaves `integer` empty and
        // is kept as a double alone.
        if (ec == std::errc() && ptr == last) out.integer = value;
    }
    // A whole number converts exactly as its text would, except minus zero.
    if (out.integer && !(shape.negative && *out.integer == 0)) {
        out.number = static_cast<double>(*out.integer);
        return true;
    }
    double value = 0.0;
    auto [ptr, ec] = platform::readDouble(first, last, value);
    if (ec == std::errc::result_out_of_range) {
        // 1e400 has magnitude 401 and becomes infinity; 1e-400 has -399 and becomes zero. The sign
        // is put back afterwards.
        value = (shape.sawNonZero && shape.magnitude > 0) ? std::numeric_limits<double>::infinity() : 0.0;
        if (shape.negative) value = -value;
    } else if (ec != std::errc() || ptr != last) {
        return false;
    }
    out.number = value;
    return true;
}

} // namespace

void JsonScanner::skipSpace() {
    while (pos_ < text_.size()) {
        const char c = text_[pos_];
        if (c != ' ' && c != '\n' && c != '\r' && c != '\t') break;
        ++pos_;
    }
}

bool JsonScanner::fail() {
    failed_ = true;
    return false;
}

// Judges by the first character alone and consumes only white space, so "tru" still counts as a
// Bool until it is read. The end of the text or an unknown character gives nullopt without setting
// `failed_`.
std::optional<JsonScanner::Kind> JsonScanner::peek() {
    if (failed_) return std::nullopt;
    skipSpace();
    if (pos_ >= text_.size()) return std::nullopt;
    switch (text_[pos_]) {
    case '{':
        return Kind::Object;
    case '[':
        return Kind::Array;
    case '"':
        return Kind::String;
    case 't':
    case 'f':
        return Kind::Bool;
    case 'n':
        return Kind::Null;
    default:
        if (text_[pos_] == '-' || isDigit(text_[pos_])) return Kind::Number;
        return std::nullopt;
    }
}

bool JsonScanner::readLiteral(std::string_view word) {
    if (text_.substr(pos_, word.size()) != word) return fail();
    pos_ += word.size();
    return true;
}

bool JsonScanner::readHex4(unsigned& out) {
    // Checking all four digits up front lets the loop index the text without further tests.
    if (pos_ + 4 > text_.size()) return fail();
    out = 0;
    for (int i = 0; i < 4; ++i) {
        const char c = text_[pos_++];
        out <<= 4;
        if (isDigit(c)) {
            out |= static_cast<unsigned>(c - '0');
        } else if (c >= 'a' && c <= 'f') {
            out |= static_cast<unsigned>(c - 'a' + 10);
        } else if (c >= 'A' && c <= 'F') {
            out |= static_cast<unsigned>(c - 'A' + 10);
        } else {
            return fail();
        }
    }
    return true;
}

// Must be called with `pos_` on the opening quote, as it skips no space. After a failure `out` may
// hold part of the string.
bool JsonScanner::readString(std::string& out) {
    out.clear();
    if (pos_ >= text_.size() || text_[pos_] != '"') return fail();
    ++pos_;
    while (true) {
        // Copy the plain run at once; most strings have no escapes.
        const std::size_t start = pos_;
        // The cast matters where char is signed: UTF-8 bytes from 0x80 up would be negative there
        // and be taken for control characters.
        while (pos_ < text_.size() && text_[pos_] != '"' && text_[pos_] != '\\' &&
               static_cast<unsigned char>(text_[pos_]) >= 0x20)
            ++pos_;
        out.append(text_.data() + start, pos_ - start);
        if (pos_ >= text_.size()) return fail();
        const char c = text_[pos_++];
        if (c == '"') return true;
        if (c != '\\') return fail(); // a raw control character
        if (!readEscape(out)) return false;
    }
}

bool JsonScanner::readEscape(std::string& out) {
    if (pos_ >= text_.size()) return fail();
    const char e = text_[pos_++];
    switch (e) {
    case '"':
    case '\\':
    case '/':
        out += e;
        return true;
    case 'b':
        out += '\b';
        return true;
    case 'f':
        out += '\f';
        return true;
    case 'n':
        out += '\n';
        return true;
    case 'r':
        out += '\r';
        return true;
    case 't':
        out += '\t';
        return true;
    case 'u':
        return readUnicodeEscape(out);
    default:
        return fail();
    }
}

bool JsonScanner::readUnicodeEscape(std::string& out) {
    unsigned code = 0;
    if (!readHex4(code)) return false;
    if (code >= 0xD800 && code <= 0xDBFF) {
        unsigned low = 0;
        if (text_.substr(pos_, 2) != "\\u") return fail();
        pos_ += 2;
        if (!readHex4(low) || low < 0xDC00 || low > 0xDFFF) return fail();
        code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
    } else if (code >= 0xDC00 && code <= 0xDFFF) {
        return fail();
    }
    appendUtf8(out, code);
    return true;
}

// The steps only find where the number ends and note its shape; the conversion then reads the same
// span again from `start`.
bool JsonScanner::readNumber(Scalar& out) {
    const std::size_t start = pos_;
    NumberShape shape;
    if (!readIntegerPart(text_, pos_, shape) || !readFraction(text_, pos_, shape) ||
        !readExponent(text_, pos_, shape) ||
        !convertNumber(text_.data() + start, text_.data() + pos_, shape, out))
        return fail();
    return true;
}

// Fills only the fields of the kind it finds; the others keep what an earlier read left, so look
// at `out.kind` first. A container is refused, not skipped.
bool JsonScanner::readScalar(Scalar& out) {
    const std::optional<Kind> kind = peek();
    if (!kind) return fail();
    switch (*kind) {
    case Kind::Null:
        out.kind = Kind::Null;
        return readLiteral("null");
    case Kind::Bool:
        out.kind = Kind::Bool;
        out.boolean = text_[pos_] == 't';
        return readLiteral(out.boolean ? "true" : "false");
    case Kind::Number:
        return readNumber(out);
    case Kind::String:
        out.kind = Kind::String;
        return readString(out.text);
    case Kind::Object:
    case Kind::Array:
        return fail();
    }
    return fail();
}

// Recursion goes no deeper than `kMaxDepth`, because opening a container beyond it fails.
bool JsonScanner::skipValue() {
    const std::optional<Kind> kind = peek();
    if (!kind) return fail();
    if (*kind == Kind::Object) {
        if (!beginObject()) return false;
        std::string key;
        while (nextKey(key))
            if (!skipValue()) return false;
        // The loop ends both at the closing brace and at an error; the flag tells which.
        return !failed_;
    }
    if (*kind == Kind::Array) {
        if (!beginArray()) return false;
        while (nextElement())
            if (!skipValue()) return false;
        return !failed_;
    }
    Scalar ignored;
    return readScalar(ignored);
}

bool JsonScanner::beginObject() {
    // The depth test comes before the increment, so `started_` is written at indexes up to
    // `kMaxDepth`.
    if (peek() != Kind::Object || depth_ >= kMaxDepth) return fail();
    ++pos_;
    started_[++depth_] = false;
    return true;
}

bool JsonScanner::beginArray() {
    if (peek() != Kind::Array || depth_ >= kMaxDepth) return fail();
    ++pos_;
    started_[++depth_] = false;
    return true;
}

// Runs before each member as well as after the last. In [1,2] the first call finds no comma due
// and marks the level as started, the second consumes the comma, and the third meets the bracket
// and closes the level.
bool JsonScanner::afterMember(char close, bool& more) {
    skipSpace();
    if (pos_ >= text_.size()) return fail();
    if (text_[pos_] == close) {
        ++pos_;
        --depth_;
        more = false;
        return true;
    }
    // A comma is wanted only between members. In "[1,]" it is consumed and `more` is true, so the
    // error shows when the caller tries to read a value at the bracket.
    if (started_[depth_]) {
        if (text_[pos_] != ',') return fail();
        ++pos_;
        skipSpace();
    }
    started_[depth_] = true;
    more = true;
    return true;
}

// Leaves `pos_` just after the colon. The member's value must be read or skipped before the next
// call, which expects a comma or the closing brace.
bool JsonScanner::nextKey(std::string& key) {
    if (failed_) return false;
    bool more = false;
    if (!afterMember('}', more) || !more) return false;
    if (!readString(key)) return false;
    skipSpace();
    if (pos_ >= text_.size() || text_[pos_] != ':') return fail();
    ++pos_;
    return true;
}

bool JsonScanner::nextElement() {
    if (failed_) return false;
    bool more = false;
    return afterMember(']', more) && more;
}

// Tells only whether text remains after white space, not whether the scan succeeded. Called after
// the outermost value, it reveals trailing content.
bool JsonScanner::atEnd() {
    skipSpace();
    return pos_ >= text_.size();
}
