// SPDX-License-Identifier: MIT
#pragma once
// The rows one completed run gives the tables against many defenders or attackers: the same
// cells and ranking keys whichever side the table varies.

#include <cstddef>
#include <string_view>
#include <vector>

#include "data/species.h"
#include "vantorel/run_result.h"
#include "vantorel/sweep.h"

namespace vantorel {

class KoMemo;

// What the row's first column names: the defender of a table against many defenders, the
// attacker of one against many attackers.
struct SweepRowSide {
    std::size_t Order = 0;  // its position in the list it came from
    std::string_view Name;
    int Level = 0;
};

// One row per move of `run`, the first with MoveIndex `firstMoveIndex`. `generation1` is false
// when the pairing has nothing in generation 1 (a side's species, or the move there); a move
// without a generation-1 power is "not in RBY" either way.
// With `memo`, the table's runs share their counts.
void AppendSweepRows(const RunResult& run, const SweepRowSide& side, std::size_t firstMoveIndex,
                     bool generation1, std::vector<SweepRow>& rows, KoMemo* memo = nullptr);

}  // namespace vantorel
