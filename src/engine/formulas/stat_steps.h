// SPDX-License-Identifier: MIT
#pragma once
// The small steps of the stat pipelines, each in one place, in wide integers.

#include <algorithm>
#include <cstdint>
#include <limits>

#include "engine/formulas/rounding.h"

namespace vantorel::stat_steps {

// Below 2^53 a stat converts to a double exactly, so halves and products with halves can be
// rounded in integers with the same answer and without the conversions' latency.
inline constexpr std::int64_t kExactInDouble = std::int64_t{1} << 53;

inline bool ExactInDouble(std::int64_t stat) {
    return stat > -kExactInDouble && stat < kExactInDouble;
}

inline std::int64_t Halved(std::int64_t stat) {
    if (!ExactInDouble(stat))
        return static_cast<std::int64_t>(RoundHalfEven(static_cast<double>(stat) / 2));
    const std::int64_t below = stat >> 1;  // arithmetic: the floor of stat / 2
    return (stat & 1) != 0 && (below & 1) != 0 ? below + 1 : below;
}

// A stat times a factor, in double precision, then rounded. A factor that is a whole number of
// halves (1.5, 2, the stage multipliers from 0 up) takes the integer way.
inline std::int64_t Times(std::int64_t stat, double factor) {
    constexpr std::int64_t kHalvesBound = 1 << 20;  // keeps stat x halves exact in a double
    const double halves = factor * 2;
    if (halves > -kHalvesBound && halves < kHalvesBound && stat > -kHalvesBound &&
        stat < kHalvesBound) {
        const auto k = static_cast<std::int64_t>(halves);
        if (static_cast<double>(k) == halves) return Halved(stat * k);
    }
    return static_cast<std::int64_t>(RoundHalfEven(static_cast<double>(stat) * factor));
}

inline std::int64_t CappedAt999(std::int64_t stat) { return std::min<std::int64_t>(stat, 999); }

// A scaled stat is between 1 and a few thousand; the clamp only documents the width.
inline std::int16_t ToInt16(std::int64_t stat) {
    return static_cast<std::int16_t>(std::clamp<std::int64_t>(
        stat, std::numeric_limits<std::int16_t>::min(), std::numeric_limits<std::int16_t>::max()));
}

}  // namespace vantorel::stat_steps
