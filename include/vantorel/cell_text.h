// SPDX-License-Identifier: MIT
#pragma once
// The digits of the results' texts without a string each, for callers that write many cells
// (vantorel-calc writes 48 a line); report.h has the string forms.

#include <array>
#include <cstdint>
#include <string_view>

namespace vantorel {

// Writes `value` in decimal at `out`, which has room for 20 characters, and returns the end.
// Numbers below 10,000 (damage, HP, percentages) take a short path of digit pairs.
char* WriteWholeNumber(char* out, std::int64_t value);

// "damage, percent%" written into `cell`, as DamageCellText of report.h.
using CellBuffer = std::array<char, 48>;
std::string_view DamageCellText(std::int32_t damage, std::int16_t enemyHP, CellBuffer& cell);

}  // namespace vantorel
