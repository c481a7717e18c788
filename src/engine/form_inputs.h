// SPDX-License-Identifier: MIT
#pragma once
// The form's texts as the run reads them: the one place that ties each field to its
// BattleInputs member.

#include <array>
#include <string>

#include "engine/battle_inputs.h"
#include "vantorel/fields.h"

namespace vantorel {

using FieldTexts = std::array<std::string, kFieldCount>;

// The views point into `texts`. A check box is ticked by "true"; GameMode "Stadium" selects
// the Stadium games, any other text the cartridges.
BattleInputs ToBattleInputs(const FieldTexts& texts);

}  // namespace vantorel
