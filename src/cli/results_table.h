// SPDX-License-Identifier: MIT
#pragma once
// The lines vantorel-calc prints before the results table (which, like every text of a run,
// comes from the report module).

#include <string>

#include "vantorel/setup/calc_run.h"

namespace vantorel::cli {

// The boxes that "Max Stat" filled, one line per side, e.g.
// "Max Stat (attacker): Level 100, HP 415, Attack 318, Special Attack 406, Special - RBY 406".
std::string FormatMaxStats(const CalcOutcome& outcome);

}  // namespace vantorel::cli
