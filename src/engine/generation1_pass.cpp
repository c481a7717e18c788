#include "data/type_chart.h"
#include "engine/move_pass.h"
#include "engine/stat_pairs.h"
#include "engine/stat_steps.h"

namespace vantorel {

PassDamage Generation1Pass(const BattleContext& battle, const MoveContext& move) {
    const BattleSetup& s = *battle.Setup;
    const float stab = GetsSTAB(move.MoveType, battle.Attacker) ? 1.5f : 1.0f;
    const float typeEff = RBYTypeEff(move.MoveType, battle.Defender.First, battle.Defender.Second);

    PassDamage damage{};
    for (const bool critical : {false, true}) {
        const StatPair pair = Gen1Pair(battle, move, critical);
        const std::int16_t a = stat_steps::ToInt16(pair.Attacking);
        const std::int16_t d = stat_steps::ToInt16(pair.Defending);
        const Damage beforeRandom =
            (critical ? RBYCHDamageBeforeRandom : RBYDamageBeforeRandom)(
                s.Level, a, move.BaseRBYPow, d, battle.BadgEff, stab, typeEff);
        for (std::size_t r = 0; r < kRandomFactors.size(); ++r)
            damage[(critical ? 3 : 0) + r] = ApplyRandom(beforeRandom, kRandomFactors[r]);
    }
    return damage;
}

}  // namespace vantorel
