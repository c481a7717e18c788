#pragma once
// Reading the numbers that users type into boxes.

#include <string_view>

namespace vantorel {

// The calculation run's lenient reading: after leading spaces and tabs, the longest prefix
// [+-]? (digits [. digits*] | . digits) ([eE] [+-]? digits)? as a double; 0 when the text
// does not begin so. "12abc" reads 12, "1 2" reads 1, "1e400" reads as infinite.
double ReadLenient(std::string_view text);

}  // namespace vantorel
