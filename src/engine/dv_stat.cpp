// SPDX-License-Identifier: MIT
#include "engine/dv_stat.h"

#include <algorithm>

namespace vantorel {

std::int64_t CeilSqrt(std::uint32_t value) {
    // The largest r with r x r <= value, by bisection, then one up unless value is a square.
    std::uint64_t low = 0;
    std::uint64_t high = 65536;  // 65536^2 is above every 32-bit value
    while (high - low > 1) {
        const std::uint64_t mid = (low + high) / 2;
        (mid * mid <= value ? low : high) = mid;
    }
    return static_cast<std::int64_t>(low * low == value ? low : low + 1);
}

std::int64_t StatFromDV(std::int64_t base, std::int16_t level, std::int16_t dv,
                        std::uint16_t statExp, bool hp) {
    const std::int64_t bonus = std::min<std::int64_t>(255, CeilSqrt(statExp)) / 4;
    const std::int64_t product = ((base + dv) * 2 + bonus) * level;
    const std::int64_t quotient = product / 100;
    const std::int64_t floored = product % 100 < 0 ? quotient - 1 : quotient;
    return floored + (hp ? level + 10 : 5);
}

}  // namespace vantorel
