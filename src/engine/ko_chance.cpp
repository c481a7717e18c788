// SPDX-License-Identifier: MIT
#include "vantorel/ko_chance.h"

#include <algorithm>
#include <limits>
#include <optional>

#include "engine/use_chain.h"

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

// The outcome counts of j hits drawn evenly from one column (39^j outcomes; 39^10 < 2^53), for
// j = 0 up to a given number: totals below the HP one by one, the rest together.
class HitSums {
public:
    HitSums(const Rolls& rolls, std::int32_t hp, int hits) : hp_(hp) {
        // Equal damage after the clamp merges into one value with a weight.
        std::array<std::int32_t, kRollCount> sorted{};
        for (std::size_t i = 0; i < kRollCount; ++i) sorted[i] = Clamp(rolls[i], hp);
        std::sort(sorted.begin(), sorted.end());
        for (const std::int32_t damage : sorted) {
            if (!values_.empty() && values_.back().Damage == damage)
                ++values_.back().Weight;
            else
                values_.push_back({damage, 1});
        }
        levels_.reserve(static_cast<std::size_t>(hits) + 1);
        levels_.push_back({0, 0, {1}, 0, 1});  // no hit: a total of 0, below any positive HP
        std::vector<std::uint64_t> next;
        for (int j = 1; j <= hits; ++j) levels_.push_back(NextLevel(levels_.back(), next));
    }

    // Outcomes of j hits in all.
    std::uint64_t Outcomes(int j) const { return Level(j).Outcomes; }
    std::uint64_t KnockedOut(int j) const { return Level(j).KnockedOut; }

    // Outcomes of j hits whose total reaches `need` (at most the HP).
    std::uint64_t AtLeast(int j, std::int64_t need) const {
        const LevelCounts& level = Level(j);
        if (level.Suffix.empty()) return level.KnockedOut;
        if (need <= level.Low) return level.KnockedOut + level.Suffix.front();
        if (need > level.High) return level.KnockedOut;
        return level.KnockedOut + level.Suffix[static_cast<std::size_t>(need - level.Low)];
    }

    // Calls visit(total, ways) for every total below the HP that j hits reach.
    template <typename Visit>
    void ForEachBelowHP(int j, Visit visit) const {
        const LevelCounts& level = Level(j);
        for (std::size_t i = 0; i < level.Suffix.size(); ++i) {
            const std::uint64_t after = i + 1 < level.Suffix.size() ? level.Suffix[i + 1] : 0;
            if (const std::uint64_t ways = level.Suffix[i] - after; ways != 0)
                visit(level.Low + static_cast<std::int32_t>(i), ways);
        }
    }

private:
    struct Value {
        std::int32_t Damage;
        std::uint32_t Weight;
    };
    // Totals Low ... High below the HP; Suffix[i] counts the outcomes from Low + i up to High.
    struct LevelCounts {
        std::int32_t Low;
        std::int32_t High;
        std::vector<std::uint64_t> Suffix;
        std::uint64_t KnockedOut;
        std::uint64_t Outcomes;
    };

    const LevelCounts& Level(int j) const { return levels_[static_cast<std::size_t>(j)]; }

    LevelCounts NextLevel(const LevelCounts& level, std::vector<std::uint64_t>& next) {
        LevelCounts result{};
        result.Outcomes = level.Outcomes * kRollCount;
        result.KnockedOut = level.KnockedOut * kRollCount;
        if (level.Suffix.empty()) return result;
        // In 64 bits: the sums pass 2^31 for an HP near it.
        const std::int64_t low = std::int64_t{level.Low} + values_.front().Damage;
        const std::int64_t high =
            std::min<std::int64_t>(std::int64_t{level.High} + values_.back().Damage, hp_ - 1);
        const std::size_t width = low <= high ? static_cast<std::size_t>(high - low + 1) : 0;
        next.assign(width, 0);
        const std::size_t from = level.Suffix.size();
        ways_.resize(from);
        for (std::size_t i = 0; i < from; ++i)
            ways_[i] = level.Suffix[i] - (i + 1 < from ? level.Suffix[i + 1] : 0);
        for (const Value& v : values_) {
            // Totals from hp - Damage on reach the HP; those below it land in `next`.
            const std::size_t kept = static_cast<std::size_t>(std::clamp<std::int64_t>(
                std::int64_t{hp_} - v.Damage - level.Low, 0, static_cast<std::int64_t>(from)));
            if (kept < from) result.KnockedOut += v.Weight * level.Suffix[kept];
            if (kept == 0) continue;  // nor a pointer past `next`
            std::uint64_t* out = next.data() + (v.Damage - values_.front().Damage);
            // Most values occur once; a plain sum is quicker than a product.
            if (v.Weight == 1) {
                for (std::size_t i = 0; i < kept; ++i) out[i] += ways_[i];
            } else {
                for (std::size_t i = 0; i < kept; ++i) out[i] += v.Weight * ways_[i];
            }
        }
        if (width > 0) {
            result.Low = static_cast<std::int32_t>(low);
            result.High = static_cast<std::int32_t>(high);
            result.Suffix.resize(width);
            std::uint64_t sum = 0;
            for (std::size_t i = width; i-- > 0;) result.Suffix[i] = sum += next[i];
        }
        return result;
    }

    std::int32_t hp_;
    std::vector<Value> values_;  // ascending
    std::vector<LevelCounts> levels_;
    std::vector<std::uint64_t> ways_;  // the outcomes of each total of the level being extended
};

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

void AddColumnSteps(const HitSums& sums, KoDepth depth, KoChance& ko) {
    if (LastCountedHits(ko, depth) == 0) return;  // another form of the chance needed the counts
    for (int n = ko.FirstHits; n <= LastCountedHits(ko, depth); ++n)
        ko.Steps.push_back({n, {WideCount(sums.KnockedOut(n)), WideCount(sums.Outcomes(n))}});
}

