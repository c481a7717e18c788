// SPDX-License-Identifier: MIT
#pragma once
// The results window as terminal text: its caption, then the Minimum, Average and Maximum rows
// of each move under the four column headers.

#include <string>

#include "cli/calc_run.h"

namespace vantorel::cli {

// Caption, a blank line and the aligned table; the second move's rows only when it was chosen.
// Ends with a line break.
std::string FormatResultsTable(const DamageResults& results);

// The boxes that "Max Stat" filled, one line per side, e.g.
// "Max Stat (attacker): Level 100, HP 415, Attack 318, Special Attack 406, Special - RBY 406".
std::string FormatMaxStats(const CalcOutcome& outcome);

// "Rolls (random factor 217 to 255):" and a line per move and column. Ends with a line break.
std::string FormatRolls(const RunDetails& details);

// The description lines, one per move and column. Ends with a line break.
std::string FormatDescriptionLines(const RunDetails& details);

}  // namespace vantorel::cli
