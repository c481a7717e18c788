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

    PassBase base{};
    if (s.Rules == Rules::Cartridge) [[unlikely]] {
        const StatPair pair = Gen1Pair(battle, move, false);
        base.Normal = RBYDamageBeforeRandom(hit, stat_steps::ToInt16(pair.Attacking),
                                            stat_steps::ToInt16(pair.Defending), false);
        base.Critical = CartridgeCritical(battle, move, stab, typeEff);
        return base;
    }
    const Gen1PassPairs pairs = ClassicGen1Pairs(battle, move);
    for (const bool isCritical : {false, true}) {
        const StatPair pair = isCritical ? pairs.Critical : pairs.Normal;
        (isCritical ? base.Critical : base.Normal) =
            RBYDamageBeforeRandom(hit, stat_steps::ToInt16(pair.Attacking),
                                  stat_steps::ToInt16(pair.Defending), isCritical);
    }
    return base;
}

}  // namespace vantorel
