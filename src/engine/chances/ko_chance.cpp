// SPDX-License-Identifier: MIT
#include "engine/chances/ko_counts.h"
#include "vantorel/ko_chance.h"

#include <algorithm>
#include <limits>
#include <optional>
#include <tuple>

#include "engine/chances/hit_sums.h"
#include "engine/texts/turn_headline.h"
#include "engine/chances/turn_sums.h"
#include "engine/chances/use_chain.h"
#include "engine/chances/strike_sums.h"
#include "engine/chances/use_thresholds.h"

namespace vantorel {

namespace {

struct Bounds {
    std::int32_t Min;  // the least and most HP one hit takes, within 0 ... hp
    std::int32_t Max;
};

std::int32_t Clamp(std::int32_t damage, std::int32_t hp) {
    return std::clamp(damage, 0, hp);
}

Bounds BoundsOf(const Rolls& rolls, std::int32_t hp) {
    const auto [low, high] = std::minmax_element(rolls.begin(), rolls.end());
    return {Clamp(*low, hp), Clamp(*high, hp)};
}

// For value > 0 and divisor > 0; without an intermediate sum, which wraps near 2^31.
std::int32_t CeilDivide(std::int32_t value, std::int32_t divisor) {
    return (value - 1) / divisor + 1;
}

// Kind, FirstHits and GuaranteedHits from the bounds of what one use can take. The HP lost
// after n uses, each followed by a recovery of r, is at least what n uses of the least damage
// leave and at most what n of the most leave: the bounds hold with recovery too.
KoChance Headline(std::optional<Bounds> bounds, std::int32_t hp, std::int32_t recovery = 0) {
    KoChance ko;
    if (hp <= 0) return ko;
    if (!bounds || bounds->Max == 0) {
        ko.Kind = KoKind::NoDamage;
        return ko;
    }
    // n uses of d reach the HP when d + (n - 1)(d - r) >= hp.
    const auto usesOf = [hp, recovery](std::int32_t damage) {
        if (damage >= hp) return 1;
        if (damage <= recovery) return 0;
        return 1 + CeilDivide(hp - damage, damage - recovery);
    };
    ko.FirstHits = usesOf(bounds->Max);
    if (ko.FirstHits == 0) {
        ko.Kind = KoKind::NeverKnocksOut;
        return ko;
    }
    ko.Kind = KoKind::Chances;
    ko.GuaranteedHits = bounds->Min > 0 ? usesOf(bounds->Min) : 0;
    return ko;
}

// The hits to count: from FirstHits up to the guaranteed one, within the exact range; or
// FirstHits alone for the headline.
int LastCountedHits(const KoChance& ko, KoDepth depth) {
    if (ko.Kind != KoKind::Chances || ko.FirstHits > kExactHits) return 0;
    if (depth == KoDepth::Headline) return ko.FirstHits;
    return ko.GuaranteedHits != 0 ? std::min(ko.GuaranteedHits, kExactHits) : kExactHits;
}

std::uint32_t CriticalWeight(std::int32_t criticalChance) {
    return static_cast<std::uint32_t>(std::clamp(criticalChance, 0, kCriticalChanceDenominator));
}

// The bounds of a hit that is critical with chance c / 256.
std::optional<Bounds> MixedBounds(const Rolls& rolls, const Rolls& criticalRolls, std::uint32_t c,
                                  std::int32_t hp) {
    const Bounds normal = BoundsOf(rolls, hp);
    const Bounds critical = BoundsOf(criticalRolls, hp);
    if (c == 0) return normal;
    if (c == static_cast<std::uint32_t>(kCriticalChanceDenominator)) return critical;
    return Bounds{std::min(normal.Min, critical.Min), std::max(normal.Max, critical.Max)};
}

}  // namespace

int Probability::FloorPermille() const {
    // The largest t in 0 ... 1000 with t x Denominator <= 1000 x Numerator.
    const WideCount scaled = Numerator * 1000;
    int lowest = 0;
    int highest = 1000;
    while (lowest < highest) {
        const int middle = (lowest + highest + 1) / 2;
        if (Denominator * static_cast<std::uint32_t>(middle) <= scaled)
            lowest = middle;
        else
            highest = middle - 1;
    }
    return lowest;
}

namespace {

// The counts of single hits for one pair of columns, kept to be shared: between the three
// forms of the chance, and between the generations when their rolls are the same.
struct SingleHitCounts {
    Rolls Normal{};
    Rolls Critical{};
    std::int32_t HP = 0;
    std::optional<HitSums> NormalSums;
    std::optional<HitSums> CriticalSums;
    // Pairs[j][m]: outcomes of j critical and m normal hits that reach the HP, once counted.
    std::array<std::array<std::uint64_t, kExactHits + 1>, kExactHits + 1> Pairs{};
    std::array<std::array<bool, kExactHits + 1>, kExactHits + 1> Counted{};

