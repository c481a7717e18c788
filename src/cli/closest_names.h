// SPDX-License-Identifier: MIT
#pragma once
// Finding a name in its list without regard to case, and suggestions for a name that is not
// there: the entries nearest to it by case-insensitive edit distance.

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace vantorel::cli {

// The entry that `text` names: the equal entry, else the only one that equals it with ASCII
// letters compared case-insensitively ("pikachu" finds "Pikachu"). nullopt when no entry or more
// than one matches so.
std::optional<std::string_view> FindIgnoringCase(std::string_view text,
                                                 std::span<const std::string_view> names);

// Levenshtein distance with ASCII letters compared case-insensitively. Only the first 32 bytes
// of `text` count: every list entry is shorter, so a longer text is far from all of them anyway.
std::size_t EditDistance(std::string_view text, std::string_view name);

// Up to `count` entries of `names`, nearest first; ties keep list order.
std::vector<std::string_view> ClosestNames(std::string_view text,
                                           std::span<const std::string_view> names,
                                           std::size_t count = 3);

// The suggestions as a quoted, comma-separated list: "Pikachu", "Pichu", "Raichu".
std::string QuotedClosestNames(std::string_view text, std::span<const std::string_view> names);

}  // namespace vantorel::cli
