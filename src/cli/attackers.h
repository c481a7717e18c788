// SPDX-License-Identifier: MIT
#pragma once
// The table against every attacker in vantorel-calc: the "Attackers" and "AttackersTeam" keys
// of JSON Lines (with "BestOnly") and the --attackers, --attackers-team and --best-only options.

#include <string>

#include "cli/calc_options.h"
#include "vantorel/setup/calc_request.h"
#include "cli/table_answer.h"
#include "vantorel/attacker_table.h"

namespace vantorel::cli {

using AttackersOutcome = TableOutcome;

// The request's defender ("Max Stat" first when asked; the attacker's boxes are not read but
// for the roster's level) against the roster or the request's team.
AttackersOutcome RunAttackers(CalcRequest& request);

// {"Caption", "Attackers": [{"Attacker", "Move", "Level", "HP", "RBY", "GSC"} ...], "Notes",
// "MaxStats"}, in rank order (each attacker's first row only with "BestOnly"), or
// {"message": ...} as a stopped run answers. The error case is the caller's.
void AppendAttackersJson(const AttackersOutcome& outcome, const CalcRequest& request,
                         std::string& out);

// The ranked table as text, or as CSV; a refusal on standard error with status 1.
CalcReport AttackersForTerminal(CalcRequest& request, bool csv);

}  // namespace vantorel::cli
