// SPDX-License-Identifier: MIT
#pragma once
// The tables of many pairings in vantorel-calc, either way: the request's "Max Stat" first,
// then the engine's table, shown as JSON, text or CSV. What tells the two apart is TableKind.

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "cli/calc_options.h"
#include "vantorel/setup/calc_request.h"
#include "vantorel/sweep_table.h"

namespace vantorel::cli {

class JsonWriter;

struct TableKind {
    std::string_view RowsKey;     // the JSON array of rows: "Against", "Attackers"
    std::string_view TeamOption;  // named in a team reader's error: "--against-team"
    Side Fixed;                   // the one side of every pairing, filled by "Max Stat" first
    bool BestOnly;                // whether the request's "BestOnly" applies
};

inline constexpr TableKind kAgainstKind{"Against", "--against-team", Side::Attacker, false};
inline constexpr TableKind kAttackersKind{"Attackers", "--attackers-team", Side::Defender, true};

struct TableOutcome {
    std::optional<std::string> Error;    // the reader's, for a team that does not read
    std::optional<std::string> Message;  // "Max Stat"'s or the run's refusal, as a run stops
    bool Filled = false;                 // "Max Stat" of the fixed side ran first
    SweepTable Table;
};

// "Max Stat" of the kind's side when the request asks for it, then `run` on the form.
TableOutcome RunTable(CalcRequest& request, const TableKind& kind,
                      const std::function<SweepTable(const Form&)>& run);

// {"Caption", kind.RowsKey: [{first header, "Move", "Level", "HP", "RBY", "GSC"} ...], "Notes",
// "MaxStats"} in rank order (each attacker's first row only with "BestOnly" where it applies),
// or {"message": ...} as a stopped run answers. The error case is the caller's.
void AppendTableJson(const TableOutcome& outcome, const CalcRequest& request,
                     const TableKind& kind, std::string& out);

// A row's cell of one generation: {"Minimum", "Maximum", "Text", "AfterLeftovers", "KO",
// "KOWithCriticals"}, or "not in RBY".
void AppendSweepGenerationJson(const SweepRow& row, Generation generation, JsonWriter& writer);

// The ranked table as text, or as CSV; a refusal on standard error with status 1, a team that
// does not read with status 2.
CalcReport TableForTerminal(const TableOutcome& outcome, const CalcRequest& request,
                            const TableKind& kind, bool csv);

}  // namespace vantorel::cli
