#include "engine/damage_formulas.h"

#include <algorithm>
#include <initializer_list>
#include <limits>

#include "engine/rounding.h"

namespace vantorel {
namespace {

constexpr Damage kBaseDamageCap = 997;

// Level x 2 is formed in 32 bits, where no 16-bit level can wrap it.
double LevelFactor(std::int16_t Level) {
    const std::int32_t doubled = std::int32_t{Level} * 2;
    return static_cast<double>(FloorToInt64(doubled / 5.0 + 2));
}

// Floor division; integer division alone would round negative quotients towards zero.
Damage FloorDivide(Damage value, Damage divisor) {
    const Damage quotient = value / divisor;
    return value % divisor < 0 ? quotient - 1 : quotient;
}

Damage BaseDamage(std::int16_t Level, std::int16_t Attack, double power, std::int16_t Defense) {
    const double numerator = LevelFactor(Level) * Attack * power;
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

// Steps after the base damage: the cap, the factors in order, the random factor.
//
// The generation-2 games take these floors on 32-bit floats. Within the 16-bit result the
// factors that occur (halves, eighths, whole numbers) keep every product exact in a float's
// 24-bit mantissa, and a quotient m / 255 that is not whole lies at least 1/255 from the next
// whole number, more than a float's rounding error below 2^16. So double precision gives the
// same integers there, and beyond it keeps the true value where floats would round.
Damage ApplyFactors(Damage base, std::initializer_list<float> factors, std::int16_t Random) {
    Damage value = std::min(base, kBaseDamageCap) + 2;
    for (const float factor : factors) {
        value = FloorToInt64(static_cast<double>(value) * static_cast<double>(factor));
    }
    return FloorToInt64(static_cast<double>(value) * Random / 255);
}

}  // namespace

Damage RBYDamage(std::int16_t Level, std::int16_t Attack, std::int16_t BaseRBYPow,
                 std::int16_t Defense, float BadgEff, float STAB, float TypeEff,
                 std::int16_t Random) {
    const Damage base = BaseDamage(Level, Attack, BaseRBYPow, Defense);
    return ApplyFactors(base, {BadgEff, STAB, TypeEff}, Random);
}

Damage RBYCHDamage(std::int16_t Level, std::int16_t Attack, std::int16_t BaseRBYPow,
                   std::int16_t Defense, float BadgEff, float STAB, float TypeEff,
                   std::int16_t Random) {
    const Damage base = SaturatingDouble(BaseDamage(Level, Attack, BaseRBYPow, Defense));
    return ApplyFactors(base, {BadgEff, STAB, TypeEff}, Random);
}

Damage GSCDamage(std::int16_t Level, std::int16_t Attack, float BaseGSCPow, std::int16_t Defense,
                 float Weather, float BadgEff, float STAB, float TypeEff, std::int16_t RageEff,
                 std::int16_t Random) {
    const Damage base = BaseDamage(Level, Attack, static_cast<double>(BaseGSCPow), Defense);
    return ApplyFactors(base, {Weather, BadgEff, STAB, TypeEff, static_cast<float>(RageEff)},
                        Random);
}

Damage GSCCHDamage(std::int16_t Level, std::int16_t Attack, float BaseGSCPow, std::int16_t Defense,
                   float Weather, float BadgEff, float STAB, float TypeEff, std::int16_t RageEff,
                   std::int16_t Random) {
    const Damage base =
        SaturatingDouble(BaseDamage(Level, Attack, static_cast<double>(BaseGSCPow), Defense));
    return ApplyFactors(base, {Weather, BadgEff, STAB, TypeEff, static_cast<float>(RageEff)},
                        Random);
}

}  // namespace vantorel
