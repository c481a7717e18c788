// SPDX-License-Identifier: MIT
#pragma once
// The details for the run's own inputs.

#include "engine/battle_inputs.h"
#include "vantorel/details.h"

namespace vantorel {

// The same inputs as RunCalculation, refused with the same refusal.
DetailsOutcome CalculateDetails(const BattleInputs& inputs);

}  // namespace vantorel
