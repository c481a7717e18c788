/*
 * Computes a generation-1 move's damage without and with a critical hit. For each case the stat
 * pair is narrowed to 16 bits and put through the matching damage formula, and ApplyRandoms then
 * writes the results into that case's span. The shorter overload runs the same pass through
 * AtRunFactors.
 */
#include "data/type_chart.h"
#include "engine/move_pass.h"
#include "engine/stat_pairs.h"
#include "engine/stat_steps.h"

namespace vantorel {

void Generation1Pass(const BattleContext& battle, const MoveContext& move,
                     std::span<const std::int16_t> factors, std::span<Damage> normal,
                     std::span<Damage> critical) {
    const BattleSetup& s = *battle.Setup;
    // STAB and type effectiveness do not depend on the critical hit, so one value serves both
    // rounds.
    const float stab = GetsSTAB(move.MoveType, battle.Attacker) ? 1.5f : 1.0f;
    const float typeEff = RBYTypeEff(move.MoveType, battle.Defender.First, battle.Defender.Second);

    for (const bool isCritical : {false, true}) {
        const StatPair pair = Gen1Pair(battle, move, isCritical);
        const std::int16_t a = stat_steps::ToInt16(pair.Attacking);
        const std::int16_t d = stat_steps::ToInt16(pair.Defending);
        const Damage beforeRandom = (isCritical ? RBYCHDamageBeforeRandom : RBYDamageBeforeRandom)(
            s.Level, a, move.BaseRBYPow, d, battle.BadgEff, stab, typeEff);
        ApplyRandoms(beforeRandom, factors, isCritical ? critical : normal);
    }
}

PassDamage Generation1Pass(const BattleContext& battle, const MoveContext& move) {
    return AtRunFactors(Generation1Pass, battle, move);
}

}  // namespace vantorel
