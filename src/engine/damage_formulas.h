#pragma once
// The four damage formulas of the two generations, normal and critical hit.

#include <cstdint>

#include "engine/rounding.h"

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
Damage GSCCHDamage(std::int16_t Level, std::int16_t Attack, float BaseGSCPow,
                   std::int16_t Defense, float Weather, float BadgEff, float STAB, float TypeEff,
                   std::int16_t RageEff, std::int16_t Random);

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
inline Damage ApplyRandom(Damage beforeRandom, std::int16_t Random) {
    // Below 2^31 the double quotient lies too far from the next whole number to round onto
    // it, so whole-number floor division gives the same answer, without conversions.
    constexpr Damage kShortcutBound = Damage{1} << 31;
    if (beforeRandom > -kShortcutBound && beforeRandom < kShortcutBound) {
        const Damage product = beforeRandom * Random;
        const Damage quotient = product / 255;
        return product % 255 < 0 ? quotient - 1 : quotient;
    }
    return FloorToInt64(static_cast<double>(beforeRandom) * Random / 255);
}

}  // namespace vantorel
