// SPDX-License-Identifier: MIT
#pragma once
// The form's texts checked into a typed battle, once, in the run's order.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/run/battle_inputs.h"
#include "vantorel/battle.h"
#include "vantorel/refusal.h"

namespace vantorel {

// Answers the first failing check, or nullopt with `battle` filled (its sets left as they
// were: the texts have none). A name not on its list is read as the tables read it: an
// unlisted species or move, an attacker's item or a weather of "None".
std::optional<Refusal> CheckBattle(const BattleInputs& inputs, Battle& battle);

// The defender's level box as the texts read it: 1 ... 100, else 0.
std::int16_t DefenderLevel(std::string_view text);

// The checks of CheckBattle that a typed battle can fail: its numbers' ranges, the defender's
// HP, Flail and Frustration. Nullopt when it would run.
std::optional<Refusal> CheckRanges(const Battle& battle);

// "Please enter a number from A to B for X."
std::string RangeMessage(long long low, long long high, std::string_view what);

}  // namespace vantorel
