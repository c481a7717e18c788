// SPDX-License-Identifier: MIT
#pragma once
// The form as the run reads it: the one place that ties each field to its BattleInputs member.

#include "engine/battle_inputs.h"
#include "vantorel/form.h"

namespace vantorel {

// The views point into the form's texts (and its defender's item); the ticks, the game choice
// and the rules are copied.
BattleInputs ToBattleInputs(const Form& form);

}  // namespace vantorel
