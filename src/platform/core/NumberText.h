#pragma once
// Floating-point numbers to and from text as <charconv> converts them, also where the standard
// library lacks its floating-point overloads (the browser build's libc++).

#include <charconv>

namespace platform {

/// std::from_chars for a double in the general format: no leading blanks or plus sign,
/// result_out_of_range when the value does not fit.
std::from_chars_result readDouble(const char* first, const char* last, double& value);
/// std::to_chars for a float: the shortest text that reads back as the same value.
std::to_chars_result writeFloat(char* first, char* last, float value);

/// The same two through the C library: what readDouble and writeFloat use where <charconv>
/// converts no floating-point numbers. The game never changes the C locale, so '.' is the point.
/// The reader refuses "inf" and "nan", which no JSON number or script argument may be.
std::from_chars_result readDoubleByC(const char* first, const char* last, double& value);
std::to_chars_result writeFloatByC(char* first, char* last, float value);

} // namespace platform
