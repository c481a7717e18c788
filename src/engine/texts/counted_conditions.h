// SPDX-License-Identifier: MIT
#pragma once
// What a description line states was counted, read from the result's typed battle, as players
// write such lines: "+1 Lv. 50 Marowak @ Thick Club Earthquake" and "Lv. 50 Chansey @
// Leftovers behind Reflect in Rain Dance".

#include <cstddef>
#include <string>

#include "vantorel/details.h"
#include "vantorel/run_result.h"

namespace vantorel {

// The attacker's stage of the stat the move uses (when not 0), its level (when not 100), its
// species, its item (where it changes this move's damage: generation 2) and the move.
std::string CountedAttacker(const RunResult& result, std::size_t move, Generation generation);

// The defender's level (when its box gives one other than 100), its species, its item (where
// it counts: generation 2's Leftovers, Metal Powder with its box), the screen against the move
// (when up) and, in generation 2, the weather (when there is one).
std::string CountedDefender(const RunResult& result, std::size_t move, Generation generation);

}  // namespace vantorel
