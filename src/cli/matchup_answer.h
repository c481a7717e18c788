// SPDX-License-Identifier: MIT
#pragma once
// Team against team in vantorel-calc: the "Matchup" key of JSON Lines and the --matchup option.

#include <string>

#include "cli/calc_options.h"
#include "vantorel/setup/calc_request.h"
#include "vantorel/matchup.h"

namespace vantorel::cli {

// {"Caption", "Matchup": [{"Attacking": "first", "Rows", "Columns", "Cells": [[{"RBY", "GSC"}
// ...] ...]}, {"Attacking": "second", ...}], "Notes"}, each generation's cell {"Move", "Text",
// "Description"} or "not in RBY" / "no move"; {"message": ...} when no pairing ran. The
// readers' errors are the caller's.
void AppendMatchupJson(const Matchup& matchup, std::string& out);

// Both grids as text (with "Details", each cell's description lines after its grid), or as
// CSV (the two grids one after the other, a blank line between); a reader's error with status
// 2, a refusal with status 1.
CalcReport MatchupForTerminal(CalcRequest& request, bool csv);

}  // namespace vantorel::cli
