// SPDX-License-Identifier: MIT
#pragma once
// The table against many defenders in vantorel-calc: the "Against" key of JSON Lines and the
// --against and --against-team options.

#include <optional>
#include <string>
#include <vector>

#include "cli/calc_options.h"
#include "vantorel/setup/calc_request.h"
#include "vantorel/sweep.h"

namespace vantorel::cli {

class JsonWriter;

inline constexpr std::string_view kAgainstRoster = "all";

struct AgainstOutcome {
    std::optional<std::string> Error;    // the reader's, for a team that does not read
    std::optional<std::string> Message;  // "Max Stat"'s or the run's refusal, as a run stops
    bool AttackerFilled = false;         // "Max Stat" of the attacker ran first
    std::string Caption;
    std::vector<std::string> Notes;      // the team reader's
    SweepOutcome Table;
};

// The request's attacker ("Max Stat" first when asked; the defender's side is not read) against
// the roster or the request's team.
AgainstOutcome RunAgainst(CalcRequest& request);

// {"Caption", "Against": [{"Defender", "Move", "Level", "HP", "RBY", "GSC"} ...], "Notes",
// "MaxStats"}, or {"message": ...} as a stopped run answers. The error case is the caller's.
void AppendAgainstJson(const AgainstOutcome& outcome, const CalcRequest& request,
                       std::string& out);

// A row's cell of one generation: {"Minimum", "Maximum", "Text", "AfterLeftovers", "KO",
// "KOWithCriticals"}, or "not in RBY".
void AppendSweepGenerationJson(const SweepRow& row, Generation generation, JsonWriter& writer);

// The ranked table as text, or as CSV; a refusal on standard error with status 1.
CalcReport AgainstForTerminal(CalcRequest& request, bool csv);

}  // namespace vantorel::cli
