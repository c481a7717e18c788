// SPDX-License-Identifier: MIT
#pragma once
// The chance that one use of a move hits, as each generation's accuracy check has it.

#include <cstdint>
#include <string_view>

#include "data/weather.h"
#include "vantorel/results.h"

namespace vantorel {

// Hit chances are counted in 256ths; 256 is a use that cannot miss.
inline constexpr std::int32_t kHitChanceDenominator = 256;

// In 256ths. `weather` and `brightPowder` (the defender's item) matter in GSC only. A move the
// generation lacks, or a name outside the catalogue, cannot miss.
std::int32_t HitChance(std::string_view move, Generation generation, Weather weather,
                       bool brightPowder);

}  // namespace vantorel
