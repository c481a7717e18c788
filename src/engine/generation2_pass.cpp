#include "engine/generation2_factors.h"
#include "engine/move_pass.h"
#include "engine/stat_pairs.h"
#include "engine/stat_steps.h"

namespace vantorel {

void Generation2Pass(const BattleContext& battle, const MoveContext& move,
                     std::span<const std::int16_t> factors, std::span<Damage> normal,
                     std::span<Damage> critical) {
    const BattleSetup& s = *battle.Setup;
    const Gen2Factors f = ComputeGen2Factors(battle, move);

    for (const bool isCritical : {false, true}) {
        const StatPair pair =
            isCritical ? Gen2CriticalPair(battle, move) : Gen2Pair(battle, move, true, true);
        const std::int16_t a = stat_steps::ToInt16(pair.Attacking);
        const std::int16_t d = stat_steps::ToInt16(pair.Defending);
        const Damage beforeRandom = (isCritical ? GSCCHDamageBeforeRandom : GSCDamageBeforeRandom)(
            s.Level, a, f.BaseGSCPow, d, f.WeatherFactor, battle.BadgEff, f.STAB, f.TypeEff,
            battle.RageEff);
        ApplyRandoms(beforeRandom, factors, isCritical ? critical : normal);
    }
}

PassDamage Generation2Pass(const BattleContext& battle, const MoveContext& move) {
    return AtRunFactors(Generation2Pass, battle, move);
}

}  // namespace vantorel
