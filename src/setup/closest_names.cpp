// SPDX-License-Identifier: MIT
#include "setup/closest_names.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <utility>

#include "setup/quoted_text.h"

namespace vantorel::cli {
namespace {

// Resolves a typed text against a list of names in two passes, byte for byte and then with A to Z
// folded through FoldCase, and formats the nearest names for an error line. A found name is a view
// of the list's characters, not of the text's.
unsigned char FoldCase(char c) {
    const auto byte = static_cast<unsigned char>(c);
    return byte >= 'A' && byte <= 'Z' ? static_cast<unsigned char>(byte - 'A' + 'a') : byte;
}

}  // namespace

std::optional<std::string_view> FindIgnoringCase(std::string_view text,
                                                 std::span<const std::string_view> names) {
    // An exact match wins outright: with "Abc" and "ABC" both listed, "ABC" is not ambiguous.
    if (const auto equal = std::find(names.begin(), names.end(), text); equal != names.end()) {
        return *equal;
    }
    const auto sameLetters = [text](std::string_view name) {
        return text.size() == name.size() &&
               std::equal(text.begin(), text.end(), name.begin(),
                          [](char a, char b) { return FoldCase(a) == FoldCase(b); });
    };
    const auto first = std::find_if(names.begin(), names.end(), sameLetters);
    // The end test must come first, since first + 1 is not valid at the end.
    if (first == names.end() || std::find_if(first + 1, names.end(), sameLetters) != names.end()) {
        return std::nullopt;
    }
    return *first;
}

std::string QuotedClosestNames(std::string_view text, std::span<const std::string_view> names) {
    return QuotedList(ClosestNames(text, names));
}

}  // namespace vantorel::cli
