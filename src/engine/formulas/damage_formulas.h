// SPDX-License-Identifier: MIT
#pragma once
// The four damage formulas of the two generations, normal and critical hit.

#include <array>
#include <cstddef>
#include <cstdint>

#include "engine/formulas/rounding.h"

namespace vantorel {

// A damage number. The games hold it in 16 or 32 bits; the formulas answer the true value
// instead, so that callers can tell a result that no longer fits.
using Damage = std::int64_t;

// Preconditions: Defense >= 1 (callers guarantee it). Any other argument values, and a
// broken Defense too, give a defined answer: no wrapping, no undefined behaviour (values
// beyond the 64-bit range saturate).
Damage RBYDamage(std::int16_t Level, std::int16_t Attack, std::int16_t BaseRBYPow,
                 std::int16_t Defense, float BadgEff, float STAB, float TypeEff,
                 std::int16_t Random);
Damage RBYCHDamage(std::int16_t Level, std::int16_t Attack, std::int16_t BaseRBYPow,
                   std::int16_t Defense, float BadgEff, float STAB, float TypeEff,
                   std::int16_t Random);
Damage GSCDamage(std::int16_t Level, std::int16_t Attack, float BaseGSCPow, std::int16_t Defense,
                 float Weather, float BadgEff, float STAB, float TypeEff, std::int16_t RageEff,
                 std::int16_t Random);
Damage GSCCHDamage(std::int16_t Level, std::int16_t Attack, float BaseGSCPow, std::int16_t Defense,
                   float Weather, float BadgEff, float STAB, float TypeEff, std::int16_t RageEff,
                   std::int16_t Random);

// Each formula split at its last step: RBYDamage(..., Random) equals
// ApplyRandom(RBYDamageBeforeRandom(...), Random), and likewise for the other three. A pass
// that needs all three random factors works out the rest once.
Damage RBYDamageBeforeRandom(std::int16_t Level, std::int16_t Attack, std::int16_t BaseRBYPow,
                             std::int16_t Defense, float BadgEff, float STAB, float TypeEff);
Damage RBYCHDamageBeforeRandom(std::int16_t Level, std::int16_t Attack, std::int16_t BaseRBYPow,
                               std::int16_t Defense, float BadgEff, float STAB, float TypeEff);
Damage GSCDamageBeforeRandom(std::int16_t Level, std::int16_t Attack, float BaseGSCPow,
                             std::int16_t Defense, float Weather, float BadgEff, float STAB,
                             float TypeEff, std::int16_t RageEff);
Damage GSCCHDamageBeforeRandom(std::int16_t Level, std::int16_t Attack, float BaseGSCPow,
                               std::int16_t Defense, float Weather, float BadgEff, float STAB,
                               float TypeEff, std::int16_t RageEff);
// A factor with its whole number of eighths, when it is one within a bound that keeps the
// shortcut's products exact, found once for every pass that shares it.
struct KnownFactor {
    float Value;
    bool IsEighths;
    bool SmallEighths;  // 0 to 64 eighths (factors 0 to 8)
    std::int32_t Eighths;
};
KnownFactor KnowFactor(float value);
inline constexpr KnownFactor kTimesOne{1.0f, true, true, 8};
inline constexpr KnownFactor kTimesThreeHalves{1.5f, true, true, 12};

// floor(2 x Level / 5) + 2, the same for every pass of one attacker.
Damage LevelFactor(std::int16_t Level);

// What the normal and the critical hit of one pass share, everything but the stat pair, with
// the whole-number forms of the level, the power and the factors found once for both.
template <std::size_t N>
struct HitFactors {
    Damage LevelFactor;
    double Power;
    bool PowerIsWhole;  // a whole number of moderate size, held in WholePower
    Damage WholePower;
    std::array<KnownFactor, N> Factors;  // after the cap, in the formula's order
    // Every factor 0 to 8 in whole eighths: from a capped base below 2^31 in magnitude the
    // chain of products stays exact in 64 bits without a test between the steps.
    bool SmallEighths;
};
using RBYHitFactors = HitFactors<3>;
using GSCHitFactors = HitFactors<5>;

RBYHitFactors MakeRBYHitFactors(std::int16_t Level, std::int16_t BaseRBYPow, float BadgEff,
                                float STAB, float TypeEff);
GSCHitFactors MakeGSCHitFactors(std::int16_t Level, float BaseGSCPow, float Weather, float BadgEff,
                                float STAB, float TypeEff, std::int16_t RageEff);
// The same from the battle's shared parts: its level factor, badge and Rage factors.
RBYHitFactors MakeRBYHitFactors(Damage levelFactor, std::int16_t BaseRBYPow, KnownFactor badge,
                                KnownFactor stab, float TypeEff);
GSCHitFactors MakeGSCHitFactors(Damage levelFactor, float BaseGSCPow, float Weather,
                                KnownFactor badge, KnownFactor stab, float TypeEff,
                                KnownFactor rage);

// The formulas before the random factor from the shared part; the same answers as the four
// functions above for the same arguments.
Damage RBYDamageBeforeRandom(const RBYHitFactors& f, std::int16_t Attack, std::int16_t Defense,
                             bool critical);
Damage GSCDamageBeforeRandom(const GSCHitFactors& f, std::int16_t Attack, std::int16_t Defense,
                             bool critical);

// The cartridge's type-boosting items: the base damage times 110 / 100, floored, right after
// the division by 50 and before the critical doubling (the classic rules boost the power
// instead). Otherwise as GSCDamageBeforeRandom.
Damage GSCBoostedDamageBeforeRandom(const GSCHitFactors& f, std::int16_t Attack,
                                    std::int16_t Defense, bool critical);

// The cartridge's move of power 0 does no damage, not even the + 2; a ticked badge box lifts
// that 0 to 1 (the cartridge's badge boost adds at least 1), which the factors after the badge
// then take. The same without and with a critical hit.
Damage GSCPowerlessDamageBeforeRandom(const GSCHitFactors& f);

inline Damage ApplyRandom(Damage beforeRandom, std::int16_t Random) {
    // Below 2^31 the double quotient lies too far from the next whole number to round onto
    // it, so whole-number floor division gives the same answer, without conversions.
    constexpr Damage kShortcutBound = Damage{1} << 31;
    if (beforeRandom > -kShortcutBound && beforeRandom < kShortcutBound) {
        const Damage product = beforeRandom * Random;
        // The usual case, a product of 0 or more, divides unsigned: no sign fix-ups.
        if (product >= 0) return static_cast<Damage>(static_cast<std::uint64_t>(product) / 255);
        const Damage quotient = product / 255;
        return product % 255 < 0 ? quotient - 1 : quotient;
    }
    return FloorToInt64(static_cast<double>(beforeRandom) * Random / 255);
}

// The cartridges leave a damage of 1 as it is (there is no point in lessening it); the classic
// rules take the random factor on it too.
inline Damage ApplyRandom(Damage beforeRandom, std::int16_t Random, bool keepsOne) {
    return keepsOne && beforeRandom == 1 ? 1 : ApplyRandom(beforeRandom, Random);
}

}  // namespace vantorel
