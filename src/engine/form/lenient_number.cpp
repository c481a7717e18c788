// SPDX-License-Identifier: MIT
#include "engine/form/lenient_number.h"

#ifdef __EMSCRIPTEN__
#include <cstdlib>
#include <string>
#else
#include <fast_float/fast_float.h>
#endif

#include <cstddef>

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

    // The sign is ours: the mantissa on is read.
    const double value = ReadDecimal(text.substr(mantissaStart, end - mantissaStart));
    return negative ? -value : value;
}

double ReadDecimal(std::string_view text) {
#ifdef __EMSCRIPTEN__
    // There the C library knows no locale but C's and rounds exactly, as fast_float does,
    // without fast_float's 10 KB table of powers of five, which the page and the npm package
    // would download.
    return std::strtod(std::string(text).c_str(), nullptr);
#else
    // fast_float rounds exactly as from_chars does, and gives infinity or zero where the value
    // is out of range; unlike from_chars it exists in every C++ library the program is built
    // with, and unlike strtod it knows no locale.
    double value = 0;
    fast_float::from_chars(text.data(), text.data() + text.size(), value,
                           fast_float::chars_format::general);
    return value;
#endif
}

}  // namespace vantorel
