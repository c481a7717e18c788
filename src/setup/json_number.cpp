// SPDX-License-Identifier: MIT
#include "setup/json_number.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>

namespace vantorel::cli {
namespace {

// Checks a token against the JSON number grammar and rewrites it in short decimal form. The
// grammar is tested by hand because the library readers accept more: from_chars reads "007", and
// strtod reads "1." and "inf". A whole number then goes through a 64-bit integer if it fits, and
// anything else through a double.
bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

bool IsJsonSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

// True when `text` is exactly one JSON number; tells whether it has a fraction or an exponent.
bool IsJsonNumber(std::string_view text, bool& integer) {
    std::size_t i = 0;
    const auto digits = [&] {
        const std::size_t start = i;
        while (i < text.size() && IsDigit(text[i])) ++i;
        return i > start;
    };
    if (i < text.size() && text[i] == '-') ++i;
    // Nothing more is taken after a leading zero, so "01" stops at the 1 and fails the length test
    // at the end.
    if (i < text.size() && text[i] == '0') {
        ++i;
    } else if (!digits()) {
        return false;
    }
    integer = true;
    if (i < text.size() && text[i] == '.') {
        ++i;
        if (!digits()) return false;
        integer = false;
    }
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
        if (!digits()) return false;
        integer = false;
    }
    return i == text.size();
}

}  // namespace

std::string_view WithoutTrailingSpace(std::string_view token) {
    while (!token.empty() && IsJsonSpace(token.back())) token.remove_suffix(1);
    return token;
}

NumberProblem JsonNumberText(std::string_view token, std::string& scratch, char (&buffer)[32],
                                 std::string_view& text) {
    token = WithoutTrailingSpace(token);
    bool integer = false;
    if (!IsJsonNumber(token, integer)) return NumberProblem::Invalid;
    const char* first = token.data();
    const char* last = token.data() + token.size();
    if (integer) {
        std::to_chars_result written{};
        bool fits = false;
        // Only negative numbers are read as signed, so others may reach 18446744073709551615. "-0"
        // becomes "0" on this route, while "-0.0" goes through the double and stays "-0".
        if (token.front() == '-') {
            std::int64_t value = 0;
            const auto read = std::from_chars(first, last, value);
            fits = read.ec == std::errc{} && read.ptr == last;
            if (fits) written = std::to_chars(buffer, buffer + sizeof buffer, value);
        } else {
            std::uint64_t value = 0;
            const auto read = std::from_chars(first, last, value);
            fits = read.ec == std::errc{} && read.ptr == last;
            if (fits) written = std::to_chars(buffer, buffer + sizeof buffer, value);
        }
        // A whole number outside the 64-bit range falls through to the double.
        if (fits) {
            text = std::string_view(buffer, written.ptr);
            return NumberProblem::None;
        }
    }
    // strtod rounds correctly and, unlike from_chars, turns an underflow into zero.
    scratch.assign(token);
    // strtod needs terminated text, which a view does not promise, so it reads the copy.
    const double value = std::strtod(scratch.c_str(), nullptr);
    // A number such as 1e999 comes back as infinity.
    if (!std::isfinite(value)) return NumberProblem::Overflow;
    // The shortest form of a double takes at most 24 characters, so the 32 bytes suffice and the
    // error code is not tested.
    text = std::string_view(buffer, std::to_chars(buffer, buffer + sizeof buffer, value).ptr);
    return NumberProblem::None;
}

}  // namespace vantorel::cli
