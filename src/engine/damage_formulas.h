#pragma once
// The four damage formulas of the two generations, normal and critical hit.

#include <cstdint>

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

}  // namespace vantorel
