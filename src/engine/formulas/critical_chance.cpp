// SPDX-License-Identifier: MIT
#include "engine/formulas/critical_chance.h"

#include <algorithm>

#include "data/base_speed.h"
#include "data/high_critical_moves.h"

namespace vantorel {

std::int32_t Gen1CriticalChance(std::string_view attacker, std::string_view skill,
                                std::int16_t power) {
    if (power == 0) return 0;
    std::int32_t chance = BaseSpeed(attacker) / 2;
    // The cartridge doubles three times and caps at 255 after each doubling.
    if (IsGen1HighCritical(skill))
        for (int i = 0; i < 3; ++i) chance = std::min(255, chance * 2);
    return chance;
}

std::int32_t Gen2CriticalChance(std::string_view skill, float power) {
    if (power == 0) return 0;
    return IsGen2HighCritical(skill) ? 64 : 17;
}

}  // namespace vantorel
