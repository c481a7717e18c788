// SPDX-License-Identifier: MIT
#pragma once
// The form as the run reads it.

#include "engine/run/battle_inputs.h"
#include "vantorel/form.h"

namespace vantorel {

// The views point into the form's texts; the ticks, the game choice
// and the rules are copied.
BattleInputs ToBattleInputs(const Form& form);

}  // namespace vantorel
