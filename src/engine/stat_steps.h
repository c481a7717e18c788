#pragma once
// The small steps of the stat pipelines, each in one place, in wide integers.

#include <algorithm>
#include <cstdint>
#include <limits>

#include "engine/rounding.h"

namespace vantorel::stat_steps {

// A stat times a factor, in double precision, then rounded.
inline std::int64_t Times(std::int64_t stat, double factor) {
    return static_cast<std::int64_t>(RoundHalfEven(static_cast<double>(stat) * factor));
}

inline std::int64_t Halved(std::int64_t stat) {
    return static_cast<std::int64_t>(RoundHalfEven(static_cast<double>(stat) / 2));
}

inline std::int64_t CappedAt999(std::int64_t stat) { return std::min<std::int64_t>(stat, 999); }

// A scaled stat is between 1 and a few thousand; the clamp only documents the width.
inline std::int16_t ToInt16(std::int64_t stat) {
    return static_cast<std::int16_t>(std::clamp<std::int64_t>(
        stat, std::numeric_limits<std::int16_t>::min(), std::numeric_limits<std::int16_t>::max()));
}

}  // namespace vantorel::stat_steps
