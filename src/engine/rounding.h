#pragma once
// The two integer conversions of the games' arithmetic, each in one place.

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>

namespace vantorel {

// "Rounded": to the nearest integer, halves to the even neighbour (2.5 -> 2, -2.5 -> -2),
// independent of the floating-point rounding mode. NaN stays NaN, infinities stay.
constexpr double RoundHalfEven(double value) {
    if (!(value == value) || value - value != 0) return value;  // NaN or infinite
    const double below = std::floor(value);
    const double fraction = value - below;
    if (fraction > 0.5) return below + 1;
    if (fraction < 0.5) return below;
    return std::fmod(below, 2.0) == 0 ? below : below + 1;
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
    if (!(value == value)) return 0;
    const double f = std::floor(value);
    if (f >= kLimit) return std::numeric_limits<std::int64_t>::max();
    if (f < -kLimit) return std::numeric_limits<std::int64_t>::min();
    return static_cast<std::int64_t>(f);
}

}  // namespace vantorel
