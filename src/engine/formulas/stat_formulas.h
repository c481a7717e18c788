// SPDX-License-Identifier: MIT
#pragma once
// The six stat formulas: generation-2 HP, Attack, Defense, Special Attack, Special Defense,
// and the generation-1 Special.

#include <cstdint>
#include <string_view>

#include "data/base_stats.h"

namespace vantorel {

// floor(Level x ((Base + DV + a) + (16 + sqrt(256 x StatExp - 512)) / 128) / 50 + k),
// a = 50 and k = 10 for HP, a = 0 and k = 5 for the others. Always a whole number.
// Intermediate sums are computed without 16- or 32-bit wrapping. For StatExp below 2 the
// square root has no real value and the result is NaN.
double HPCalc(std::string_view Pokemon, std::int16_t Level, std::int16_t DV, std::int32_t StatExp);
double AttCalc(std::string_view Pokemon, std::int16_t Level, std::int16_t DV, std::int32_t StatExp);
double DefCalc(std::string_view Pokemon, std::int16_t Level, std::int16_t DV, std::int32_t StatExp);
double SpecAttCalc(std::string_view Pokemon, std::int16_t Level, std::int16_t DV,
                   std::int32_t StatExp);
double SpecDefCalc(std::string_view Pokemon, std::int16_t Level, std::int16_t DV,
                   std::int32_t StatExp);
double SpecCalc(std::string_view Pokemon, std::int16_t Level, std::int16_t DV,
                std::int32_t StatExp);
// The same from the species' base stat of that column (HP takes a = 50 and k = 10).
double StatFromBase(StatColumn column, std::int64_t base, std::int16_t Level, std::int16_t DV,
                    std::int32_t StatExp);

}  // namespace vantorel
