// SPDX-License-Identifier: MIT
#pragma once
// The cartridge's stat formula from a DV and stat experience.

#include <cstdint>

namespace vantorel {

// floor(((Base + DV) x 2 + floor(min(255, ceil(sqrt(StatExp))) / 4)) x Level / 100) + 5, and
// for HP + Level + 10 instead of + 5. The square root is exact: ceil(sqrt(65535)) is 256,
// capped at 255. Any 16-bit level gives a defined value, floored also below 0.
std::int64_t StatFromDV(std::int64_t base, std::int16_t level, std::int16_t dv,
                        std::uint16_t statExp, bool hp);

// ceil(sqrt(value)), exact.
std::int64_t CeilSqrt(std::uint32_t value);

}  // namespace vantorel
