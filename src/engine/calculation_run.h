// SPDX-License-Identifier: MIT
#pragma once
// "Calculate Damage": the whole calculation from the window's control texts to its result.

#include <optional>

#include "engine/battle_inputs.h"
#include "engine/battle_setup.h"
#include "vantorel/refusal.h"
#include "vantorel/run_result.h"

namespace vantorel {

// Validates the inputs and either answers the first failing check, leaving `result`
// untouched, or rewrites `result` (keeping its buffers) and answers nullopt.
std::optional<Refusal> RunCalculation(const BattleInputs& inputs, RunResult& result);

// The run after the checks, for a setup that CheckBattleSetup accepted (or one made from it by
// changing numbers within the ranges it checks, as a run against many defenders does).
// Answers a refusal only for damage beyond 32 bits, and then leaves `result` untouched.
std::optional<Refusal> RunSetup(const BattleSetup& setup, RunResult& result);

}  // namespace vantorel
