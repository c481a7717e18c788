// SPDX-License-Identifier: MIT
// Knock-out chances per use: multi-hit moves in both generations and recovery after each use,
// as hand-worked fractions and against counting every sequence of strikes one by one.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <random>
#include <vector>

#include "engine/chances/ko_counts.h"
#include "engine/chances/use_chain.h"
#include "ko_fractions.h"
#include "vantorel/ko_chance.h"
#include "vantorel/report.h"

namespace vantorel {

void PrintTo(const WideCount& count, std::ostream* out) {
    *out << count.ToString();
}

namespace {

using ko_test::ExpectFraction;
using ko_test::ExpectSteps;
using ko_test::Flat;
using ko_test::TwoValues;

constexpr UseRule kTwoGen1{Strikes::Two, true, 0};
constexpr UseRule kTwoGen2{Strikes::Two, false, 0};
constexpr UseRule kTwoToFiveGen1{Strikes::TwoToFive, true, 0};
constexpr UseRule kTwoToFiveGen2{Strikes::TwoToFive, false, 0};

TEST(UseKnockOutChance, TwoStrikesHandWorked) {
    // 30 or 40 a strike (20 and 19 of the 39 rolls) against 70 HP. Generation 1 strikes twice
    // with one roll: 60 or 80, so 19/39. Generation 2 draws each: only 30 + 30 falls short.
    const Rolls rolls = TwoValues(20, 30, 40);
    ExpectSteps(KnockOutChances(rolls, rolls, 0, 70, kTwoGen1).Normal, {{1, 19, 39}, {2, 1, 1}},
                "generation 1");
    ExpectSteps(KnockOutChances(rolls, rolls, 0, 70, kTwoGen2).Normal,
                {{1, 1121, 1521}, {2, 1, 1}}, "generation 2");
    // 30, or 60 on a critical hit with chance 1/4, against 200 HP.
    // Generation 1: a use takes 60, or 120 when critical. Two uses need both critical (1/16);
    // three need one (1 - 27/64); four always do.
    const GenerationKo gen1 = KnockOutChances(Flat(30), Flat(60), 64, 200, kTwoGen1);
    ExpectSteps(gen1.WithCriticals, {{2, 1, 16}, {3, 37, 64}, {4, 1, 1}}, "generation 1");
    // Every strike critical: 120 a use, two uses.
    ExpectSteps(gen1.Critical, {{2, 1, 1}}, "generation 1, critical");
    // Generation 2: each strike critical by itself. Two uses (four strikes) need three critical:
    // 4 x 3/256 + 1/256; three uses (six strikes) need one: 1 - (3/4)^6.
    const GenerationKo gen2 = KnockOutChances(Flat(30), Flat(60), 64, 200, kTwoGen2);
    ExpectSteps(gen2.WithCriticals, {{2, 13, 256}, {3, 3367, 4096}, {4, 1, 1}}, "generation 2");
    ExpectSteps(gen2.Normal, {{4, 1, 1}}, "generation 2, normal");
    EXPECT_EQ(KoLadder(gen2.WithCriticals),
              "5.0% chance to 2HKO, 82.2% chance to 3HKO, guaranteed 4HKO");
}

TEST(UseKnockOutChance, TwoToFiveStrikesHandWorked) {
    // 10 a strike against 50 HP: one use needs five strikes (1/8), two fail only as 2 + 2
    // strikes (9/64), three always do. Both generations alike.
    for (const UseRule& rule : {kTwoToFiveGen1, kTwoToFiveGen2})
        ExpectSteps(KnockOutChances(Flat(10), Flat(20), 0, 50, rule).Normal,
                    {{1, 1, 8}, {2, 55, 64}, {3, 1, 1}}, "10 a strike");
    // 10 or 12 a strike (20 and 19 rolls) against 45 HP, one use.
    // Generation 1: four strikes of 12 (48) or five of either: 1/8 x 19/39 + 1/8 = 29/156.
    // Generation 2: five strikes always; four need three or four of 12.
    const Rolls rolls = TwoValues(20, 10, 12);
    EXPECT_EQ(KnockOutChances(rolls, rolls, 0, 45, kTwoToFiveGen1).Normal.FirstHits, 1);
    ExpectFraction(KnockOutChances(rolls, rolls, 0, 45, kTwoToFiveGen1).Normal.Steps[0].Chance,
                   29, 156);
    ExpectFraction(KnockOutChances(rolls, rolls, 0, 45, kTwoToFiveGen2).Normal.Steps[0].Chance,
                   679041 + 2313441, 8 * 2313441);
    // With critical hits, 10 or 20 a strike with chance 1/4, against 50 HP, one use.
    // Generation 1: a normal use of five strikes (3/4 x 1/8), or a critical use of three strikes
    // or more (1/4 x 5/8): 8/32.
    ExpectFraction(KnockOutChances(Flat(10), Flat(20), 64, 50, kTwoToFiveGen1)
                       .WithCriticals.Steps[0]
                       .Chance,
                   8, 32);
    // Generation 2, by strikes: 2 never reach 50; 3 need two or more critical (10/64); 4 need
    // one or more (175/256); 5 always. 3/8 x 10/64 + 1/8 x 175/256 + 1/8 = 551/2048.
    ExpectFraction(KnockOutChances(Flat(10), Flat(20), 64, 50, kTwoToFiveGen2)
                       .WithCriticals.Steps[0]
                       .Chance,
                   551, 2048);
    // The use's range: fewest strikes of the lowest roll to most of the highest.
    EXPECT_EQ(UseDamageRange(rolls, kTwoToFiveGen2).Lowest, 20);
    EXPECT_EQ(UseDamageRange(rolls, kTwoToFiveGen2).Highest, 60);
    EXPECT_EQ(UseDamageRange(rolls, kTwoGen1).Highest, 24);
    EXPECT_EQ(UseDamageRange(rolls, UseRule{}).Highest, 12);
}

TEST(UseKnockOutChance, RecoveryAfterEachUse) {
    // 50 against 100 HP is a 2HKO; regaining 6 after the first use makes it a 3HKO.
    EXPECT_EQ(KoLadder(KnockOutChances(Flat(50), Flat(50), 0, 100).Normal), "guaranteed 2HKO");
    const UseRule leftovers{Strikes::One, false, LeftoversRecovery(100)};
    EXPECT_EQ(LeftoversRecovery(100), 6);
    EXPECT_EQ(LeftoversRecovery(15), 1);
    EXPECT_EQ(KoLadder(KnockOutChances(Flat(50), Flat(50), 0, 100, leftovers).Normal),
              "guaranteed 3HKO");
    // 50 or 60 against 110 HP: without recovery two uses fail only as 50 + 50; with 6 regained
    // after the first, only 60 + 60 reaches 110.
    const Rolls rolls = TwoValues(20, 50, 60);
    ExpectSteps(KnockOutChances(rolls, rolls, 0, 110).Normal, {{2, 1121, 1521}, {3, 1, 1}},
                "without");
    ExpectSteps(KnockOutChances(rolls, rolls, 0, 110, UseRule{Strikes::One, false, 6}).Normal,
                {{2, 361, 1521}, {3, 1, 1}}, "with");
    // Never above the full HP: 1 (20 rolls) or 53 (19) against 100 HP, 6 regained. After a 1
    // the defender is back at 100, not 105, so 1, 53, 53 knocks out (100 lost) as 53, 53 does:
    // q^2 (1 + p), with p = 20/39, q = 19/39. No number of uses is sure: the 1s never add up.
    const KoChance capped =
        KnockOutChances(TwoValues(20, 1, 53), Flat(0), 0, 100, UseRule{Strikes::One, false, 6})
            .Normal;
    EXPECT_EQ(capped.GuaranteedHits, 0);
    ASSERT_EQ(capped.Steps.size(), 9u);  // 2 ... 10 uses
    ExpectFraction(capped.Steps[0].Chance, 361, 1521);
    ExpectFraction(capped.Steps[1].Chance, 361 * 59, 1521 * 39);
    // What is regained beats the most a use takes: never a knock-out.
    const KoChance never =
        KnockOutChances(Flat(6), Flat(6), 0, 100, UseRule{Strikes::One, false, 6}).Normal;
    EXPECT_EQ(never.Kind, KoKind::NeverKnocksOut);
    EXPECT_EQ(KoHeadline(never), "never knocks out");
    // ... unless one use is enough.
    EXPECT_EQ(KoLadder(KnockOutChances(Flat(20), Flat(20), 0, 15, UseRule{Strikes::One, false, 30})
                           .Normal),
              "guaranteed OHKO");
}

// Brute force: every sequence of strikes, one by one, with its weight.
struct Enumeration {
    std::vector<WeightedDamage> Strike;      // each strike draws one (generation 2)
    std::array<std::uint32_t, 6> Weights{};  // by number of strikes
    bool OneDrawPerUse = false;              // generation 1: one draw for all strikes of a use
    std::int32_t HP = 0;
    std::int32_t Recovery = 0;

