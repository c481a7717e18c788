// SPDX-License-Identifier: MIT
#include "engine/formulas/generation2_factors.h"
#include "engine/formulas/move_pass.h"
#include "engine/formulas/stat_pairs.h"
#include "engine/formulas/stat_steps.h"

namespace vantorel {

// Turns one move's factors into its two generation-2 damages before the random factor. The factors
// are gathered into one shared part, and only the stat pair and the critical flag differ between
// the two turns of the loop.
PassBase Generation2Pass(const BattleContext& battle, const MoveContext& move) {
    const Battle& s = *battle.Setup;
    const Gen2Factors f = ComputeGen2Factors(battle, move);
    // Comparing floats with == is exact here, since STAB is only ever set to 1.5f or 1.0f.
    const GSCHitFactors hit =
        MakeGSCHitFactors(battle.LevelFactor, f.BaseGSCPow, f.WeatherFactor, battle.Badge,
                          f.STAB == 1.5f ? kTimesThreeHalves : kTimesOne, f.TypeEff, battle.Rage);
    PassBase base{};
    // Answered before the stat pairs are worked out, as this result depends on neither of them.
    if (s.Rules == Rules::Cartridge && f.BaseGSCPow == 0) [[unlikely]] {
        base.Normal = base.Critical = GSCPowerlessDamageBeforeRandom(hit);
        return base;
    }
    const Gen2PassPairs pairs = Gen2Pairs(battle, move);
    for (const bool isCritical : {false, true}) {
        const StatPair pair = isCritical ? pairs.Critical : pairs.Normal;
        const std::int16_t a = stat_steps::ToInt16(pair.Attacking);
        const std::int16_t d = stat_steps::ToInt16(pair.Defending);
        (isCritical ? base.Critical : base.Normal) =
            f.BoostsBaseDamage ? GSCBoostedDamageBeforeRandom(hit, a, d, isCritical)
                               : GSCDamageBeforeRandom(hit, a, d, isCritical);
    }
    return base;
}

}  // namespace vantorel
