// SPDX-License-Identifier: MIT
#include "engine/formulas/stat_formulas.h"

#include <cmath>

#include "data/base_stats.h"

namespace vantorel {
namespace {

struct StatShape {
    StatColumn Column;
    int InnerAddend;
    int FinalAddend;
};

// Base + DV + a and 256 x StatExp - 512 are taken in 64 bits so that no argument wraps them.
double StatFormula(StatShape shape, std::string_view Pokemon, std::int16_t Level, std::int16_t DV,
                   std::int32_t StatExp) {
    const std::int64_t base = BaseStat(Pokemon, shape.Column);
    const std::int64_t sum = base + DV + shape.InnerAddend;
    const std::int64_t experience = std::int64_t{256} * StatExp - 512;
    const double q = (16 + std::sqrt(static_cast<double>(experience))) / 128;
    const double value = (static_cast<double>(sum) + q) * Level / 50 + shape.FinalAddend;
    return std::floor(value);
}

}  // namespace

double HPCalc(std::string_view Pokemon, std::int16_t Level, std::int16_t DV, std::int32_t StatExp) {
    return StatFormula({StatColumn::HP, 50, 10}, Pokemon, Level, DV, StatExp);
}

double AttCalc(std::string_view Pokemon, std::int16_t Level, std::int16_t DV,
               std::int32_t StatExp) {
    return StatFormula({StatColumn::Attack, 0, 5}, Pokemon, Level, DV, StatExp);
}

double DefCalc(std::string_view Pokemon, std::int16_t Level, std::int16_t DV,
               std::int32_t StatExp) {
    return StatFormula({StatColumn::Defense, 0, 5}, Pokemon, Level, DV, StatExp);
}

double SpecAttCalc(std::string_view Pokemon, std::int16_t Level, std::int16_t DV,
                   std::int32_t StatExp) {
    return StatFormula({StatColumn::SpecialAttack, 0, 5}, Pokemon, Level, DV, StatExp);
}

double SpecDefCalc(std::string_view Pokemon, std::int16_t Level, std::int16_t DV,
                   std::int32_t StatExp) {
    return StatFormula({StatColumn::SpecialDefense, 0, 5}, Pokemon, Level, DV, StatExp);
}

double SpecCalc(std::string_view Pokemon, std::int16_t Level, std::int16_t DV,
                std::int32_t StatExp) {
    return StatFormula({StatColumn::Special, 0, 5}, Pokemon, Level, DV, StatExp);
}

}  // namespace vantorel
