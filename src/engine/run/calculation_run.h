// SPDX-License-Identifier: MIT
#pragma once
// "Calculate Damage": the whole calculation from the window's control texts to its result.

#include <optional>

#include "engine/run/battle_inputs.h"
#include "vantorel/battle.h"
#include "vantorel/refusal.h"
#include "vantorel/run_result.h"

namespace vantorel {

// Validates the inputs and either answers the first failing check, leaving `result`
// untouched, or rewrites `result` (keeping its buffers) and answers nullopt.
std::optional<Refusal> RunCalculation(const BattleInputs& inputs, RunResult& result);

// The run after the checks, for a battle that CheckBattle or CheckRanges accepted (or one
// made from it by changing numbers within the ranges they check, as a run against many
// defenders does). Answers a refusal only for damage beyond 32 bits, and then leaves `result`
// untouched.
// `texts`, when given, names what the battle holds as unlisted (kUnlistedSpecies and Move).
std::optional<Refusal> RunBattle(const Battle& battle, RunResult& result,
                                 const BattleInputs* texts = nullptr);

}  // namespace vantorel
