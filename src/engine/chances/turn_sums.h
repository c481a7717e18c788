// SPDX-License-Identifier: MIT
#pragma once
// The knock-out counts of a single-strike move with steps between uses, by sums of hits. While
// no step can meet the full HP (Leftovers on a defender that the uses leave near it) and the HP
// lost at its peak in a turn never falls below the peak of the turn before by more than a use
// takes, n uses knock out exactly when their total reaches the HP less the steps' peak in turn
// n: a threshold per n over the plain totals, no chain of states.

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/chances/hit_sums.h"
#include "engine/chances/ko_counts.h"

namespace vantorel {

// The form of the chance as the chain weighs it: each roll of a normal hit weighs Normal, of a
// critical hit Critical; each use hits with weight Hit or misses with weight Miss.
struct SumsForm {
    std::uint32_t Normal = 1;
    std::uint32_t Critical = 0;
    std::uint32_t Hit = 1;
    std::uint32_t Miss = 0;
    friend bool operator==(const SumsForm&, const SumsForm&) = default;
};

// One defender's plan and one pair of columns; the totals are counted once for every form.
class TurnSums {
public:
    TurnSums(const Rolls& rolls, const Rolls& criticalRolls, std::int32_t hp, const TurnPlan& plan);

    // Whether these are the counts of the same columns, HP and plan (the generations often
    // share them).
    bool Holds(const Rolls& rolls, const Rolls& criticalRolls, std::int32_t hp,
               const TurnPlan& plan) const {
        return hp == hp_ && rolls == rolls_ && criticalRolls == criticalRolls_ && plan == plan_;
    }

    // Takes the totals `other` counted where they are of the same columns up to the same
    // highest threshold (the generations' plans often differ only below it).
    void Adopt(TurnSums&& other);

    // Adds the steps of `ko` (its headline counted, Kind Chances, up to `last` uses) for
    // `form`. False, leaving `ko` as it was, when the sums do not hold for this plan and form.
    bool AddSteps(SumsForm form, int last, KoChance& ko);

private:
    struct Column {
        Rolls Clamped{};
        std::int32_t Least = 0;
        std::int32_t Most = 0;
        std::optional<HitSums> Sums;
    };
    // The weighted outcomes of `hits` hits (critical or not) whose total reaches `reach`;
    // counted once per form, threshold and number of hits.
    struct KeptWays {
        std::int64_t Reach;
        SumsForm Form;
        int Hits;
        WideCount Ways;
    };
    WideCount HitWays(SumsForm form, std::int64_t reach, int hits);
    // The outcomes of n uses that knock out at `reach`.
    WideCount CountReaching(SumsForm form, int n, std::int64_t reach);
    // Counts up to `normal` and `critical` hits (-1: none).
    void Need(int normal, int critical);
    template <typename Visit>
    void ForEachPair(SumsForm form, int hits, std::int64_t reach, Visit visit) const;

    TurnPlan plan_;
    Rolls rolls_;
    Rolls criticalRolls_;
    std::int32_t hp_;
    std::int32_t reachHP_ = 1;  // the highest threshold, where the totals stop
    std::array<std::int64_t, kExactHits + 1> reach_{};        // the total n uses must reach
    std::array<std::int64_t, kExactHits + 1> reachByUse_{};   // before the steps after use n
    bool knockedOutBefore_ = false;
    Column normal_;
    Column critical_;
    std::vector<KeptWays> kept_;
    int counting_ = kExactHits;  // the most uses the form being counted asks for
};

}  // namespace vantorel
