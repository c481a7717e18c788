// SPDX-License-Identifier: MIT
#pragma once
// The entries of a list nearest to a name that is not in it, by case-insensitive edit
// distance: the suggestions every reader of names gives for a typo.

#include <cstddef>
#include <span>
#include <string_view>
#include <vector>

namespace vantorel {

// Levenshtein distance with ASCII letters compared case-insensitively. Only the first 32 bytes
// of `text` count: every list entry is shorter, so a longer text is far from all of them anyway.
std::size_t EditDistance(std::string_view text, std::string_view name);

// Up to `count` entries of `names`, nearest first; ties keep list order.
std::vector<std::string_view> ClosestNames(std::string_view text,
                                           std::span<const std::string_view> names,
                                           std::size_t count = 3);

}  // namespace vantorel
