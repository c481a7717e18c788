#include "engine/generation2_factors.h"
#include "engine/move_pass.h"
#include "engine/stat_pairs.h"
#include "engine/stat_steps.h"

namespace vantorel {

PassDamage Generation2Pass(const BattleContext& battle, const MoveContext& move) {
    const BattleSetup& s = *battle.Setup;
    const Gen2Factors f = ComputeGen2Factors(battle, move);

    PassDamage damage{};
    for (const bool critical : {false, true}) {
        const StatPair pair =
            critical ? Gen2CriticalPair(battle, move) : Gen2Pair(battle, move, true, true);
        const std::int16_t a = stat_steps::ToInt16(pair.Attacking);
        const std::int16_t d = stat_steps::ToInt16(pair.Defending);
        const Damage beforeRandom =
            (critical ? GSCCHDamageBeforeRandom : GSCDamageBeforeRandom)(
                s.Level, a, f.BaseGSCPow, d, f.WeatherFactor, battle.BadgEff, f.STAB, f.TypeEff,
                battle.RageEff);
        for (std::size_t r = 0; r < kRandomFactors.size(); ++r)
            damage[(critical ? 3 : 0) + r] = ApplyRandom(beforeRandom, kRandomFactors[r]);
    }
    return damage;
}

}  // namespace vantorel