// Sum over k critical hits among n: C(n, k) c^k (256 - c)^(n - k) times the outcomes of the
// rolls in which k critical and n - k normal hits reach the HP (at most 39^n each).
void AddMixedSteps(const HitSums& normal, const HitSums& critical, std::uint32_t c, std::int32_t hp,
                   KoDepth depth, KoChance& ko) {
    const std::uint32_t notC = static_cast<std::uint32_t>(kCriticalChanceDenominator) - c;
    if (LastCountedHits(ko, depth) == 0) return;
    for (int n = ko.FirstHits; n <= LastCountedHits(ko, depth); ++n) {
        WideCount knockedOut;
        std::uint64_t binomial = 1;  // C(n, k), at most C(10, 5)
        for (int k = 0; k <= n; ++k) {
            if (k > 0)
                binomial = binomial * static_cast<std::uint64_t>(n - k + 1) /
                           static_cast<std::uint64_t>(k);
            if ((k > 0 && c == 0) || (k < n && notC == 0)) continue;
            std::uint64_t ways = critical.KnockedOut(k) * normal.Outcomes(n - k);
            critical.ForEachBelowHP(k, [&](std::int32_t total, std::uint64_t w) {
                ways += w * normal.AtLeast(n - k, hp - total);
            });
            WideCount term(ways);
            term *= static_cast<std::uint32_t>(binomial);
            for (int i = 0; i < k; ++i) term *= c;
            for (int i = k; i < n; ++i) term *= notC;
            knockedOut += term;
        }
        WideCount outcomes = 1;
        for (int i = 0; i < n; ++i) outcomes *= static_cast<std::uint32_t>(kRollCount) * 256;
        ko.Steps.push_back({n, {knockedOut, outcomes}});
    }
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

// One roll for every hit, nothing regained: the counts of single hits, shared between the
// three forms.
GenerationKo SingleHitChances(const Rolls& rolls, const Rolls& criticalRolls, std::uint32_t c,
                              std::int32_t hp, KoDepth depth) {
    GenerationKo ko;
    ko.Normal = Headline(BoundsOf(rolls, hp), hp);
    ko.Critical = Headline(BoundsOf(criticalRolls, hp), hp);
    ko.WithCriticals = Headline(MixedBounds(rolls, criticalRolls, c, hp), hp);
    const int hits =
        std::max({LastCountedHits(ko.Normal, depth), LastCountedHits(ko.Critical, depth),
                  LastCountedHits(ko.WithCriticals, depth)});
    if (hits == 0) return ko;
    const HitSums normal(rolls, hp, hits);
    const HitSums critical(criticalRolls, hp, hits);
    AddColumnSteps(normal, depth, ko.Normal);
    AddColumnSteps(critical, depth, ko.Critical);
    AddMixedSteps(normal, critical, c, hp, depth, ko.WithCriticals);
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
UseChain ChainOf(const Rolls& rolls, std::uint32_t normalWeight, const Rolls& criticalRolls,
                 std::uint32_t criticalWeight, std::int32_t hp, const UseRule& rule) {
    UseChain chain;
    chain.HP = hp;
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

void AddChainSteps(const UseChain& chain, KoDepth depth, KoChance& ko) {
    const int last = LastCountedHits(ko, depth);
    if (last == 0) return;
    const UseCounts counts = CountUses(chain, last);
    for (int n = ko.FirstHits; n <= last; ++n) {
        const std::size_t i = static_cast<std::size_t>(n - 1);
        ko.Steps.push_back({n, {counts.KnockedOut[i], counts.Outcomes[i]}});
    }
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

GenerationKo ChainedChances(const Rolls& rolls, const Rolls& criticalRolls, std::uint32_t c,
                            std::int32_t hp, const UseRule& rule, KoDepth depth) {
    GenerationKo ko;
    const std::int32_t r = std::max(rule.Recovery, 0);
    ko.Normal = Headline(UseBounds(BoundsOf(rolls, hp), rule, hp), hp, r);
    ko.Critical = Headline(UseBounds(BoundsOf(criticalRolls, hp), rule, hp), hp, r);
    ko.WithCriticals =
        Headline(UseBounds(MixedBounds(rolls, criticalRolls, c, hp), rule, hp), hp, r);
    const auto all = static_cast<std::uint32_t>(kCriticalChanceDenominator);
    AddChainSteps(ChainOf(rolls, 1, criticalRolls, 0, hp, rule), depth, ko.Normal);
    AddChainSteps(ChainOf(rolls, 0, criticalRolls, 1, hp, rule), depth, ko.Critical);
    AddChainSteps(ChainOf(rolls, all - c, criticalRolls, c, hp, rule), depth, ko.WithCriticals);
    return ko;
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
                             KoDepth depth) {
    if (hp <= 0) return {};
    const std::uint32_t c = CriticalWeight(criticalChance);
    if (rule.Count == Strikes::One && rule.Recovery <= 0)
        return SingleHitChances(rolls, criticalRolls, c, hp, depth);
    return ChainedChances(rolls, criticalRolls, c, hp, rule, depth);
}

KoChance KnockOutChance(const Rolls& rolls, std::int16_t hp) {
    return KnockOutChances(rolls, rolls, 0, hp).Normal;
}

KoChance KnockOutChanceWithCriticals(const Rolls& rolls, const Rolls& criticalRolls,
                                     std::int32_t criticalChance, std::int16_t hp) {
    return KnockOutChances(rolls, criticalRolls, criticalChance, hp).WithCriticals;
}

}  // namespace vantorel