    WideCount StrikeTotal() const {
        WideCount total;
        for (const WeightedDamage& d : Strike) total += d.Weight;
        return total;
    }
    int MostStrikes() const {
        int most = 0;
        for (int s = 1; s <= 5; ++s)
            if (Weights[static_cast<std::size_t>(s)] != 0) most = s;
        return most;
    }
    WideCount Power(WideCount base, int n) const {
        WideCount p = 1;
        for (int i = 0; i < n; ++i) p = p * base;
        return p;
    }
    // All outcomes of one use.
    WideCount UseTotal() const {
        WideCount weights;
        for (const std::uint32_t w : Weights) weights += w;
        return weights * (OneDrawPerUse ? StrikeTotal() : Power(StrikeTotal(), MostStrikes()));
    }
    // The knocking-out outcomes of `uses` more uses from `lost`.
    WideCount KnockOuts(int uses, std::int32_t lost) const {
        if (uses == 0) return 0;
        WideCount ways;
        for (int s = 1; s <= 5; ++s) {
            const std::uint32_t w = Weights[static_cast<std::size_t>(s)];
            if (w == 0) continue;
            if (OneDrawPerUse) {
                for (const WeightedDamage& d : Strike)
                    ways += WideCount(w) * d.Weight * Strikes(s, 1, d.Damage, lost, uses);
            } else {
                ways += WideCount(w) * Power(StrikeTotal(), MostStrikes() - s) *
                        Strikes(s, 0, 0, lost, uses);
            }
        }
        return ways;
    }
    // `left` strikes to go in this use: each of `fixed` damage when fixed > 0, else drawn.
    WideCount Strikes(int left, int fixed, std::int32_t damage, std::int32_t lost,
                      int uses) const {
        if (left == 0)
            return KnockOuts(uses - 1, std::max(lost - Recovery, 0));
        WideCount ways;
        const auto one = [&](std::int32_t d, WideCount weight) {
            if (lost + d >= HP)  // knocked out: every outcome of what follows counts
                ways += weight * (fixed ? WideCount(1) : Power(StrikeTotal(), left - 1)) *
                        Power(UseTotal(), uses - 1);
            else
                ways += weight * Strikes(left - 1, fixed, d, lost + d, uses);
        };
        if (fixed)
            one(damage, 1);
        else
            for (const WeightedDamage& d : Strike) one(d.Damage, d.Weight);
        return ways;
    }
};

TEST(UseKnockOutChance, AgreesWithCountingEverySequenceOfStrikes) {
    std::mt19937 random(18);
    for (int trial = 0; trial < 120; ++trial) {
        Enumeration e;
        const int values = 1 + static_cast<int>(random() % 3);
        for (int v = 0; v < values; ++v)
            e.Strike.push_back({static_cast<std::int32_t>(random() % 30),
                                static_cast<std::uint32_t>(1 + random() % 300)});
        std::sort(e.Strike.begin(), e.Strike.end(),
                  [](const WeightedDamage& a, const WeightedDamage& b) { return a.Damage < b.Damage; });
        e.Strike.erase(std::unique(e.Strike.begin(), e.Strike.end(),
                                   [](const WeightedDamage& a, const WeightedDamage& b) {
                                       return a.Damage == b.Damage;
                                   }),
                       e.Strike.end());
        switch (random() % 3) {
            case 0:
                e.Weights[1] = 1;
                break;
            case 1:
                e.Weights[2] = 1;
                break;
            default:
                e.Weights = {0, 0, 3, 3, 1, 1};
        }
        e.OneDrawPerUse = random() % 2 == 0;
        e.HP = static_cast<std::int32_t>(1 + random() % 90);
        e.Recovery = random() % 2 == 0 ? 0 : static_cast<std::int32_t>(1 + random() % 8);
        // The chain's form: a use drawn once is one outcome of s strikes.
        UseChain chain;
        chain.HP = e.HP;
        chain.Recovery = e.Recovery;
        if (e.OneDrawPerUse) {
            chain.StrikesWeight[1] = 1;
            for (int s = 1; s <= 5; ++s)
                for (const WeightedDamage& d : e.Strike)
                    if (e.Weights[static_cast<std::size_t>(s)] != 0)
                        chain.Strike.push_back({std::min(d.Damage * s, e.HP),
                                                d.Weight * e.Weights[static_cast<std::size_t>(s)]});
            std::sort(chain.Strike.begin(), chain.Strike.end(),
                      [](const WeightedDamage& a, const WeightedDamage& b) {
                          return a.Damage < b.Damage;
                      });
        } else {
            chain.StrikesWeight = e.Weights;
            chain.Strike = e.Strike;
            for (WeightedDamage& d : chain.Strike) d.Damage = std::min(d.Damage, e.HP);
        }
        const int uses = e.MostStrikes() > 2 && !e.OneDrawPerUse ? 2 : 3;
        const UseCounts counts = CountUses(chain, uses);
        ASSERT_EQ(counts.KnockedOut.size(), static_cast<std::size_t>(uses));
        for (int n = 1; n <= uses; ++n) {
            const std::size_t i = static_cast<std::size_t>(n - 1);
            EXPECT_EQ(counts.Outcomes[i], e.Power(e.UseTotal(), n)) << "trial " << trial;
            EXPECT_EQ(counts.KnockedOut[i].ToString(), e.KnockOuts(n, 0).ToString())
                << "trial " << trial << ", " << n << " uses";
        }
    }
}

// The public entry over columns of 39 rolls, against the enumeration built here from the rolls:
// each form of the chance, each rule, with and without recovery.
TEST(UseKnockOutChance, RollsAgreeWithCountingEverySequenceOfStrikes) {
    std::mt19937 random(1800);
    for (int trial = 0; trial < 40; ++trial) {
        const auto value = [&random] { return static_cast<std::int32_t>(random() % 25) - 2; };
        const Rolls rolls = TwoValues(static_cast<int>(random() % 40), value(), value());
        const Rolls criticalRolls = TwoValues(static_cast<int>(random() % 40), value(), value());
        const std::int32_t c = static_cast<std::int32_t>(random() % 257);
        const auto hp = static_cast<std::int16_t>(1 + random() % 80);
        const UseRule rule{random() % 2 ? Strikes::Two : Strikes::TwoToFive, random() % 2 == 0,
                           random() % 2 ? 0 : LeftoversRecovery(hp)};
        const GenerationKo ko = KnockOutChances(rolls, criticalRolls, c, hp, rule);
        const auto count = [&](std::uint32_t normalWeight, std::uint32_t criticalWeight) {
            Enumeration e;
            e.HP = hp;
            e.Recovery = rule.Recovery;
            e.OneDrawPerUse = rule.OneRollPerUse;
            for (int s = 1; s <= 5; ++s)
                e.Weights[static_cast<std::size_t>(s)] = StrikesWeight(rule.Count, s);
            for (const auto& [column, weight] :
                 {std::pair{&rolls, normalWeight}, {&criticalRolls, criticalWeight}}) {
                if (weight == 0) continue;
                for (const std::int32_t roll : *column) {
                    const std::int32_t d = std::max(roll, 0);
                    auto same = std::find_if(e.Strike.begin(), e.Strike.end(),
                                             [d](const WeightedDamage& w) { return w.Damage == d; });
                    if (same == e.Strike.end())
                        e.Strike.push_back({d, weight});
                    else
                        same->Weight += weight;
                }
            }
            return e;
        };
        const std::pair<const KoChance*, Enumeration> forms[] = {
            {&ko.Normal, count(1, 0)},
            {&ko.Critical, count(0, 1)},
            {&ko.WithCriticals, count(static_cast<std::uint32_t>(256 - c),
                                      static_cast<std::uint32_t>(c))}};
        for (const auto& [form, e] : forms) {
            for (const KoStep& step : form->Steps) {
                if (step.Hits > 2) break;
                EXPECT_EQ(step.Chance.Denominator, e.Power(e.UseTotal(), step.Hits));
                EXPECT_EQ(step.Chance.Numerator, e.KnockOuts(step.Hits, 0))
                    << "trial " << trial << ", " << step.Hits << " uses";
            }
        }
    }
}

// Over real columns of 39 rolls: the chances for a rule without strikes or recovery are the
// single-hit ones, and the chained count of single hits agrees with them.
TEST(UseKnockOutChance, ChainAgreesWithSingleHits) {
    std::mt19937 random(39);
    for (int trial = 0; trial < 40; ++trial) {
        Rolls rolls{};
        Rolls criticalRolls{};
        const std::int32_t base = static_cast<std::int32_t>(random() % 60);
        for (std::size_t i = 0; i < 39; ++i) {
            rolls[i] = base + static_cast<std::int32_t>(i * (random() % 3) / 4);
            criticalRolls[i] = 2 * rolls[i];
        }
        const auto hp = static_cast<std::int16_t>(1 + random() % 400);
        const std::int32_t c = static_cast<std::int32_t>(random() % 257);
        const GenerationKo single = KnockOutChances(rolls, criticalRolls, c, hp);
        // Recovery of 0 through the chain: one roll per use and a single strike is the same.
        UseChain chain;
        chain.HP = hp;
        chain.StrikesWeight[1] = 1;
        for (std::size_t i = 0; i < 39; ++i) {
            chain.Strike.push_back({std::clamp(rolls[i], 0, std::int32_t{hp}),
                                    static_cast<std::uint32_t>(256 - c)});
            chain.Strike.push_back({std::clamp(criticalRolls[i], 0, std::int32_t{hp}),
                                    static_cast<std::uint32_t>(c)});
        }
        chain.Strike.erase(std::remove_if(chain.Strike.begin(), chain.Strike.end(),
                                          [](const WeightedDamage& d) { return d.Weight == 0; }),
                           chain.Strike.end());
        std::sort(chain.Strike.begin(), chain.Strike.end(),
                  [](const WeightedDamage& a, const WeightedDamage& b) { return a.Damage < b.Damage; });
        if (single.WithCriticals.Steps.empty()) continue;
        const UseCounts counts = CountUses(chain, single.WithCriticals.Steps.back().Hits);
        for (const KoStep& step : single.WithCriticals.Steps) {
            const std::size_t i = static_cast<std::size_t>(step.Hits - 1);
            EXPECT_EQ(counts.KnockedOut[i], step.Chance.Numerator) << "trial " << trial;
            EXPECT_EQ(counts.Outcomes[i], step.Chance.Denominator) << "trial " << trial;
        }
    }
}

TEST(UseKnockOutChance, TenUsesOfFiveCriticalStrikesFitTheCounts) {
    // 1 or 2 a strike against the most HP: ten uses of up to 50 strikes, the largest counts.
    const GenerationKo ko = KnockOutChances(TwoValues(20, 1, 1), Flat(2), 17, 100,
                                            kTwoToFiveGen2);
    ASSERT_FALSE(ko.WithCriticals.Steps.empty());
    const KoStep& last = ko.WithCriticals.Steps.back();
    EXPECT_EQ(last.Hits, 10);
    // (8 x 9984^5)^10 has 695 binary digits.
    EXPECT_EQ(last.Chance.Denominator.BitLength(), 695);
    EXPECT_GT(last.Chance.ToDouble(), 0.0);
    EXPECT_LE(last.Chance.ToDouble(), 1.0);
}

}  // namespace
}  // namespace vantorel
