// SPDX-License-Identifier: MIT
#pragma once
// The table against every attacker: the form's defender against every species of the roster
// with each move it can learn, or against the sets of a pasted team with their moves, ranked
// as the table against many defenders ranks. The rows are SweepRows whose first column names
// the attacker (SweepRow::Defender, SweepRow::DefenderLevel) and whose HP is the defender's.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "vantorel/form.h"
#include "vantorel/refusal.h"
#include "vantorel/sweep.h"
#include "vantorel/sweep_report.h"
#include "vantorel/sweep_table.h"

namespace vantorel {

using AttackerSource = TableSource;

inline constexpr std::array<std::string_view, kSweepColumnCount> kAttackerHeaders = {
    "Attacker", "Move", "RBY", "RBY with crits", "GSC", "GSC with crits"};

// Its Notes: the reader's notes, the attackers left out, the moves left out and why; its
// Headers kAttackerHeaders.
using AttackerTable = SweepTable;

// The roster's level: the attacker's level box when it holds a whole number from 1 to 100,
// otherwise 100.
int AttackerRosterLevel(const Form& form);

// The form's defender (its boxes and held item) and battle conditions against every attacker
// of the source, each at full HP. The roster: each species at "Max Stat" at
// AttackerRosterLevel(form), holding nothing, with each move of its generation-2 learnset; its RBY
// cell is "not in RBY" for a move it learns only in generation 2. A team: each set's level, stats,
// item, happiness and its moves the list has. A move whose run is refused (Frustration at happiness
// 0) is left out with a note.
AttackerTable AgainstEveryAttacker(const Form& form, AttackerSource source,
                                   std::string_view team = {});

// ShownRows by the column of `key`.
inline std::vector<const SweepRow*> ShownAttackerRows(const AttackerTable& table, SweepKey key,
                                                      bool bestOnly, std::string_view filter) {
    return ShownRows(table, static_cast<std::size_t>(key), bestOnly, filter);
}

}  // namespace vantorel
