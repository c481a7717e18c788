// SPDX-License-Identifier: MIT
#pragma once
// The small steps of the cartridge's stat arithmetic: its stage table and its floors.

#include <algorithm>
#include <array>
#include <cstdint>

#include "engine/formulas/rounding.h"

namespace vantorel::cartridge_steps {

// The cartridge's stage multipliers, per 100, for stages -6 ... 6.
inline constexpr std::array<std::int16_t, 13> kStagePercent = {25,  28,  33,  40,  50,  66, 100,
                                                               150, 200, 250, 300, 350, 400};

// Precondition: -6 <= stage <= 6 (outside it, 100).
constexpr std::int16_t StagePercent(int stage) {
    return stage < -6 || stage > 6 ? std::int16_t{100}
                                   : kStagePercent[static_cast<std::size_t>(stage + 6)];
}

// Arithmetic shifts are floors, also below 0. The stats here stay far inside 64 bits.
constexpr std::int64_t HalvedDown(std::int64_t stat) { return stat >> 1; }
constexpr std::int64_t ThreeHalvesDown(std::int64_t stat) { return (stat * 3) >> 1; }

// A scaled defending value halved by "Explosion" or "Self Destruct": never below 1.
constexpr std::int64_t HalvedAtLeastOne(std::int64_t stat) {
    return std::max<std::int64_t>(HalvedDown(stat), 1);
}

// floor(stat x percent / 100). A whole percent (every stage without a Rage bonus) stays in
// integers; a fractional one, from a fractional Rage count, is exact enough in a double for
// the floor of a quotient that is not whole.
inline std::int64_t Staged(std::int16_t stat, double percent) {
    if (percent > -(1 << 20) && percent < (1 << 20)) {
        const auto whole = static_cast<std::int64_t>(percent);
        if (static_cast<double>(whole) == percent) {
            const std::int64_t product = stat * whole;
            const std::int64_t quotient = product / 100;
            return product % 100 < 0 ? quotient - 1 : quotient;
        }
    }
    return FloorToInt64(static_cast<double>(stat) * percent / 100);
}

}  // namespace vantorel::cartridge_steps
