// SPDX-License-Identifier: MIT
#pragma once
// The two integer conversions of the games' arithmetic, each in one place.

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>

namespace vantorel {

// "Rounded": to the nearest integer, halves to the even neighbour (2.5 -> 2, -2.5 -> -2),
// independent of the floating-point rounding mode. NaN stays NaN, infinities stay.
//
// Both conversions go through a truncating cast rather than std::fmod (a library call) and
// std::floor (a long sequence without SSE4.1): a run converts about a hundred values.
constexpr double RoundHalfEven(double value) {
    constexpr double kAllWhole = 4503599627370496.0;  // 2^52: from here on no double has a fraction
    if (!(value > -kAllWhole && value < kAllWhole)) return value;  // NaN, infinite or whole
    const auto truncated = static_cast<std::int64_t>(value);
    const std::int64_t below = truncated - (static_cast<double>(truncated) > value ? 1 : 0);
    const double fraction = value - static_cast<double>(below);
    if (fraction == 0) return value;  // whole already, -0 included
    if (fraction > 0.5) return static_cast<double>(below + 1);
    if (fraction < 0.5) return static_cast<double>(below);
    return static_cast<double>(below % 2 == 0 ? below : below + 1);
}

// Rounded into a 16-bit signed integer; nullopt when the rounded value does not fit.
inline std::optional<std::int16_t> RoundedInt16(double value) {
    const double r = RoundHalfEven(value);
    if (!(r >= std::numeric_limits<std::int16_t>::min() &&
          r <= std::numeric_limits<std::int16_t>::max()))
        return std::nullopt;
    return static_cast<std::int16_t>(r);
}

// Floor into a 64-bit integer. Values beyond the 64-bit range saturate and NaN gives 0, so
// that no argument reaches an undefined conversion.
inline std::int64_t FloorToInt64(double value) {
    constexpr double kLimit = 9223372036854775808.0;  // 2^63
    if (value >= -kLimit && value < kLimit) {
        // Truncation goes towards zero; a negative value with a fraction lies one lower.
        const auto truncated = static_cast<std::int64_t>(value);
        return truncated - (static_cast<double>(truncated) > value ? 1 : 0);
    }
    if (!(value == value)) return 0;
    return value > 0 ? std::numeric_limits<std::int64_t>::max()
                     : std::numeric_limits<std::int64_t>::min();
}

}  // namespace vantorel
