// SPDX-License-Identifier: MIT
#pragma once
// The stat pairs under the cartridge's rules, for both generations. Marked cold so that the
// classic passes, which only branch to them, stay as compact as they were.

#include "engine/formulas/move_pass.h"
#include "engine/formulas/scale_stat_pair.h"
#include "engine/formulas/stat_pairs.h"

namespace vantorel {

// The staged stats of the context from the cartridge's stage table, floored; generation 1's
// Attack takes the Rage bonus as the classic rules do (half a stage's worth, 50 per 100, per
// build), capped at 400 per 100.
[[gnu::cold]] void StageByCartridgeTable(BattleContext& battle);

// Generation 1: a normal hit as the classic pipeline with floors, the halving of "Explosion"
// after the scaling; a critical hit takes the stats as typed, with neither burn nor screens.
[[gnu::cold]] StatPair CartridgeGen1Pair(const BattleContext& battle, const MoveContext& move, bool critical);

// Generation 2: Metal Powder and the halving of "Explosion" after the scaling. The critical
// hit takes the normal hit's pair unless the attacking stat's stage is at most the defending
// stat's, when it takes the stats as typed with neither burn nor screens.
[[gnu::cold]] StatPair CartridgeGen2Pair(const BattleContext& battle, const MoveContext& move, bool stages,
                           bool screen);
[[gnu::cold]] Gen2PassPairs CartridgeGen2Pairs(const BattleContext& battle, const MoveContext& move);

}  // namespace vantorel
