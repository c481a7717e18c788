// SPDX-License-Identifier: MIT
#pragma once
// A table of many pairings as every front end shows it, answered by the engine in one call:
// the rows, the caption, the notes or the refusal, the column the rows are ranked by, each
// column's order and which rows a filter keeps. The window, the page and vantorel-calc only
// show it.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "vantorel/form.h"
#include "vantorel/refusal.h"
#include "vantorel/sweep.h"
#include "vantorel/sweep_report.h"

namespace vantorel {

// Who the table runs through: every species of the roster, or the sets of a pasted team.
enum class TableSource : std::uint8_t { Roster, Team };

// The column the engine ranks by: the generation-2 knock-out, fewest uses first.
inline constexpr std::size_t kRankedColumn = 4;

struct SweepTable {
    std::string Error;  // the team reader's ("line 4: IVs: 32 is above 31"); then nothing else
    // As "Calculate Damage" would refuse the form; then nothing else.
    std::optional<vantorel::Refusal> Refusal;
    std::string Caption;
    // The attacker's set's notes (why a move of it is not in the table), the team reader's,
    // and of a table against every attacker the attackers and moves left out.
    std::vector<std::string> Notes;
    std::vector<SweepRow> Rows;  // ranked: sorted by RankedColumn, ascending
    SweepHeaders Headers = kSweepHeaders;
    std::size_t RankedColumn = kRankedColumn;
};

// The form's attacker (its moves: SweepMoves) against every defender of the source: the
// roster at "Max Stat" at RosterLevel(form), or the sets of `team` (team-export text). The
// attacker and the conditions are checked once; the form's defender boxes are not read.
SweepTable AgainstEveryDefender(const Form& form, TableSource source, std::string_view team = {});

// The text a row's first column or its move must contain to be shown: `filter` trimmed, and
// without regard to letter case; every row when that is empty.
bool RowMatches(const SweepRow& row, std::string_view filter);

// The rows' places (in table.Rows) sorted by `column`, ascending (SweepBefore); a view sorted
// the other way shows them in reverse.
std::vector<std::size_t> ColumnOrder(const SweepTable& table, std::size_t column);

// The rows as a view shows them: sorted by `column` ascending; with `bestOnly` only the first
// row of each attacker (a row's Order) in that order; then those RowMatches keeps.
std::vector<const SweepRow*> ShownRows(const SweepTable& table, std::size_t column, bool bestOnly,
                                       std::string_view filter);

}  // namespace vantorel
