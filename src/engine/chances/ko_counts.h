// SPDX-License-Identifier: MIT
#pragma once
// The knock-out counts behind a result's details: the chances of vantorel/ko_chance.h counted
// from a column's rolls.

#include <cstdint>
#include <memory>

#include "vantorel/between_uses.h"
#include "vantorel/ko_chance.h"

namespace vantorel {

// The weight of a use that strikes s times (1 ... 5): for two to five strikes out of 8, else 1.
std::uint32_t StrikesWeight(Strikes strikes, int s);

// The lowest and highest total of one use (see UseRange).
UseRange UseDamageRange(const Rolls& rolls, const UseRule& rule);


// `hp` is the defender's full HP, a 16-bit game number as its box holds it: the counts keep one
// entry per total below it. Each hit draws one of `rolls`; a damage below 0 takes no HP.
KoChance KnockOutChance(const Rolls& rolls, std::int16_t hp);

// Each hit is a critical hit with chance criticalChance / 256 (clamped to 0 ... 256) and then
// draws one of `criticalRolls`, else one of `rolls`.
KoChance KnockOutChanceWithCriticals(const Rolls& rolls, const Rolls& criticalRolls,
                                     std::int32_t criticalChance, std::int16_t hp);

// The three knock-out chances of one generation, sharing their counts: every hit normal,
// every hit critical, each hit critical by chance.
struct GenerationKo {
    KoChance Normal;
    KoChance Critical;
    KoChance WithCriticals;
    KoChance WithCriticalsAndMisses;  // NoStatement when the use cannot miss
};

// What the counts take beside the rolls: the steps between uses (for a defender of `hp`, the
// HP given beside it; empty or none: only UseRule::Recovery, which a plan replaces) and the
// chance that a use hits, in 256ths (below 256: the fourth chance is counted).
struct TurnCount {
    const TurnPlan* Plan = nullptr;
    std::int32_t HitChance = 256;
};
// For a use of a multi-hit move, the critical column is the use in which every strike is
// critical, and "with critical hits" makes each strike critical by chance (each use, when it
// draws one roll for all its strikes).
GenerationKo KnockOutChances(const Rolls& rolls, const Rolls& criticalRolls,
                             std::int32_t criticalChance, std::int16_t hp,
                             const UseRule& rule = {}, KoDepth depth = KoDepth::Ladder,
                             const TurnCount& turns = {});

// KnockOutChances that keeps the counts of its last call and shares them with the next when it
// has the same rolls and HP (the generations often have the same rolls): only the weighting of
// the critical-hit chance is done again.
class KnockOutCounter {
public:
    KnockOutCounter();
    ~KnockOutCounter();
    KnockOutCounter(KnockOutCounter&&) noexcept;
    KnockOutCounter& operator=(KnockOutCounter&&) noexcept;

    GenerationKo Chances(const Rolls& rolls, const Rolls& criticalRolls,
                         std::int32_t criticalChance, std::int16_t hp, const UseRule& rule = {},
                         KoDepth depth = KoDepth::Ladder, const TurnCount& turns = {});

private:
    struct Kept;
    std::unique_ptr<Kept> kept_;
};

}  // namespace vantorel
