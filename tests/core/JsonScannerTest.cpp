/*
 * Feeds single JSON strings and numbers to the scanner and checks what comes out: the kind, the
 * decoded text, the double and, where there is one, the exact integer. Each case passes through
 * readOne, which turns a refusal into an empty optional, so the tables of bad input need only
 * check for that.
 */
#include "core/JsonScanner.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>

namespace {

using Kind = JsonScanner::Kind;

std::optional<JsonScanner::Scalar> readOne(const std::string& text) {
    JsonScanner in(text);
    JsonScanner::Scalar out;
    if (!in.readScalar(out)) {
        // A refusal must also be remembered by the scanner, not just returned.
        EXPECT_TRUE(in.failed()) << text;
        return std::nullopt;
    }
    // Catches a scanner that stops early: reading only the 1 of "1.5" would succeed but leave ".5"
    // behind.
    EXPECT_TRUE(in.atEnd()) << text << " left " << text.substr(in.offset());
    return out;
}

// The raw literals hand the backslashes to the scanner undecoded. A surrogate pair becomes one
// code point: d83d and de00 give 0x10000 + 0x3d * 0x400 + 0x200 = 0x1f600, four bytes in UTF-8.
// The last pair is the highest code point, 0x10ffff.
TEST(JsonScannerTest, StringEscapesDecodeToUtf8) {
    struct Case {
        const char* text;
        const char* decoded;
    } cases[] = {
        {R"("plain")", "plain"},
        {R"("q\"b\\s\/")", "q\"b\\s/"},
        {R"("\b\f\n\r\t")", "\b\f\n\r\t"},
        {R"("\u0041\u00e9\u20AC")", "A\xc3\xa9\xe2\x82\xac"},
        {R"("\ud83d\ude00!")", "\xf0\x9f\x98\x80!"},
        {R"("\uDBFF\uDFFF")", "\xf4\x8f\xbf\xbf"},
    };
    for (const Case& c : cases) {
        std::optional<JsonScanner::Scalar> s = readOne(c.text);
        ASSERT_TRUE(s) << c.text;
        EXPECT_EQ(s->kind, Kind::String) << c.text;
        EXPECT_EQ(s->text, c.decoded) << c.text;
    }
}

TEST(JsonScannerTest, BrokenStringsFail) {
    const char* cases[] = {
        R"("\ud83d")",       // high surrogate alone
        R"("\ud83dx")",      // high surrogate, then no escape
        R"("\ud83d\u0041")", // high surrogate, then no low one
        R"("\ude00")",       // low surrogate alone
        R"("\x")",           // no such escape
        R"("\u12")",         // too few hex digits
        R"("\u12g4")",       // not hex
        "\"a",               // unterminated
        "\"a\\",             // ends after the backslash
        "\"a\x01\"",         // raw control character
    };
    for (const char* text : cases)
        EXPECT_FALSE(readOne(text)) << text;
}

TEST(JsonScannerTest, NumbersReadExactlyAndOutOfRangeOnesSaturate) {
    const double inf = std::numeric_limits<double>::infinity();
    struct Case {
        std::string text;
        double number;
        // Set only when the text has neither fraction nor exponent and fits 64 bits: "2e3" is 2000
        // but has no integer, nor has 9223372036854775808, one above the largest.
        std::optional<std::int64_t> integer;
    } cases[] = {
        {"0", 0.0, 0},
        {"-0", -0.0, 0},
        {"123", 123.0, 123},
        {"-9223372036854775808", -9223372036854775807.0 - 1.0, std::numeric_limits<std::int64_t>::min()},
        {"9223372036854775808", 9223372036854775808.0, std::nullopt},
        {"1.5", 1.5, std::nullopt},
        {"-0.25", -0.25, std::nullopt},
        {"2e3", 2000.0, std::nullopt},
        {"2E+3", 2000.0, std::nullopt},
        {"25e-1", 2.5, std::nullopt},
        {"1e400", inf, std::nullopt},
        {"-1e400", -inf, std::nullopt},
        {"1e-400", 0.0, std::nullopt},
        {"-1e-400", -0.0, std::nullopt},
        {"1e99999999999999999999", inf, std::nullopt},
        // The digits before the point count towards the size, the zeros after a leading 0 against it.
        {"1" + std::string(500, '0') + "e-100", inf, std::nullopt},
        {"0." + std::string(500, '0') + "1e100", 0.0, std::nullopt},
    };
    // In the two long rows the exponent alone misleads: 1 with 500 zeros and e-100 is 1e400, so
    // infinity, while the 1 after 500 zeros with e100 is 1e-401, so zero.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.substr(0, 40));
        std::optional<JsonScanner::Scalar> s = readOne(c.text);
        ASSERT_TRUE(s);
        EXPECT_EQ(s->kind, Kind::Number);
        EXPECT_EQ(s->number, c.number);
        // -0.0 == 0.0 is true, so only the sign bit tells whether the minus was kept.
        EXPECT_EQ(std::signbit(s->number), std::signbit(c.number));
        EXPECT_EQ(s->integer, c.integer);
    }
}

// A digit is required before the point, after it and after the exponent's sign. "1." must fail as
// a whole rather than read as 1 with a point left over.
TEST(JsonScannerTest, MalformedNumbersFail) {
    const char* cases[] = {"-", "-a", "1.", "1.e5", "1e", "1e+", "-.5", ".5"};
    for (const char* text : cases)
        EXPECT_FALSE(readOne(text)) << text;
}

} // namespace
