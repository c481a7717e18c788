// SPDX-License-Identifier: MIT
#pragma once
// The texts of the table against many defenders: its caption, cells, the tab-separated Copy
// text, CSV and the aligned text table of vantorel-calc.

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "vantorel/form.h"
#include "vantorel/sweep.h"

namespace vantorel {

inline constexpr std::size_t kSweepColumnCount = 6;

// The columns' headers, in the order of SweepKey.
inline constexpr std::array<std::string_view, kSweepColumnCount> kSweepHeaders = {
    "Defender", "Move", "RBY", "RBY with crits", "GSC", "GSC with crits"};

inline constexpr std::string_view kNotInRBY = "not in RBY";

SweepKey SweepKeyOf(std::size_t column);

// "Mewtwo's Psychic & Ice Beam vs. every species at level 100 (Max Stat)", and " (cartridge
// rules)" after it under those rules.
std::string RosterCaption(const Form& form, int level);
// "Mewtwo's Psychic & Ice Beam vs. the team (3 sets)".
std::string TeamCaption(const Form& form, std::size_t sets);

// "130-153 (18.4 - 21.7%)": one use's damage and its share of the HP.
std::string SweepRangeText(const SweepGeneration& cell, std::int16_t hp);

// A cell as shown: "130-153 (18.4 - 21.7%) -- 58.9% chance to 5HKO" in a generation's column,
// the headline alone in a column with crits, "not in RBY" where there is nothing to say; a
// headline ends with what was counted between uses that can change it (TurnsSuffix).
std::string SweepCellText(const SweepRow& row, std::size_t column);

using SweepHeaders = std::array<std::string_view, kSweepColumnCount>;

// The caption, the headers and every row, cells separated by tabs; every line ends with "\n".
std::string SweepTabText(std::string_view caption, const std::vector<const SweepRow*>& rows,
                         const SweepHeaders& headers = kSweepHeaders);

// The headers and every row as comma-separated values (quoted where a cell needs it), lines
// ending with "\r\n".
std::string SweepCsv(const std::vector<const SweepRow*>& rows,
                     const SweepHeaders& headers = kSweepHeaders);

// The caption, a blank line and the table in aligned columns, for a terminal.
std::string SweepTextTable(std::string_view caption, const std::vector<const SweepRow*>& rows,
                           const SweepHeaders& headers = kSweepHeaders);

// The rows as pointers, in their order.
std::vector<const SweepRow*> RowPointers(const std::vector<SweepRow>& rows);

}  // namespace vantorel
