// SPDX-License-Identifier: MIT
#include "engine/form/lenient_number.h"

#include <fast_float/fast_float.h>

#include <cstddef>
#include <system_error>

namespace vantorel {

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

std::size_t SkipDigits(std::string_view text, std::size_t at) {
    while (at < text.size() && IsDigit(text[at])) ++at;
    return at;
}

}  // namespace

double ReadLenient(std::string_view text) {
    if (const std::optional<std::int64_t> whole = ReadPlainWholeNumber(text))
        return *whole == 0 && text.front() == '-' ? -0.0 : static_cast<double>(*whole);
    std::size_t at = 0;
    while (at < text.size() && (text[at] == ' ' || text[at] == '\t')) ++at;

    bool negative = false;
    if (at < text.size() && (text[at] == '+' || text[at] == '-')) {
        negative = text[at] == '-';
        ++at;
    }
    const std::size_t mantissaStart = at;
    std::size_t end = SkipDigits(text, at);
    const bool integerDigits = end > at;
    if (end < text.size() && text[end] == '.') {
        const std::size_t fractionEnd = SkipDigits(text, end + 1);
        if (integerDigits || fractionEnd > end + 1) end = fractionEnd;
    }
    if (end == mantissaStart) return 0;
    if (end < text.size() && (text[end] == 'e' || text[end] == 'E')) {
        std::size_t e = end + 1;
        if (e < text.size() && (text[e] == '+' || text[e] == '-')) ++e;
        const std::size_t digitsEnd = SkipDigits(text, e);
        if (digitsEnd > e) end = digitsEnd;
    }

    // fast_float rounds exactly as from_chars does, and gives infinity or zero where the
    // value is out of range; unlike from_chars it exists in every C++ library the program is
    // built with. It takes no leading '+', so it reads from the mantissa on; the sign is ours.
    double value = 0;
    const char* first = text.data() + mantissaStart;
    const auto [ptr, ec] = fast_float::from_chars(first, text.data() + end, value,
                                                  fast_float::chars_format::general);
    if (ec != std::errc() || ptr != text.data() + end)
        return 0;  // cannot happen for the prefix above; be safe rather than guess
    return negative ? -value : value;
}

}  // namespace vantorel
