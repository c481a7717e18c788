// SPDX-License-Identifier: MIT
#pragma once
// The chance that one hit of a move is a critical hit, in 256ths.

#include <cstdint>
#include <string_view>

#include "vantorel/ko_chance.h"  // kCriticalChanceDenominator

namespace vantorel {

// Generation 1: floor(base Speed / 2), doubled three times with a cap of 255 each time for
// the high-critical moves. 0 for a move without power and for an unknown attacker.
std::int32_t Gen1CriticalChance(std::string_view attacker, std::string_view skill,
                                std::int16_t power);

// Generation 2: 17, or 64 for the high-critical moves; 0 for a move without power.
std::int32_t Gen2CriticalChance(std::string_view skill, float power);

}  // namespace vantorel