    std::uint64_t PairsReaching(int j, int m) {
        const auto sj = static_cast<std::size_t>(j);
        const auto sm = static_cast<std::size_t>(m);
        if (!Counted[sj][sm]) {
            Pairs[sj][sm] = NormalSums->PairsReaching(*CriticalSums, j, m);
            Counted[sj][sm] = true;
        }
        return Pairs[sj][sm];
    }
};

// What the three forms need counted: every total of up to `full` hits of a column, and the
// knock-outs of one hit more.
struct Plan {
    int NormalFull = -1;
    int CriticalFull = -1;
};

void Need(int& full, int hits, bool totals) {
    full = std::max(full, totals ? hits : hits - 1);
}

// The pairs (j critical, m normal hits) that the mixed form's n = j + m needs: those the
// bounds alone do not decide.
template <typename Visit>
void ForEachOpenPair(const KoChance& ko, KoDepth depth, std::uint32_t c, Bounds normal,
                     Bounds critical, std::int32_t hp, Visit visit) {
    const std::uint32_t notC = static_cast<std::uint32_t>(kCriticalChanceDenominator) - c;
    for (int n = ko.FirstHits; n <= LastCountedHits(ko, depth); ++n) {
        for (int k = 0; k <= n; ++k) {
            if ((k > 0 && c == 0) || (k < n && notC == 0)) continue;
            const std::int64_t least = std::int64_t{critical.Min} * k + std::int64_t{normal.Min} * (n - k);
            const std::int64_t most = std::int64_t{critical.Max} * k + std::int64_t{normal.Max} * (n - k);
            visit(n, k, most < hp ? 0 : least >= hp ? 2 : 1);
        }
    }
}

Plan PlanFor(const GenerationKo& ko, KoDepth depth, std::uint32_t c, Bounds normal,
             Bounds critical, std::int32_t hp) {
    Plan plan;
    if (const int last = LastCountedHits(ko.Normal, depth); last != 0) Need(plan.NormalFull, last, false);
    if (const int last = LastCountedHits(ko.Critical, depth); last != 0)
        Need(plan.CriticalFull, last, false);
    ForEachOpenPair(ko.WithCriticals, depth, c, normal, critical, hp, [&](int n, int k, int open) {
        if (open != 1) return;
        if (k == 0) {
            Need(plan.NormalFull, n, false);
        } else if (k == n) {
            Need(plan.CriticalFull, n, false);
        } else {
            Need(plan.NormalFull, n - k, true);
            Need(plan.CriticalFull, k, true);
        }
    });
    return plan;
}

void AddColumnSteps(const HitSums& sums, KoDepth depth, KoChance& ko) {
    if (LastCountedHits(ko, depth) == 0) return;
    for (int n = ko.FirstHits; n <= LastCountedHits(ko, depth); ++n)
        ko.Steps.push_back({n, {WideCount(sums.KnockedOut(n)), WideCount(sums.Outcomes(n))}});
}

// Sum over k critical hits among n: C(n, k) c^k (256 - c)^(n - k) times the outcomes of the
// rolls in which k critical and n - k normal hits reach the HP (at most 39^n each).
void AddMixedSteps(SingleHitCounts& counts, std::uint32_t c, Bounds normal, Bounds critical,
                   KoDepth depth, KoChance& ko) {
    const std::uint32_t notC = static_cast<std::uint32_t>(kCriticalChanceDenominator) - c;
    const int last = LastCountedHits(ko, depth);
    if (last == 0) return;
    std::array<WideCount, kExactHits + 1> knockedOut{};
    ForEachOpenPair(ko, depth, c, normal, critical, counts.HP, [&](int n, int k, int open) {
        if (open == 0) return;
        std::uint64_t ways = 1;
        for (int i = 0; i < n; ++i) ways *= kRollCount;  // all 39^n
        if (open == 1) ways = counts.PairsReaching(k, n - k);
        std::uint64_t binomial = 1;  // C(n, k), at most C(10, 5)
        for (int i = 1; i <= k; ++i)
            binomial = binomial * static_cast<std::uint64_t>(n - i + 1) / static_cast<std::uint64_t>(i);
        WideCount term(ways);
        term *= static_cast<std::uint32_t>(binomial);
        for (int i = 0; i < k; ++i) term *= c;
        for (int i = k; i < n; ++i) term *= notC;
        knockedOut[static_cast<std::size_t>(n)] += term;
    });
    WideCount outcomes = 1;
    for (int n = 1; n <= last; ++n) {
        outcomes *= static_cast<std::uint32_t>(kRollCount) * 256;
        if (n >= ko.FirstHits) ko.Steps.push_back({n, {knockedOut[static_cast<std::size_t>(n)], outcomes}});
    }
}

// One roll for every hit, nothing regained. `counts` are reused when they hold these rolls and
// enough levels.
GenerationKo SingleHitChances(const Rolls& rolls, const Rolls& criticalRolls, std::uint32_t c,
                              std::int32_t hp, KoDepth depth, SingleHitCounts& counts) {
    GenerationKo ko;
    const Bounds normal = BoundsOf(rolls, hp);
    const Bounds critical = BoundsOf(criticalRolls, hp);
    ko.Normal = Headline(normal, hp);
    ko.Critical = Headline(critical, hp);
    ko.WithCriticals = Headline(MixedBounds(rolls, criticalRolls, c, hp), hp);
    const Plan plan = PlanFor(ko, depth, c, normal, critical, hp);
    const bool same = counts.HP == hp && counts.Normal == rolls && counts.Critical == criticalRolls;
    const auto enough = [](const std::optional<HitSums>& sums, int full) {
        return full < 0 || (sums && sums->Full() >= full);
    };
    if (!same || !enough(counts.NormalSums, plan.NormalFull) ||
        !enough(counts.CriticalSums, plan.CriticalFull)) {
        counts = SingleHitCounts{};
        counts.Normal = rolls;
        counts.Critical = criticalRolls;
        counts.HP = hp;
        counts.NormalSums.emplace(rolls, hp, std::max(plan.NormalFull, 0));
        counts.CriticalSums.emplace(criticalRolls, hp, std::max(plan.CriticalFull, 0));
    }
    AddColumnSteps(*counts.NormalSums, depth, ko.Normal);
    AddColumnSteps(*counts.CriticalSums, depth, ko.Critical);
    AddMixedSteps(counts, c, normal, critical, depth, ko.WithCriticals);
    return ko;
}

// One strike's (or, with one roll per use, one use's) outcomes: each roll clamped to 0 ... hp
// and weighted, equal damage merged.
void AddOutcomes(const Rolls& rolls, std::uint32_t weight, int times, std::int32_t hp,
                 std::vector<WeightedDamage>& outcomes) {
    if (weight == 0) return;
    for (const std::int32_t roll : rolls) {
        const std::int64_t damage = std::int64_t{Clamp(roll, hp)} * times;
        outcomes.push_back({static_cast<std::int32_t>(std::min<std::int64_t>(damage, hp)), weight});
    }
}

void Merge(std::vector<WeightedDamage>& outcomes) {
    std::sort(outcomes.begin(), outcomes.end(),
              [](const WeightedDamage& a, const WeightedDamage& b) { return a.Damage < b.Damage; });
    std::size_t kept = 0;
    for (const WeightedDamage& d : outcomes) {
        if (kept > 0 && outcomes[kept - 1].Damage == d.Damage)
            outcomes[kept - 1].Weight += d.Weight;
        else
            outcomes[kept++] = d;
    }
    outcomes.resize(kept);
}

// The chain of uses for one form of the chance: normal hits weighted `normalWeight`, critical
// ones `criticalWeight`.
// Each strike's damage clamped to 0 ... `clamp` (the HP unless given).
UseChain ChainOf(const Rolls& rolls, std::uint32_t normalWeight, const Rolls& criticalRolls,
                 std::uint32_t criticalWeight, std::int32_t hp, const UseRule& rule,
                 std::int32_t clamp = 0) {
    UseChain chain;
    chain.HP = hp;
    if (clamp <= 0) clamp = hp;
    hp = clamp;
    chain.Recovery = rule.Recovery;
    if (rule.OneRollPerUse) {
        // Generation 1: the use is one outcome, s strikes of one roll.
        chain.StrikesWeight[1] = 1;
        for (int s = 1; s <= 5; ++s) {
            const std::uint32_t w = StrikesWeight(rule.Count, s);
            AddOutcomes(rolls, w * normalWeight, s, hp, chain.Strike);
            AddOutcomes(criticalRolls, w * criticalWeight, s, hp, chain.Strike);
        }
    } else {
        for (int s = 1; s <= 5; ++s)
            chain.StrikesWeight[static_cast<std::size_t>(s)] = StrikesWeight(rule.Count, s);
        AddOutcomes(rolls, normalWeight, 1, hp, chain.Strike);
        AddOutcomes(criticalRolls, criticalWeight, 1, hp, chain.Strike);
    }
    Merge(chain.Strike);
    return chain;
}

// The bounds of one use from those of one strike.
std::optional<Bounds> UseBounds(std::optional<Bounds> strike, const UseRule& rule,
                                std::int32_t hp) {
    if (!strike) return strike;
    const int fewest = rule.Count == Strikes::One ? 1 : 2;
    const int most = rule.Count == Strikes::One ? 1 : rule.Count == Strikes::Two ? 2 : 5;
    const auto times = [hp](std::int32_t damage, int n) {
        return static_cast<std::int32_t>(std::min<std::int64_t>(std::int64_t{damage} * n, hp));
    };
    return Bounds{times(strike->Min, fewest), times(strike->Max, most)};
}

// The steps of one form up to `last` uses: by sums of strikes where the steps between uses
// come down to thresholds, else by the chain.
void AddUseSteps(const Rolls& rolls, std::uint32_t normalWeight, const Rolls& criticalRolls,
                 std::uint32_t criticalWeight, std::int32_t hp, const UseRule& rule,
                 const TurnPlan& plan, std::uint32_t hit, std::uint32_t miss, int last,
                 KoChance& ko) {
    const std::uint32_t c = criticalWeight == 0 ? 0 : normalWeight == 0 ? 256 : criticalWeight;
    const std::int32_t least =
        miss != 0 ? 0 : UseBounds(MixedBounds(rolls, criticalRolls, c, hp), rule, hp)->Min;
    if (const std::optional<int> allFrom = ThresholdsHold(plan, hp, least, last)) {
        const UseThresholds thresholds = ThresholdsOf(plan, hp);
        const std::int32_t clamp = static_cast<std::int32_t>(
            std::clamp<std::int64_t>(thresholds.Most, hp, std::numeric_limits<std::int32_t>::max()));
        UseChain strikes = ChainOf(rolls, normalWeight, criticalRolls, criticalWeight, hp, rule, clamp);
        strikes.Hit = hit;
        strikes.Miss = miss;
        if (AddStrikeSteps(strikes, thresholds, *allFrom, last, ko)) return;
    }
    UseChain chain = ChainOf(rolls, normalWeight, criticalRolls, criticalWeight, hp, rule);
    chain.StartLost = plan.MaxHP - plan.StartHP;
    chain.Before = plan.Before();
    for (int n = 1; n <= last; ++n) chain.After.push_back(plan.After(n));
    chain.Hit = hit;
    chain.Miss = miss;
    const UseCounts counts = CountUses(chain, last);
    for (int n = ko.FirstHits; n <= last; ++n) {
        const std::size_t i = static_cast<std::size_t>(n - 1);
        ko.Steps.push_back({n, {counts.KnockedOut[i], counts.Outcomes[i]},
                            counts.KnockedOut[i] != counts.KnockedOutByUse[i]});
    }
}

GenerationKo ChainedChances(const Rolls& rolls, const Rolls& criticalRolls, std::uint32_t c,
                            std::int32_t hp, const UseRule& rule, const TurnPlan& plan,
                            KoDepth depth) {
    GenerationKo ko;
    const std::int32_t r = std::max(rule.Recovery, 0);
    ko.Normal = Headline(UseBounds(BoundsOf(rolls, hp), rule, hp), hp, r);
    ko.Critical = Headline(UseBounds(BoundsOf(criticalRolls, hp), rule, hp), hp, r);
    ko.WithCriticals =
        Headline(UseBounds(MixedBounds(rolls, criticalRolls, c, hp), rule, hp), hp, r);
    const auto all = static_cast<std::uint32_t>(kCriticalChanceDenominator);
    // The steps after uses are Leftovers' alone (`plan`): none knocks out.
    for (const auto& [form, normalWeight, criticalWeight] :
         {std::tuple{&ko.Normal, 1u, 0u}, {&ko.Critical, 0u, 1u}, {&ko.WithCriticals, all - c, c}}) {
        if (const int last = LastCountedHits(*form, depth); last != 0)
            AddUseSteps(rolls, normalWeight, criticalRolls, criticalWeight, hp, rule, plan, 1, 0,
                        last, *form);
    }
    return ko;
}

// The steps between uses as a plan: the one given, or Leftovers' recovery of the rule.
TurnPlan PlanOf(const TurnCount& turns, const UseRule& rule, std::int32_t hp) {
    if (turns.Plan != nullptr && !turns.Plan->Empty()) return *turns.Plan;
    TurnPlan plan;
    plan.MaxHP = plan.StartHP = hp;
    if (rule.Recovery > 0) plan.EndOfTurn.push_back({TurnEffect::Leftovers, rule.Recovery});
    return plan;
}

// One form of the chance with the steps between uses, each use hitting with weight `hit` of
// hit + miss. `sums` counts a single strike a use where it can.
KoChance TurnForm(const Rolls& rolls, std::uint32_t normalWeight, const Rolls& criticalRolls,
                  std::uint32_t criticalWeight, std::int32_t hp, const UseRule& rule,
                  const TurnPlan& plan, std::uint32_t hit, std::uint32_t miss, KoDepth depth,
                  TurnSums& sums) {
    const std::uint32_t c = criticalWeight == 0 ? 0 : normalWeight == 0 ? 256 : criticalWeight;
    const std::optional<Bounds> bounds = UseBounds(MixedBounds(rolls, criticalRolls, c, hp), rule, hp);
    KoChance ko = TurnHeadline(miss != 0 ? 0 : bounds->Min, hit == 0 ? 0 : bounds->Max, plan);
    const int last = LastCountedHits(ko, depth);
    if (last == 0) return ko;
    if (miss == 0) hit = 1;
    // A single strike a use: by sums of hits where they hold, much quicker than the chain.
    if (rule.Count == Strikes::One &&
        sums.AddSteps({normalWeight, criticalWeight, hit, miss}, last, ko))
        return ko;
    AddUseSteps(rolls, normalWeight, criticalRolls, criticalWeight, hp, rule, plan, hit, miss,
                last, ko);
    return ko;
}

// The outcomes of one use that hits, as the counts weigh them (see ChainOf and TurnSums).
WideCount HitUseOutcomes(std::uint32_t normalWeight, std::uint32_t criticalWeight,
                         const UseRule& rule) {
    const std::uint64_t strike = std::uint64_t{normalWeight + criticalWeight} * kRollCount;
    std::uint32_t strikes = 0;  // the weights of the numbers of strikes
    int most = 0;
    for (int s = 1; s <= 5; ++s) {
        strikes += StrikesWeight(rule.Count, s);
        if (StrikesWeight(rule.Count, s) != 0) most = s;
    }
    WideCount outcomes(strikes);
    for (int i = 0; i < (rule.OneRollPerUse ? 1 : most); ++i) outcomes.MultiplyBy(strike);
    return outcomes;
}

// With nothing between uses a miss leaves the HP as it was, so n uses knock out exactly when
// the k of them that hit do: the chance with misses sums, over k, C(n, k) (miss x a use's
// outcomes)^(n - k) hit^k times the count of k uses with critical hits alone (`hits`). Nullopt
// when `hits` lacks a count this needs.
std::optional<KoChance> MissesFromHits(const KoChance& hits, KoChance ko, const WideCount& use,
                                       std::uint32_t hit, std::uint32_t miss, KoDepth depth) {
    const int last = LastCountedHits(ko, depth);
    if (last == 0) return ko;
    if (hits.Kind != KoKind::Chances || hits.FirstHits != ko.FirstHits) return std::nullopt;
    // A single strike's outcomes fit 40 bits: scaled by 64-bit factors, not whole products.
    const std::uint64_t small = use.BitLength() <= 40 ? static_cast<std::uint64_t>(use.ToDouble()) : 0;
    const auto times = [small](WideCount& value, const WideCount& factor, std::uint64_t by) {
        if (small != 0)
            value.MultiplyBy(by);
        else
            value = value * factor;
    };
    WideCount missed = use;
    missed *= miss;
    WideCount outcomes = use;
    outcomes *= hit + miss;
    // counts[k] = hit^k x the count of k uses that hit.
    std::array<WideCount, kExactHits + 1> counts;
    WideCount all = 1;  // use^k
    std::size_t step = 0;
    for (int k = 1; k <= last; ++k) {
        const auto i = static_cast<std::size_t>(k);
        times(all, use, small);
        if (k < hits.FirstHits) continue;
        if (step < hits.Steps.size() && hits.Steps[step].Hits == k) {
            if (hits.Steps[step].Chance.Denominator != all) return std::nullopt;
            counts[i] = hits.Steps[step++].Chance.Numerator;
        } else if (hits.GuaranteedHits != 0 && k >= hits.GuaranteedHits) {
            counts[i] = all;
        } else {
            return std::nullopt;
        }
        // 255^4 < 2^32.
        for (int h = 0; h < k; h += 4) {
            std::uint32_t factor = 1;
            for (int j = h; j < std::min(h + 4, k); ++j) factor *= hit;
            counts[i] *= factor;
        }
    }
    all = 1;
    for (int n = 1; n <= last; ++n) {
        times(all, outcomes, small * (hit + miss));
        if (n < ko.FirstHits) continue;
        // counts[k] becomes hit^k x count(k) x (miss x use)^(n - k), for each k below n.
        WideCount ways = counts[static_cast<std::size_t>(n)];
        std::uint32_t binomial = 1;  // C(n, k), at most C(10, 5)
        for (int k = n - 1; k >= ko.FirstHits; --k) {
            binomial = binomial * static_cast<std::uint32_t>(k + 1) / static_cast<std::uint32_t>(n - k);
            WideCount& term = counts[static_cast<std::size_t>(k)];
            times(term, missed, small * miss);
            ways += term * binomial;
        }
        ko.Steps.push_back({n, {ways, all}, false});
    }
    return ko;
}

std::uint32_t HitWeight(std::int32_t hitChance) {
    return static_cast<std::uint32_t>(std::clamp(hitChance, 0, 256));
}

// The chance with critical hits and misses, from `withCriticals` where nothing acts between
// uses, else counted; `sums()` gives the plan's sums of hits.
template <typename Sums>
KoChance MissesForm(const KoChance& withCriticals, const Rolls& rolls, const Rolls& criticalRolls,
                    std::uint32_t c, std::int32_t hp, const UseRule& rule, const TurnPlan& plan,
                    std::int32_t hitChance, KoDepth depth, Sums sums) {
    const auto every = static_cast<std::uint32_t>(kCriticalChanceDenominator);
    const std::uint32_t hit = HitWeight(hitChance);
    if (plan.Own.empty() && plan.EndOfTurn.empty()) {
        const std::optional<Bounds> bounds =
            UseBounds(MixedBounds(rolls, criticalRolls, c, hp), rule, hp);
        std::optional<KoChance> misses = MissesFromHits(
            withCriticals, TurnHeadline(0, hit == 0 ? 0 : bounds->Max, plan),
            HitUseOutcomes(every - c, c, rule), hit, 256 - hit, depth);
        if (misses) return std::move(*misses);
    }
    return TurnForm(rolls, every - c, criticalRolls, c, hp, rule, plan, hit, 256 - hit, depth,
                    sums());
}

// The four forms with the steps between uses (the fourth when a use can miss).
GenerationKo TurnChances(const Rolls& rolls, const Rolls& criticalRolls, std::uint32_t c,
                         std::int32_t hp, const UseRule& rule, const TurnPlan& plan,
                         std::int32_t hitChance, KoDepth depth, TurnSums& sums) {
    GenerationKo ko;
    const auto every = static_cast<std::uint32_t>(kCriticalChanceDenominator);
    ko.Normal = TurnForm(rolls, 1, criticalRolls, 0, hp, rule, plan, 1, 0, depth, sums);
    ko.Critical = TurnForm(rolls, 0, criticalRolls, 1, hp, rule, plan, 1, 0, depth, sums);
    ko.WithCriticals = TurnForm(rolls, every - c, criticalRolls, c, hp, rule, plan, 1, 0, depth, sums);
    if (HitWeight(hitChance) < 256)
        ko.WithCriticalsAndMisses = MissesForm(ko.WithCriticals, rolls, criticalRolls, c, hp, rule,
                                               plan, hitChance, depth, [&]() -> TurnSums& { return sums; });
    return ko;
}

bool HasTurns(const TurnCount& turns) {
    return turns.Plan != nullptr && !turns.Plan->Empty();
}

}  // namespace

std::uint32_t StrikesWeight(Strikes strikes, int s) {
    switch (strikes) {
        case Strikes::One:
            return s == 1 ? 1 : 0;
        case Strikes::Two:
            return s == 2 ? 1 : 0;
        case Strikes::TwoToFive:
            return s == 2 || s == 3 ? 3 : s == 4 || s == 5 ? 1 : 0;
    }
    return 0;
}

UseRange UseDamageRange(const Rolls& rolls, const UseRule& rule) {
    const auto [low, high] = std::minmax_element(rolls.begin(), rolls.end());
    UseRange range{std::numeric_limits<std::int64_t>::max(),
                   std::numeric_limits<std::int64_t>::min()};
    for (int s = 1; s <= 5; ++s) {
        if (StrikesWeight(rule.Count, s) == 0) continue;
        range.Lowest = std::min(range.Lowest, std::int64_t{*low} * s);
        range.Highest = std::max(range.Highest, std::int64_t{*high} * s);
    }
    return range;
}

GenerationKo KnockOutChances(const Rolls& rolls, const Rolls& criticalRolls,
                             std::int32_t criticalChance, std::int16_t hp, const UseRule& rule,
                             KoDepth depth, const TurnCount& turns) {
    KnockOutCounter counter;
    return counter.Chances(rolls, criticalRolls, criticalChance, hp, rule, depth, turns);
}

struct KnockOutCounter::Kept {
    SingleHitCounts Counts;
    std::optional<TurnSums> Sums;
};

KnockOutCounter::KnockOutCounter() : kept_(std::make_unique<Kept>()) {}
KnockOutCounter::~KnockOutCounter() = default;
KnockOutCounter::KnockOutCounter(KnockOutCounter&&) noexcept = default;
KnockOutCounter& KnockOutCounter::operator=(KnockOutCounter&&) noexcept = default;

GenerationKo KnockOutCounter::Chances(const Rolls& rolls, const Rolls& criticalRolls,
                                      std::int32_t criticalChance, std::int16_t hp,
                                      const UseRule& rule, KoDepth depth,
                                      const TurnCount& turns) {
    if (hp <= 0) return {};
    const std::uint32_t c = CriticalWeight(criticalChance);
    // The plan given is used as it is; only Leftovers' recovery of the rule makes one.
    const TurnPlan own = HasTurns(turns) ? TurnPlan{} : PlanOf(turns, rule, hp);
    const TurnPlan& plan = HasTurns(turns) ? *turns.Plan : own;
    const bool misses = HitWeight(turns.HitChance) < 256;
    // Kept for the other generation when it has the same rolls and steps.
    const auto sums = [&]() -> TurnSums& {
        if (!kept_->Sums || !kept_->Sums->Holds(rolls, criticalRolls, hp, plan)) {
            TurnSums next(rolls, criticalRolls, hp, plan);
            if (kept_->Sums) next.Adopt(std::move(*kept_->Sums));
            kept_->Sums.emplace(std::move(next));
        }
        return *kept_->Sums;
    };
    // Without steps between uses the plain counts serve, and misses follow from them.
    const bool plain = !HasTurns(turns) && (rule.Recovery <= 0 || (!misses && rule.Count != Strikes::One));
    if (plain && !(rule.Count == Strikes::One &&
                   kept_->Sums && kept_->Sums->Holds(rolls, criticalRolls, hp, plan))) {
        GenerationKo ko = rule.Count == Strikes::One
                              ? SingleHitChances(rolls, criticalRolls, c, hp, depth, kept_->Counts)
                              : ChainedChances(rolls, criticalRolls, c, hp, rule, plan, depth);
        if (misses)
            ko.WithCriticalsAndMisses = MissesForm(ko.WithCriticals, rolls, criticalRolls, c, hp,
                                                   rule, plan, turns.HitChance, depth, sums);
        return ko;
    }
    return TurnChances(rolls, criticalRolls, c, hp, rule, plan, turns.HitChance, depth, sums());
}

KoChance KnockOutChance(const Rolls& rolls, std::int16_t hp) {
    return KnockOutChances(rolls, rolls, 0, hp).Normal;
}

KoChance KnockOutChanceWithCriticals(const Rolls& rolls, const Rolls& criticalRolls,
                                     std::int32_t criticalChance, std::int16_t hp) {
    return KnockOutChances(rolls, criticalRolls, criticalChance, hp).WithCriticals;
}

}  // namespace vantorel
