// SPDX-License-Identifier: MIT
#pragma once
// Reading the numbers that users type into boxes.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

namespace vantorel {

// The calculation run's lenient reading: after leading spaces and tabs, the longest prefix
// [+-]? (digits [. digits*] | . digits) ([eE] [+-]? digits)? as a double; 0 when the text
// does not begin so. "12abc" reads 12, "1 2" reads 1, "1e400" reads as infinite.
double ReadLenient(std::string_view text);

// A text its caller has checked to be [-] digits [. digits] ([eE] [+-]? digits)? as the nearest
// double: infinite beyond every double, 0 or a subnormal below them.
double ReadDecimal(std::string_view text);

// The commonest box texts, read without floating point: an optional '-' and 1 to 15 digits,
// nothing else. Answers the value, which ReadLenient gives too (up to the sign of zero);
// nullopt for any other text.
constexpr std::optional<std::int64_t> ReadPlainWholeNumber(std::string_view text) {
    // One to four digits without a sign, what nearly every box holds, are read without a loop:
    // each digit at its place, one test for all of them at the end.
    if (const std::size_t n = text.size(); n >= 1 && n <= 4) {
        const auto digit = [text](std::size_t at) {
            return static_cast<unsigned>(static_cast<unsigned char>(text[at])) - unsigned{'0'};
        };
        unsigned value = 0;
        unsigned largest = 0;  // above 9 when any character is no digit
        const auto take = [&](std::size_t at, unsigned place) {
            const unsigned d = digit(at);
            largest = d > largest ? d : largest;
            value += d * place;
        };
        switch (n) {
            case 4:
                take(n - 4, 1000);
                [[fallthrough]];
            case 3:
                take(n - 3, 100);
                [[fallthrough]];
            case 2:
                take(n - 2, 10);
                [[fallthrough]];
            default:
                take(n - 1, 1);
        }
        if (largest <= 9) return value;
        if (text.front() != '-') return std::nullopt;  // a sign is the only other start allowed
    }
    const bool negative = !text.empty() && text.front() == '-';
    const std::size_t digits = text.size() - (negative ? 1 : 0);
    if (digits == 0 || digits > 15) return std::nullopt;
    std::int64_t value = 0;
    for (std::size_t at = negative ? 1 : 0; at < text.size(); ++at) {
        const unsigned digit = static_cast<unsigned char>(text[at]) - unsigned{'0'};
        if (digit > 9) return std::nullopt;
        value = value * 10 + digit;
    }
    return negative ? -value : value;
}

}  // namespace vantorel
