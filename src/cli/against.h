// SPDX-License-Identifier: MIT
#pragma once
// The table against many defenders in vantorel-calc: the "Against" key of JSON Lines and the
// --against and --against-team options.

#include <string>
#include <string_view>

#include "cli/calc_options.h"
#include "vantorel/setup/calc_request.h"
#include "cli/table_answer.h"

namespace vantorel::cli {

inline constexpr std::string_view kAgainstRoster = "all";

using AgainstOutcome = TableOutcome;

// The request's attacker ("Max Stat" first when asked; the defender's side is not read) against
// the roster or the request's team.
AgainstOutcome RunAgainst(CalcRequest& request);

// {"Caption", "Against": [{"Defender", "Move", "Level", "HP", "RBY", "GSC"} ...], "Notes",
// "MaxStats"}, or {"message": ...} as a stopped run answers. The error case is the caller's.
void AppendAgainstJson(const AgainstOutcome& outcome, const CalcRequest& request,
                       std::string& out);

// The ranked table as text, or as CSV; a refusal on standard error with status 1.
CalcReport AgainstForTerminal(CalcRequest& request, bool csv);

}  // namespace vantorel::cli
