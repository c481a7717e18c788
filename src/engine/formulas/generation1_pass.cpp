// SPDX-License-Identifier: MIT
#include "data/type_chart.h"
#include "engine/formulas/move_pass.h"
#include "engine/formulas/stat_pairs.h"
#include "engine/formulas/stat_steps.h"

namespace vantorel {

namespace {

// The cartridge's critical hit doubles the level inside the level factor instead of the base
// damage, takes no badge boost, and its pair has neither stages, burn nor screens. The run's
// level is at most 16383, so 2 x Level fits 16 bits.
[[gnu::cold]] [[gnu::noinline]] Damage CartridgeCritical(const BattleContext& battle,
                                                         const MoveContext& move, float stab,
                                                         float typeEff) {
    const Battle& s = *battle.Setup;
    const RBYHitFactors hit = MakeRBYHitFactors(static_cast<std::int16_t>(s.Attacker.Level * 2),
                                                move.BaseRBYPow, 1.0f, stab, typeEff);
    const StatPair pair = Gen1Pair(battle, move, true);
    return RBYDamageBeforeRandom(hit, stat_steps::ToInt16(pair.Attacking),
                                 stat_steps::ToInt16(pair.Defending), false);
}

}  // namespace

PassBase Generation1Pass(const BattleContext& battle, const MoveContext& move) {
    const Battle& s = *battle.Setup;
    const bool getsSTAB = GetsSTAB(move.MoveType, battle.Attacker);
    const float stab = getsSTAB ? 1.5f : 1.0f;
    const float typeEff = RBYTypeEff(move.MoveType, battle.Defender.First, battle.Defender.Second);
    const RBYHitFactors hit =
        MakeRBYHitFactors(battle.LevelFactor, move.BaseRBYPow, battle.Badge,
                          getsSTAB ? kTimesThreeHalves : kTimesOne, typeEff);

    const bool cartridge = s.Rules == Rules::Cartridge;
    PassBase base{};
    for (const bool isCritical : {false, true}) {
        Damage beforeRandom = 0;
        if (cartridge && isCritical) [[unlikely]] {
            beforeRandom = CartridgeCritical(battle, move, stab, typeEff);
        } else {
            const StatPair pair = Gen1Pair(battle, move, isCritical);
            beforeRandom = RBYDamageBeforeRandom(hit, stat_steps::ToInt16(pair.Attacking),
                                                 stat_steps::ToInt16(pair.Defending), isCritical);
        }
        (isCritical ? base.Critical : base.Normal) = beforeRandom;
    }
    return base;
}

}  // namespace vantorel
