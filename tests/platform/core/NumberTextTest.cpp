/*
 * Checks the number reader and writer built on the C library against std::from_chars and
 * std::to_chars. Both take a pair of pointers and return a result with ptr and ec, like the
 * standard functions, so the two can be compared directly. Reading is judged by error code,
 * characters used and value; writing by whether the text reads back to the same float and by its
 * length, and for a few decimals by the exact text.
 */
#include "platform/core/NumberText.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

using platform::readDoubleByC;
using platform::writeFloatByC;

namespace {

struct ReadCase {
    const char* text;
    bool ok;
    // For "0.5," this is 3: reading stops at the comma. It is not compared for refused texts.
    std::size_t used; // characters read
};

// The C library stands in for from_chars where it has no floating-point overloads: it must take
// and refuse the same texts, or a save would read differently in the browser.
TEST(NumberTextTest, TheCLibraryReaderTakesWhatFromCharsTakes) {
    // Plain strtod would skip the space in " 1" and accept "+1", "0x10", "inf" and "nan", so these
    // rows need a refusal by the reader itself.
    const ReadCase cases[] = {
        {"0.2", true, 3},  {"-0.25", true, 5}, {"1e-3", true, 4}, {"3.5E+2", true, 6}, {"0.5,", true, 3},
        {"7", true, 1},    {" 1", false, 0},   {"+1", false, 0},  {"0x10", false, 0},  {"inf", false, 0},
        {"nan", false, 0}, {"-", false, 0},    {"", false, 0},    {"-.5", true, 3},    {"abc", false, 0},
    };
    for (const ReadCase& c : cases) {
        const std::string text = c.text;
        double viaC = -1.0;
        const auto r = readDoubleByC(text.data(), text.data() + text.size(), viaC);
        EXPECT_EQ(r.ec == std::errc(), c.ok) << text;
        if (!c.ok) continue;
        EXPECT_EQ(static_cast<std::size_t>(r.ptr - text.data()), c.used) << text;
        // Starts from a different number than viaC, so two readers that both wrote nothing would
        // not compare equal.
        double viaStd = -2.0;
        std::from_chars(text.data(), text.data() + text.size(), viaStd);
        EXPECT_EQ(viaC, viaStd) << text;
    }
}

TEST(NumberTextTest, AValueTooLargeIsOutOfRange) {
    const std::string text = "1e999";
    double value = 4.0;
    const auto r = readDoubleByC(text.data(), text.data() + text.size(), value);
    EXPECT_EQ(r.ec, std::errc::result_out_of_range);
    // The largest double is about 1.8e308. On a range error the caller's number must stay
    // untouched.
    EXPECT_EQ(value, 4.0);
}

TEST(NumberTextTest, TheCLibraryWriterGivesTheShortestTextThatReadsBack) {
    const float values[] = {0.2f,
                            0.1f,
                            1.0f,
                            0.0f,
                            0.99f,
                            0.123456789f,
                            1.0f / 3.0f,
                            16777216.0f,
                            1e-7f,
                            std::numeric_limits<float>::min(),
                            std::numeric_limits<float>::max()};
    for (float v : values) {
        char buffer[32];
        const auto r = writeFloatByC(buffer, buffer + sizeof buffer, v);
        // Must stop here on failure, since the text below is cut at r.ptr.
        ASSERT_EQ(r.ec, std::errc());
        const std::string text(buffer, r.ptr);
        EXPECT_EQ(std::strtof(text.c_str(), nullptr), v) << text;
        char standard[32];
        // In the example below that is 6 characters against 5, hence the one extra allowed.
        const auto s = std::to_chars(standard, standard + sizeof standard, v);
        // As short as the standard's; the form may differ ("0.0001" against "1e-04").
        EXPECT_LE(text.size(), static_cast<std::size_t>(s.ptr - standard) + 1) << text;
    }
    // 0.125 cannot be written in two characters, so the writer has to report the lack of room.
    char small[2];
    EXPECT_EQ(writeFloatByC(small, small + sizeof small, 0.125f).ec, std::errc::value_too_large);
}

TEST(NumberTextTest, TheDecimalsOfANeedAreTheStandardOnes) {
    // Here the form must match too: 0.01 takes 4 characters as a plain decimal and 5 as "1e-02",
    // so the standard picks the decimal.
    for (float v : {0.2f, 0.5f, 0.75f, 0.3f, 0.01f}) {
        char a[32];
        char b[32];
        const auto viaC = writeFloatByC(a, a + sizeof a, v);
        const auto viaStd = std::to_chars(b, b + sizeof b, v);
        EXPECT_EQ(std::string(a, viaC.ptr), std::string(b, viaStd.ptr));
    }
}

} // namespace
