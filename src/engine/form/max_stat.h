// SPDX-License-Identifier: MIT
#pragma once
// "Max Stat": one side's four stats for DV 15 and stat experience 65025 at the typed level.

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "vantorel/fields.h"
#include "vantorel/refusal.h"
#include "vantorel/rules.h"

namespace vantorel {

struct MaxStatOutcome {
    std::optional<vantorel::Refusal> Refusal;  // set when the operation stops; then nothing
                                               // changes
    MaxStatFill Fill;                          // meaningful only without a refusal
};

// Attacker: HP, Attack, Special Attack, Special into Text2, Text3, Text5, Text12.
// Defender: HP, Defense, Special Defense, Special into Text30, Text25, Text24, Text21.
//
// An empty species stops with the side's missing-species message before the level is looked
// at; a species outside the roster computes from base 0. An empty level reads as "100". A level
// is a number only when the whole text is spaces, an optional sign, digits, optionally a point
// and more digits, spaces (no tabs, exponents or separators); it is rounded half to even, and
// one that rounds outside -32768 ... 32767 stops with the side's out-of-range message.
//
// Under the cartridge's rules the stats come from the cartridge's formula with DV 15 and stat
// experience 65535 instead (CartridgeStat in set.h), so that they agree with a set's at every
// level.
MaxStatOutcome MaxStat(Side side, std::string_view species, std::string_view levelText,
                       Rules rules = Rules::Classic);

}  // namespace vantorel
