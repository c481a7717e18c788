// SPDX-License-Identifier: MIT
#pragma once
// Finding a name in its list without regard to case, and suggestions for a name that is not
// there, quoted for an error line.

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "data/closest_names.h"

namespace vantorel::cli {

// The entry that `text` names: the equal entry, else the only one that equals it with ASCII
// letters compared case-insensitively ("pikachu" finds "Pikachu"). nullopt when no entry or more
// than one matches so.
std::optional<std::string_view> FindIgnoringCase(std::string_view text,
                                                 std::span<const std::string_view> names);

// The distance and the nearest entries, as the data's name readers have them.
using vantorel::ClosestNames;
using vantorel::EditDistance;

// The suggestions as a quoted, comma-separated list: "Pikachu", "Pichu", "Raichu".
std::string QuotedClosestNames(std::string_view text, std::span<const std::string_view> names);

}  // namespace vantorel::cli
