#pragma once
// Suggestions for a name that is not in its list: the entries nearest to it by
// case-insensitive edit distance.

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace vantorel::cli {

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
