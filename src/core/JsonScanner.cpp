#include "core/JsonScanner.h"

#include "platform/core/NumberText.h"

#include <charconv>
#include <limits>

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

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

bool JsonScanner::readString(std::string& out) {
    out.clear();
    if (pos_ >= text_.size() || text_[pos_] != '"') return fail();
    ++pos_;
    while (true) {
        // Copy the plain run at once; most strings have no escapes.
        const std::size_t start = pos_;
        while (pos_ < text_.size() && text_[pos_] != '"' && text_[pos_] != '\\' &&
               static_cast<unsigned char>(text_[pos_]) >= 0x20)
            ++pos_;
        out.append(text_.data() + start, pos_ - start);
        if (pos_ >= text_.size()) return fail();
        const char c = text_[pos_++];
        if (c == '"') return true;
        if (c != '\\') return fail(); // a raw control character
        if (pos_ >= text_.size()) return fail();
        const char e = text_[pos_++];
        switch (e) {
        case '"':
        case '\\':
        case '/':
            out += e;
            break;
        case 'b':
            out += '\b';
            break;
        case 'f':
            out += '\f';
            break;
        case 'n':
            out += '\n';
            break;
        case 'r':
            out += '\r';
            break;
        case 't':
            out += '\t';
            break;
        case 'u': {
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
            break;
        }
        default:
            return fail();
        }
    }
}

bool JsonScanner::readNumber(Scalar& out) {
    const std::size_t start = pos_;
    bool negative = false;
    if (pos_ < text_.size() && text_[pos_] == '-') {
        negative = true;
        ++pos_;
    }
    if (pos_ >= text_.size() || !isDigit(text_[pos_])) return fail();
    // The decimal magnitude tells an overflow from an underflow when the double cannot hold it.
    long long magnitude = 0;
    bool sawNonZero = false;
    if (text_[pos_] == '0') {
        ++pos_;
    } else {
        while (pos_ < text_.size() && isDigit(text_[pos_])) {
            ++magnitude;
            ++pos_;
        }
        sawNonZero = true;
    }
    bool whole = true;
    if (pos_ < text_.size() && text_[pos_] == '.') {
        whole = false;
        ++pos_;
        if (pos_ >= text_.size() || !isDigit(text_[pos_])) return fail();
        while (pos_ < text_.size() && isDigit(text_[pos_])) {
            if (!sawNonZero) {
                if (text_[pos_] == '0') {
                    --magnitude;
                } else {
                    sawNonZero = true;
                }
            }
            ++pos_;
        }
    }
    if (pos_ < text_.size() && (text_[pos_] == 'e' || text_[pos_] == 'E')) {
        whole = false;
        ++pos_;
        bool negativeExponent = false;
        if (pos_ < text_.size() && (text_[pos_] == '+' || text_[pos_] == '-')) {
            negativeExponent = text_[pos_] == '-';
            ++pos_;
        }
        if (pos_ >= text_.size() || !isDigit(text_[pos_])) return fail();
        long long exponent = 0;
        while (pos_ < text_.size() && isDigit(text_[pos_])) {
            if (exponent < 1000000) exponent = exponent * 10 + (text_[pos_] - '0');
            ++pos_;
        }
        magnitude += negativeExponent ? -exponent : exponent;
    }
    const char* first = text_.data() + start;
    const char* last = text_.data() + pos_;
    out.kind = Kind::Number;
    out.integer.reset();
    if (whole) {
        std::int64_t value = 0;
        auto [ptr, ec] = std::from_chars(first, last, value);
        if (ec == std::errc() && ptr == last) out.integer = value;
    }
    // A whole number converts exactly as its text would, except minus zero.
    if (out.integer && !(negative && *out.integer == 0)) {
        out.number = static_cast<double>(*out.integer);
        return true;
    }
    double value = 0.0;
    auto [ptr, ec] = platform::readDouble(first, last, value);
    if (ec == std::errc::result_out_of_range) {
        value = (sawNonZero && magnitude > 0) ? std::numeric_limits<double>::infinity() : 0.0;
        if (negative) value = -value;
    } else if (ec != std::errc() || ptr != last) {
        return fail();
    }
    out.number = value;
    return true;
}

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

bool JsonScanner::skipValue() {
    const std::optional<Kind> kind = peek();
    if (!kind) return fail();
    if (*kind == Kind::Object) {
        if (!beginObject()) return false;
        std::string key;
        while (nextKey(key))
            if (!skipValue()) return false;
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

bool JsonScanner::afterMember(char close, bool& more) {
    skipSpace();
    if (pos_ >= text_.size()) return fail();
    if (text_[pos_] == close) {
        ++pos_;
        --depth_;
        more = false;
        return true;
    }
    if (started_[depth_]) {
        if (text_[pos_] != ',') return fail();
        ++pos_;
        skipSpace();
    }
    started_[depth_] = true;
    more = true;
    return true;
}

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

bool JsonScanner::atEnd() {
    skipSpace();
    return pos_ >= text_.size();
}
