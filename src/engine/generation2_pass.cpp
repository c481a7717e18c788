// SPDX-License-Identifier: MIT
#include "engine/generation2_factors.h"
#include "engine/move_pass.h"
#include "engine/stat_pairs.h"
#include "engine/stat_steps.h"

namespace vantorel {

namespace {

// One body for both overloads: N is 3 for the run's own factors and dynamic_extent for a caller's
// list.
template <std::size_t N>
void Pass(const BattleContext& battle, const MoveContext& move,
          std::span<const std::int16_t, N> factors, std::span<Damage, N> normal,
          std::span<Damage, N> critical) {
    const BattleSetup& s = *battle.Setup;
    const Gen2Factors f = ComputeGen2Factors(battle, move);
    // Holds what the two hits share; only the stats and the critical flag change inside the loop.
    const GSCHitFactors hit = MakeGSCHitFactors(s.Level, f.BaseGSCPow, f.WeatherFactor,
                                                battle.BadgEff, f.STAB, f.TypeEff, battle.RageEff);
    const Gen2PassPairs pairs = Gen2Pairs(battle, move);

    for (const bool isCritical : {false, true}) {
        const StatPair pair = isCritical ? pairs.Critical : pairs.Normal;
        const std::int16_t a = stat_steps::ToInt16(pair.Attacking);
        const std::int16_t d = stat_steps::ToInt16(pair.Defending);
        // BoostsBaseDamage selects the formula for the normal and the critical hit alike.
        const Damage beforeRandom = f.BoostsBaseDamage
                                        ? GSCBoostedDamageBeforeRandom(hit, a, d, isCritical)
                                        : GSCDamageBeforeRandom(hit, a, d, isCritical);
        ApplyRandoms(beforeRandom, factors, isCritical ? critical : normal);
    }
}

}  // namespace

void Generation2Pass(const BattleContext& battle, const MoveContext& move,
                     std::span<const std::int16_t> factors, std::span<Damage> normal,
                     std::span<Damage> critical) {
    // Both output spans must hold at least factors.size() entries, as first() requires it; entries
    // past that count are not passed on and stay as they were.
    Pass<std::dynamic_extent>(battle, move, factors, normal.first(factors.size()),
                              critical.first(factors.size()));
}

PassDamage Generation2Pass(const BattleContext& battle, const MoveContext& move) {
    PassDamage damage{};
    const std::span<Damage, 6> all(damage);
    // The normal results fill entries 0 to 2 and the critical ones 3 to 5, each in the order of
    // kRandomFactors.
    Pass<3>(battle, move, std::span(kRandomFactors), all.first<3>(), all.last<3>());
    return damage;
}

}  // namespace vantorel
