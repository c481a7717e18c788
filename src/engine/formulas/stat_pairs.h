// SPDX-License-Identifier: MIT
#pragma once
// The stat pairs that reach the damage formulas, for both generations.

#include "engine/formulas/move_pass.h"
#include "engine/formulas/scale_stat_pair.h"

namespace vantorel {

// Generation 1: the pair of the move's class; the critical pass takes the stats as they
// stand (no stages, no Rage bonus).
StatPair Gen1Pair(const BattleContext& battle, const MoveContext& move, bool critical);

// Both of generation 1's pairs, without and with a critical hit (the classic rules).
struct Gen1PassPairs {
    StatPair Normal;
    StatPair Critical;
};
Gen1PassPairs ClassicGen1Pairs(const BattleContext& battle, const MoveContext& move);

// Generation 2's pipeline: `stages` applies the stage multipliers, `screen` Reflect or Light
// Screen before the scaling. The normal pass uses both.
StatPair Gen2Pair(const BattleContext& battle, const MoveContext& move, bool stages, bool screen);

// The critical pass: the pair without stages (PlainPair) when it helps the attacker more than
// the pair with them (StagePair); then the screen doubles the defending value, unscaled.
StatPair Gen2CriticalPair(const BattleContext& battle, const MoveContext& move);

// The normal and the critical pair of a generation-2 pass together: the pipeline with stages
// is worked out once for both.
struct Gen2PassPairs {
    StatPair Normal;
    StatPair Critical;
};
Gen2PassPairs Gen2Pairs(const BattleContext& battle, const MoveContext& move);

}  // namespace vantorel
