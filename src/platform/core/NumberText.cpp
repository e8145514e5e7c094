/*
 * Converts doubles from text and floats to text, through <charconv> where the library's feature
 * macro is defined and otherwise through strtod and snprintf. Both routes return the same result
 * types, so callers handle the end pointer and error code alike.
 */
#include "platform/core/NumberText.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace platform {

std::from_chars_result readDouble(const char* first, const char* last, double& value) {
#if defined(__cpp_lib_to_chars)
    return std::from_chars(first, last, value);
#else
    return readDoubleByC(first, last, value);
#endif
}

std::to_chars_result writeFloat(char* first, char* last, float value) {
#if defined(__cpp_lib_to_chars)
    return std::to_chars(first, last, value);
#else
    return writeFloatByC(first, last, value);
#endif
}

std::from_chars_result readDoubleByC(const char* first, const char* last, double& value) {
    // strtod also takes blanks, a plus sign, hexadecimal and "inf", which from_chars refuses.
    const auto plain = [](char c) { return c == '-' || c == '.' || (c >= '0' && c <= '9'); };
    if (first == last || !plain(*first) || (*first == '-' && (last - first < 2 || !plain(first[1]))))
        return {first, std::errc::invalid_argument};
    // strtod needs a terminating zero, which the range [first, last) need not have.
    const std::string text(first, last);
    // "0x10" passes the first-character test, yet strtod would read it as 16.
    if (text.find_first_of("xXnN") != std::string::npos) return {first, std::errc::invalid_argument};
    char* end = nullptr;
    // strtod leaves errno alone on success, so an old ERANGE would otherwise look like a new one.
    errno = 0;
    const double parsed = std::strtod(text.c_str(), &end);
    const auto used = end - text.c_str();
    if (used == 0) return {first, std::errc::invalid_argument};
    // ERANGE may also accompany a tiny nonzero result, which is kept; "1e999" gives infinity and
    // fails, leaving value untouched.
    if (errno == ERANGE && (std::isinf(parsed) || parsed == 0.0))
        return {first + used, std::errc::result_out_of_range};
    value = parsed;
    return {first + used, std::errc()};
}

std::to_chars_result writeFloatByC(char* first, char* last, float value) {
    // The fewest significant digits that read back as the same float (9 always do).
    char buffer[32];
    int length = 0;
    for (int digits = 1; digits <= 9; ++digits) {
        length = std::snprintf(buffer, sizeof buffer, "%.*g", digits, static_cast<double>(value));
        // 0.1f stops at one digit, "0.1"; NaN equals nothing, so it runs all nine rounds.
        if (std::strtof(buffer, nullptr) == value) break;
    }
    if (length <= 0 || length > last - first) return {last, std::errc::value_too_large};
    // No terminating zero is copied; the returned pointer marks the end.
    std::memcpy(first, buffer, static_cast<std::size_t>(length));
    return {first + length, std::errc()};
}

} // namespace platform
