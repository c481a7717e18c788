// SPDX-License-Identifier: MIT
#pragma once
// The table against every attacker in vantorel-calc: the "Attackers" and "AttackersTeam" keys
// of JSON Lines (with "BestOnly") and the --attackers, --attackers-team and --best-only options.

#include <optional>
#include <string>

#include "cli/calc_options.h"
#include "vantorel/setup/calc_request.h"
#include "vantorel/attacker_table.h"

namespace vantorel::cli {

struct AttackersOutcome {
    std::optional<std::string> Error;    // the reader's, for a team that does not read
    std::optional<std::string> Message;  // "Max Stat"'s or the runs' refusal, as a run stops
    bool DefenderFilled = false;         // "Max Stat" of the defender ran first
    AttackerTable Table;
};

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
