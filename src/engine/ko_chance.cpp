// SPDX-License-Identifier: MIT
#include "vantorel/ko_chance.h"

#include <algorithm>
#include <optional>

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

// Kind, FirstHits and GuaranteedHits from the bounds of the hits that can occur; nullopt when
// nothing more is to be counted.
KoChance Headline(std::optional<Bounds> bounds, std::int32_t hp) {
    KoChance ko;
    if (hp <= 0) return ko;
    if (!bounds || bounds->Max == 0) {
        ko.Kind = KoKind::NoDamage;
        return ko;
    }
    ko.Kind = KoKind::Chances;
    ko.FirstHits = CeilDivide(hp, bounds->Max);
    ko.GuaranteedHits = bounds->Min > 0 ? CeilDivide(hp, bounds->Min) : 0;
    return ko;
}

// The hits to count: from FirstHits up to the guaranteed one, within the exact range.
int LastCountedHits(const KoChance& ko) {
    if (ko.Kind != KoKind::Chances || ko.FirstHits > kExactHits) return 0;
    return ko.GuaranteedHits != 0 ? std::min(ko.GuaranteedHits, kExactHits) : kExactHits;
}

void AddColumnSteps(const HitSums& sums, KoChance& ko) {
    if (LastCountedHits(ko) == 0) return;  // another form of the chance needed the counts
    for (int n = ko.FirstHits; n <= LastCountedHits(ko); ++n)
        ko.Steps.push_back({n, {WideCount(sums.KnockedOut(n)), WideCount(sums.Outcomes(n))}});
}

// Sum over k critical hits among n: C(n, k) c^k (256 - c)^(n - k) times the outcomes of the
// rolls in which k critical and n - k normal hits reach the HP (at most 39^n each).
void AddMixedSteps(const HitSums& normal, const HitSums& critical, std::uint32_t c, std::int32_t hp,
                   KoChance& ko) {
    const std::uint32_t notC = static_cast<std::uint32_t>(kCriticalChanceDenominator) - c;
    if (LastCountedHits(ko) == 0) return;
    for (int n = ko.FirstHits; n <= LastCountedHits(ko); ++n) {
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

GenerationKo KnockOutChances(const Rolls& rolls, const Rolls& criticalRolls,
                             std::int32_t criticalChance, std::int16_t hp) {
    GenerationKo ko;
    if (hp <= 0) return ko;
    const std::uint32_t c = CriticalWeight(criticalChance);
    ko.Normal = Headline(BoundsOf(rolls, hp), hp);
    ko.Critical = Headline(BoundsOf(criticalRolls, hp), hp);
    ko.WithCriticals = Headline(MixedBounds(rolls, criticalRolls, c, hp), hp);
    const int hits = std::max({LastCountedHits(ko.Normal), LastCountedHits(ko.Critical),
                               LastCountedHits(ko.WithCriticals)});
    if (hits == 0) return ko;
    const HitSums normal(rolls, hp, hits);
    const HitSums critical(criticalRolls, hp, hits);
    AddColumnSteps(normal, ko.Normal);
    AddColumnSteps(critical, ko.Critical);
    AddMixedSteps(normal, critical, c, hp, ko.WithCriticals);
    return ko;
}

KoChance KnockOutChance(const Rolls& rolls, std::int16_t hp) {
    return KnockOutChances(rolls, rolls, 0, hp).Normal;
}

KoChance KnockOutChanceWithCriticals(const Rolls& rolls, const Rolls& criticalRolls,
                                     std::int32_t criticalChance, std::int16_t hp) {
    return KnockOutChances(rolls, criticalRolls, criticalChance, hp).WithCriticals;
}

}  // namespace vantorel
