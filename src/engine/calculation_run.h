// SPDX-License-Identifier: MIT
#pragma once
// "Calculate Damage": the whole calculation from the window's control texts.

#include <optional>
#include <string>

#include "engine/battle_inputs.h"
#include "engine/damage_results.h"
#include "vantorel/refusal.h"

namespace vantorel {

// Validates the inputs and either answers the first failing check's message, leaving
// `results` untouched, or rewrites `results` (the twelve second-move numbers only when a
// second move is chosen) and answers nullopt.
std::optional<std::string> CalculateDamage(const BattleInputs& inputs, DamageResults& results);
// The same, answering the refusal as a value.
std::optional<Refusal> RunCalculation(const BattleInputs& inputs, DamageResults& results);

}  // namespace vantorel
