// SPDX-License-Identifier: MIT
#include "engine/formulas/damage_formulas.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <limits>
#include <optional>

#include "engine/formulas/rounding.h"

namespace vantorel {
namespace {

constexpr Damage kBaseDamageCap = 997;

// Floor division; integer division alone would round negative quotients towards zero.
template <typename Int>
Int FloorDivide(Int value, Int divisor) {
    // The run's numbers are never negative: then the quotient is the floor already.
    if (value >= 0 && divisor > 0) [[likely]]
        return value / divisor;
    const Damage quotient = value / divisor;
    const bool inexact = quotient * divisor != value;
    return inexact && (value < 0) != (divisor < 0) ? quotient - 1 : quotient;
}

// The whole-number shortcuts below give exactly what the double steps give, because both
// are exact while the values stay below this bound. They keep the run's long chains of
// conversions between doubles and integers, which cost it most of its time, short.
constexpr Damage kShortcutBound = Damage{1} << 31;

constexpr bool Small(Damage value) {
    return value > -kShortcutBound && value < kShortcutBound;
}

// The power as a whole number, when it is one of moderate size.
std::optional<Damage> WholePower(double power) {
    if (!(power > -65536 && power < 65536)) return std::nullopt;
    const auto whole = static_cast<Damage>(power);
    return static_cast<double>(whole) == power ? std::optional<Damage>(whole) : std::nullopt;
}

template <std::size_t N>
HitFactors<N> MakeHitFactors(Damage levelFactor, double power,
                             const std::array<KnownFactor, N>& factors) {
    HitFactors<N> f;  // every member is set below
    f.LevelFactor = levelFactor;
    f.Power = power;
    const std::optional<Damage> whole = WholePower(power);
    f.PowerIsWhole = whole.has_value();
    f.WholePower = whole.value_or(0);
    f.Factors = factors;
    f.SmallEighths = true;
    for (const KnownFactor& factor : factors) f.SmallEighths &= factor.SmallEighths;
    return f;
}

template <std::size_t N>
Damage BaseDamage(const HitFactors<N>& f, std::int16_t Attack, std::int16_t Defense) {
    // Below 2^31 the numerator is exact in a double and the quotient lies too far from the
    // next whole number to round onto it, so whole-number floor division gives the same.
    if (f.PowerIsWhole && Defense != 0) {
        const Damage numerator = f.LevelFactor * Attack * f.WholePower;
        // Such a numerator fits 32 bits, whose division is the quicker one.
        if (Small(numerator)) {
            const auto narrow = static_cast<std::int32_t>(numerator);
            return FloorDivide(FloorDivide(narrow, std::int32_t{Defense}), std::int32_t{50});
        }
    }
    const double numerator = static_cast<double>(f.LevelFactor) * Attack * f.Power;
    // A Defense of 0 (never passed by the run) gets the quotient that IEEE division by +0
    // would give, without dividing: infinite, or NaN for a zero numerator. FloorToInt64 then
    // saturates it or turns it into 0.
    const double quotient =
        Defense != 0 ? numerator / Defense : numerator * std::numeric_limits<double>::infinity();
    return FloorDivide(FloorToInt64(quotient), Damage{50});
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
Damage ApplyFactors(Damage base, const HitFactors<N>& f) {
    Damage value = std::min(base, kBaseDamageCap) + 2;
    if (f.SmallEighths && Small(value)) [[likely]] {
        // At most 2^31 x 8^4 before the last product, which stays below 2^49: exact both ways.
        for (const KnownFactor& factor : f.Factors) value = (value * factor.Eighths) >> 3;
        return value;
    }
    for (const KnownFactor& factor : f.Factors) {
        value = factor.IsEighths && Small(value)
                    ? (value * factor.Eighths) >> 3
                    : FloorToInt64(static_cast<double>(value) * static_cast<double>(factor.Value));
    }
    return value;
}

template <std::size_t N>
Damage BeforeRandom(const HitFactors<N>& f, std::int16_t Attack, std::int16_t Defense,
                    bool critical) {
    const Damage base = BaseDamage(f, Attack, Defense);
    return ApplyFactors(critical ? SaturatingDouble(base) : base, f);
}

}  // namespace

// Level x 2 is formed in 32 bits, where no 16-bit level can wrap it. floor(2 x Level / 5 + 2):
// a fifth is never close enough to a whole number for the double quotient to round onto one.
Damage LevelFactor(std::int16_t Level) {
    return FloorDivide(std::int32_t{Level} * 2, std::int32_t{5}) + 2;
}

// Times 8 a float stays exact (or overflows, and fails the bound).
KnownFactor KnowFactor(float value) {
    KnownFactor known{value, false, false, 0};
    const float scaled = value * 8;
    if (!(std::fabs(scaled) < (1 << 20))) return known;  // NaN fails too
    const auto whole = static_cast<std::int32_t>(scaled);
    known.IsEighths = static_cast<float>(whole) == scaled;
    known.Eighths = known.IsEighths ? whole : 0;
    known.SmallEighths = known.IsEighths && whole >= 0 && whole <= 64;
    return known;
}

RBYHitFactors MakeRBYHitFactors(std::int16_t Level, std::int16_t BaseRBYPow, float BadgEff,
                                float STAB, float TypeEff) {
    return MakeRBYHitFactors(LevelFactor(Level), BaseRBYPow, KnowFactor(BadgEff),
                             KnowFactor(STAB), TypeEff);
}

GSCHitFactors MakeGSCHitFactors(std::int16_t Level, float BaseGSCPow, float Weather, float BadgEff,
                                float STAB, float TypeEff, std::int16_t RageEff) {
    return MakeGSCHitFactors(LevelFactor(Level), BaseGSCPow, Weather, KnowFactor(BadgEff),
                             KnowFactor(STAB), TypeEff, KnowFactor(static_cast<float>(RageEff)));
}

RBYHitFactors MakeRBYHitFactors(Damage levelFactor, std::int16_t BaseRBYPow, KnownFactor badge,
                                KnownFactor stab, float TypeEff) {
    return MakeHitFactors(levelFactor, BaseRBYPow, std::array{badge, stab, KnowFactor(TypeEff)});
}

GSCHitFactors MakeGSCHitFactors(Damage levelFactor, float BaseGSCPow, float Weather,
                                KnownFactor badge, KnownFactor stab, float TypeEff,
                                KnownFactor rage) {
    return MakeHitFactors(levelFactor, static_cast<double>(BaseGSCPow),
                          std::array{KnowFactor(Weather), badge, stab, KnowFactor(TypeEff), rage});
}

Damage RBYDamageBeforeRandom(const RBYHitFactors& f, std::int16_t Attack, std::int16_t Defense,
                             bool critical) {
    return BeforeRandom(f, Attack, Defense, critical);
}

Damage GSCDamageBeforeRandom(const GSCHitFactors& f, std::int16_t Attack, std::int16_t Defense,
                             bool critical) {
    return BeforeRandom(f, Attack, Defense, critical);
}

Damage GSCBoostedDamageBeforeRandom(const GSCHitFactors& f, std::int16_t Attack,
                                    std::int16_t Defense, bool critical) {
    Damage base = BaseDamage(f, Attack, Defense);
    base = Small(base) ? FloorDivide(base * 110, Damage{100})
                       : FloorToInt64(static_cast<double>(base) * 110 / 100);
    return ApplyFactors(critical ? SaturatingDouble(base) : base, f);
}

Damage GSCPowerlessDamageBeforeRandom(const GSCHitFactors& f) {
    constexpr std::size_t kBadge = 1;  // after the weather, before the same-type bonus
    Damage value = f.Factors[kBadge].Value != 1.0f ? 1 : 0;
    for (std::size_t i = kBadge + 1; i < f.Factors.size(); ++i)
        value = FloorToInt64(static_cast<double>(value) * static_cast<double>(f.Factors[i].Value));
    return value;
}

Damage RBYDamageBeforeRandom(std::int16_t Level, std::int16_t Attack, std::int16_t BaseRBYPow,
                             std::int16_t Defense, float BadgEff, float STAB, float TypeEff) {
    return BeforeRandom(MakeRBYHitFactors(Level, BaseRBYPow, BadgEff, STAB, TypeEff), Attack,
                        Defense, false);
}

Damage RBYCHDamageBeforeRandom(std::int16_t Level, std::int16_t Attack, std::int16_t BaseRBYPow,
                               std::int16_t Defense, float BadgEff, float STAB, float TypeEff) {
    return BeforeRandom(MakeRBYHitFactors(Level, BaseRBYPow, BadgEff, STAB, TypeEff), Attack,
                        Defense, true);
}

Damage GSCDamageBeforeRandom(std::int16_t Level, std::int16_t Attack, float BaseGSCPow,
                             std::int16_t Defense, float Weather, float BadgEff, float STAB,
                             float TypeEff, std::int16_t RageEff) {
    return BeforeRandom(
        MakeGSCHitFactors(Level, BaseGSCPow, Weather, BadgEff, STAB, TypeEff, RageEff), Attack,
        Defense, false);
}

Damage GSCCHDamageBeforeRandom(std::int16_t Level, std::int16_t Attack, float BaseGSCPow,
                               std::int16_t Defense, float Weather, float BadgEff, float STAB,
                               float TypeEff, std::int16_t RageEff) {
    return BeforeRandom(
        MakeGSCHitFactors(Level, BaseGSCPow, Weather, BadgEff, STAB, TypeEff, RageEff), Attack,
        Defense, true);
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
    return ApplyRandom(GSCCHDamageBeforeRandom(Level, Attack, BaseGSCPow, Defense, Weather, BadgEff,
                                               STAB, TypeEff, RageEff),
                       Random);
}

}  // namespace vantorel
