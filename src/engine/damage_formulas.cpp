#include "engine/damage_formulas.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <limits>
#include <optional>

#include "engine/rounding.h"

namespace vantorel {
namespace {

constexpr Damage kBaseDamageCap = 997;

// Floor division; integer division alone would round negative quotients towards zero.
Damage FloorDivide(Damage value, Damage divisor) {
    const Damage quotient = value / divisor;
    const bool inexact = quotient * divisor != value;
    return inexact && (value < 0) != (divisor < 0) ? quotient - 1 : quotient;
}

// The whole-number shortcuts below give exactly what the double steps give, because both
// are exact while the values stay below this bound. They keep the run's long chains of
// conversions between doubles and integers, which cost it most of its time, short.
constexpr Damage kShortcutBound = Damage{1} << 31;

constexpr bool Small(Damage value) { return value > -kShortcutBound && value < kShortcutBound; }

// Level x 2 is formed in 32 bits, where no 16-bit level can wrap it. floor(2 x Level / 5 + 2):
// a fifth is never close enough to a whole number for the double quotient to round onto one.
Damage LevelFactor(std::int16_t Level) {
    return FloorDivide(std::int32_t{Level} * 2, 5) + 2;
}

// The power as a whole number, when it is one of moderate size.
std::optional<Damage> WholePower(double power) {
    if (!(power > -65536 && power < 65536)) return std::nullopt;
    const auto whole = static_cast<Damage>(power);
    return static_cast<double>(whole) == power ? std::optional<Damage>(whole) : std::nullopt;
}

Damage BaseDamage(std::int16_t Level, std::int16_t Attack, double power, std::int16_t Defense) {
    const Damage levelFactor = LevelFactor(Level);
    // Below 2^31 the numerator is exact in a double and the quotient lies too far from the
    // next whole number to round onto it, so whole-number floor division gives the same.
    if (const std::optional<Damage> wholePower = WholePower(power); wholePower && Defense != 0) {
        const Damage numerator = levelFactor * Attack * *wholePower;
        if (Small(numerator)) return FloorDivide(FloorDivide(numerator, Defense), 50);
    }
    const double numerator = static_cast<double>(levelFactor) * Attack * power;
    // A Defense of 0 (never passed by the run) gets the quotient that IEEE division by +0
    // would give, without dividing: infinite, or NaN for a zero numerator. FloorToInt64 then
    // saturates it or turns it into 0.
    const double quotient =
        Defense != 0 ? numerator / Defense : numerator * std::numeric_limits<double>::infinity();
    return FloorDivide(FloorToInt64(quotient), 50);
}

Damage SaturatingDouble(Damage value) {
    constexpr Damage kMax = std::numeric_limits<Damage>::max();
    constexpr Damage kMin = std::numeric_limits<Damage>::min();
    if (value > kMax / 2) return kMax;
    if (value < kMin / 2) return kMin;
    return value * 2;
}

// Steps after the base damage up to the random factor: the cap, then the factors in order.
//
// The generation-2 games take these floors on 32-bit floats. Within the 16-bit result the
// factors that occur (halves, eighths, whole numbers) keep every product exact in a float's
// 24-bit mantissa, and a quotient m / 255 that is not whole lies at least 1/255 from the next
// whole number, more than a float's rounding error below 2^16. So double precision gives the
// same integers there, and beyond it keeps the true value where floats would round.
//
// Every factor that the run passes is a whole number of eighths; for small values the
// product in eighths is exact both ways and its floor is an arithmetic shift.
template <std::size_t N>
Damage ApplyFactors(Damage base, const std::array<float, N>& factors) {
    Damage value = std::min(base, kBaseDamageCap) + 2;
    for (const float factor : factors) {
        const double eighths = static_cast<double>(factor) * 8;
        const bool shortcut = Small(value) && eighths > -(1 << 20) && eighths < (1 << 20) &&
                              static_cast<double>(static_cast<Damage>(eighths)) == eighths;
        value = shortcut ? (value * static_cast<Damage>(eighths)) >> 3
                         : FloorToInt64(static_cast<double>(value) * static_cast<double>(factor));
    }
    return value;
}

}  // namespace

Damage RBYDamageBeforeRandom(std::int16_t Level, std::int16_t Attack, std::int16_t BaseRBYPow,
                             std::int16_t Defense, float BadgEff, float STAB, float TypeEff) {
    const Damage base = BaseDamage(Level, Attack, BaseRBYPow, Defense);
    return ApplyFactors(base, std::array{BadgEff, STAB, TypeEff});
}

Damage RBYCHDamageBeforeRandom(std::int16_t Level, std::int16_t Attack, std::int16_t BaseRBYPow,
                               std::int16_t Defense, float BadgEff, float STAB, float TypeEff) {
    const Damage base = SaturatingDouble(BaseDamage(Level, Attack, BaseRBYPow, Defense));
    return ApplyFactors(base, std::array{BadgEff, STAB, TypeEff});
}

Damage GSCDamageBeforeRandom(std::int16_t Level, std::int16_t Attack, float BaseGSCPow,
                             std::int16_t Defense, float Weather, float BadgEff, float STAB,
                             float TypeEff, std::int16_t RageEff) {
    const Damage base = BaseDamage(Level, Attack, static_cast<double>(BaseGSCPow), Defense);
    return ApplyFactors(base,
                        std::array{Weather, BadgEff, STAB, TypeEff, static_cast<float>(RageEff)});
}

Damage GSCCHDamageBeforeRandom(std::int16_t Level, std::int16_t Attack, float BaseGSCPow,
                               std::int16_t Defense, float Weather, float BadgEff, float STAB,
                               float TypeEff, std::int16_t RageEff) {
    const Damage base =
        SaturatingDouble(BaseDamage(Level, Attack, static_cast<double>(BaseGSCPow), Defense));
    return ApplyFactors(base,
                        std::array{Weather, BadgEff, STAB, TypeEff, static_cast<float>(RageEff)});
}

Damage RBYDamage(std::int16_t Level, std::int16_t Attack, std::int16_t BaseRBYPow,
                 std::int16_t Defense, float BadgEff, float STAB, float TypeEff,
                 std::int16_t Random) {
    return ApplyRandom(
        RBYDamageBeforeRandom(Level, Attack, BaseRBYPow, Defense, BadgEff, STAB, TypeEff), Random);
}

Damage RBYCHDamage(std::int16_t Level, std::int16_t Attack, std::int16_t BaseRBYPow,
                   std::int16_t Defense, float BadgEff, float STAB, float TypeEff,
                   std::int16_t Random) {
    return ApplyRandom(
        RBYCHDamageBeforeRandom(Level, Attack, BaseRBYPow, Defense, BadgEff, STAB, TypeEff),
        Random);
}

Damage GSCDamage(std::int16_t Level, std::int16_t Attack, float BaseGSCPow, std::int16_t Defense,
                 float Weather, float BadgEff, float STAB, float TypeEff, std::int16_t RageEff,
                 std::int16_t Random) {
    return ApplyRandom(GSCDamageBeforeRandom(Level, Attack, BaseGSCPow, Defense, Weather, BadgEff,
                                             STAB, TypeEff, RageEff),
                       Random);
}

Damage GSCCHDamage(std::int16_t Level, std::int16_t Attack, float BaseGSCPow, std::int16_t Defense,
                   float Weather, float BadgEff, float STAB, float TypeEff, std::int16_t RageEff,
                   std::int16_t Random) {
    return ApplyRandom(GSCCHDamageBeforeRandom(Level, Attack, BaseGSCPow, Defense, Weather,
                                               BadgEff, STAB, TypeEff, RageEff),
                       Random);
}

}  // namespace vantorel
