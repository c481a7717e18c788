// SPDX-License-Identifier: MIT
#pragma once
// BaseStatTable: the six base stats of every species.

#include <cstdint>
#include <string_view>

#include "data/species.h"

namespace vantorel {

enum class StatColumn : std::uint8_t {
    HP, Attack, Defense, SpecialAttack, SpecialDefense,
    Special,  // generation-1 Special; 0 for roster positions 152 to 251
};

// 0 for an id outside the roster.
std::uint8_t BaseStat(SpeciesId species, StatColumn column);

// 0 for a name that is not in the roster.
std::uint8_t BaseStat(std::string_view pokemon, StatColumn column);

}  // namespace vantorel
