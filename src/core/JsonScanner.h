#pragma once
// A small pull reader of JSON text, made for the save file: it reads the record at every save,
// so it allocates only for strings and never builds a tree. Numbers too large for a double read
// as infinities instead of failing, so the record can bring them into range.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

class JsonScanner {
public:
    enum class Kind { Null, Bool, Number, String, Object, Array };

    /// A scalar value as read; objects and arrays are entered with the calls below.
    struct Scalar {
        Kind kind = Kind::Null;
        bool boolean = false;
        double number = 0.0;
        /// The number as a whole number when its text is one (no fraction or exponent) and it fits.
        std::optional<std::int64_t> integer;
        std::string text;
    };

    explicit JsonScanner(std::string_view text) : text_(text) {}

    /// The kind of the next value (after white space); nullopt at a syntax error or the end.
    [[nodiscard]] std::optional<Kind> peek();
    /// Reads a scalar value; false at a syntax error.
    [[nodiscard]] bool readScalar(Scalar& out);
    /// Skips any value, nested ones included; false at a syntax error or nesting deeper than allowed.
    [[nodiscard]] bool skipValue();

    /// Enters an object ('{'); false when the next value is none.
    [[nodiscard]] bool beginObject();
    /// The next member's key, with its ':' consumed; false at the object's end ('}' consumed) or
    /// at an error (then failed() is true).
    [[nodiscard]] bool nextKey(std::string& key);
    /// Enters an array ('['); false when the next value is none.
    [[nodiscard]] bool beginArray();
    /// True when another element follows; false at the array's end (']' consumed) or an error.
    [[nodiscard]] bool nextElement();

    /// Only white space is left.
    [[nodiscard]] bool atEnd();
    [[nodiscard]] bool failed() const { return failed_; }
    /// Where the reader stopped, in bytes from the start.
    [[nodiscard]] std::size_t offset() const { return pos_; }

private:
    static constexpr int kMaxDepth = 64;

    void skipSpace();
    bool fail();
    bool readString(std::string& out);
    // After a backslash inside a string.
    bool readEscape(std::string& out);
    // After "\u": four hex digits, or a surrogate pair of two such escapes.
    bool readUnicodeEscape(std::string& out);
    bool readNumber(Scalar& out);
    bool readLiteral(std::string_view word);
    bool readHex4(unsigned& out);
    // After a value inside an object or array: ',' or the closing bracket must follow.
    bool afterMember(char close, bool& more);

    std::string_view text_;
    std::size_t pos_ = 0;
    bool failed_ = false;
    // Per nesting level: whether the first member or element has been read.
    bool started_[kMaxDepth + 1] = {};
    int depth_ = 0;
};
