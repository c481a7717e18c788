// SPDX-License-Identifier: MIT
#include "engine/formulas/stat_formulas.h"

#include <cmath>

#include "data/base_stats.h"

namespace vantorel {

// Base + DV + a and 256 x StatExp - 512 are taken in 64 bits so that no argument wraps them.
double StatFromBase(StatColumn column, std::int64_t base, std::int16_t Level, std::int16_t DV,
                    std::int32_t StatExp) {
    const bool hp = column == StatColumn::HP;
    const std::int64_t sum = base + DV + (hp ? 50 : 0);
    // StatExp 2 gives 0 here and so a root of 0; StatExp 1 gives -256, whose root is NaN and
    // passes through the floor to the caller.
    const std::int64_t experience = std::int64_t{256} * StatExp - 512;
    const double q = (16 + std::sqrt(static_cast<double>(experience))) / 128;
    // Base 100, DV 15, StatExp 2 and Level 50: q is 16 / 128 = 0.125, so a stat other than HP is
    // 115.125 x 50 / 50 + 5 = 120.125, floored to 120; HP is 165.125 + 10 = 175.125, floored to
    // 175.
    const double value = (static_cast<double>(sum) + q) * Level / 50 + (hp ? 10 : 5);
    return std::floor(value);
}

namespace {

// Looks up the species' base stat in the column and feeds it to StatFromBase; the named formulas
// below differ only in the column they pass.
double StatOf(StatColumn column, std::string_view Pokemon, std::int16_t Level, std::int16_t DV,
              std::int32_t StatExp) {
    return StatFromBase(column, BaseStat(Pokemon, column), Level, DV, StatExp);
}

}  // namespace

double HPCalc(std::string_view Pokemon, std::int16_t Level, std::int16_t DV, std::int32_t StatExp) {
    return StatOf(StatColumn::HP, Pokemon, Level, DV, StatExp);
}

double AttCalc(std::string_view Pokemon, std::int16_t Level, std::int16_t DV,
               std::int32_t StatExp) {
    return StatOf(StatColumn::Attack, Pokemon, Level, DV, StatExp);
}

double DefCalc(std::string_view Pokemon, std::int16_t Level, std::int16_t DV,
               std::int32_t StatExp) {
    return StatOf(StatColumn::Defense, Pokemon, Level, DV, StatExp);
}

double SpecAttCalc(std::string_view Pokemon, std::int16_t Level, std::int16_t DV,
                   std::int32_t StatExp) {
    return StatOf(StatColumn::SpecialAttack, Pokemon, Level, DV, StatExp);
}

double SpecDefCalc(std::string_view Pokemon, std::int16_t Level, std::int16_t DV,
                   std::int32_t StatExp) {
    return StatOf(StatColumn::SpecialDefense, Pokemon, Level, DV, StatExp);
}

// Takes the constants 0 and 5 like every column but HP.
double SpecCalc(std::string_view Pokemon, std::int16_t Level, std::int16_t DV,
                std::int32_t StatExp) {
    return StatOf(StatColumn::Special, Pokemon, Level, DV, StatExp);
}

}  // namespace vantorel
