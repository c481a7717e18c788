// SPDX-License-Identifier: MIT
#pragma once
// The steps between uses for one defender in one generation, from the choices.

#include <cstdint>

#include "data/species_types.h"
#include "vantorel/between_uses.h"
#include "vantorel/results.h"

namespace vantorel {

// `maxHP` is the defender's HP box (1 ... 32767); `types` its types in `generation`. A
// condition its types or the generation rule out counts nothing and leaves a note.
TurnPlan PlanTurns(const BetweenUses& conditions, bool leftovers, Generation generation,
                   std::int32_t maxHP, TypePair types);

// Whether the steps after a use change from use to use (Toxic's counter grows): else After(n)
// is the same for every n.
bool StepsGrow(const TurnPlan& plan);

}  // namespace vantorel
