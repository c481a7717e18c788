// SPDX-License-Identifier: MIT
// Knock-out chances: hand-worked fractions, a brute-force count, the bounds and the texts.

#include "engine/chances/ko_counts.h"
#include "ko_fractions.h"
#include "vantorel/ko_chance.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <random>
#include <vector>

#include "vantorel/report.h"

namespace vantorel {
namespace {

using ko_test::TwoValues;

// Pins how chances of a knock-out are counted, from single fractions to the printed ladder.
// Columns of 39 rolls go in with an HP, and exact fractions, hit bounds and texts are compared
// with hand-worked values, a recursive count or relations between neighbouring steps. This helper
// builds an ascending column whose ends are exactly low and high, since i runs to 38 and the
// division truncates: Spread(5, 6) is 38 fives and one six. The product (high - low) * i must fit
// 32 bits, which holds for equal ends however large.
Rolls Spread(std::int32_t low, std::int32_t high) {
    Rolls rolls{};
    for (int i = 0; i < 39; ++i) rolls[static_cast<std::size_t>(i)] = low + (high - low) * i / 38;
    return rolls;
}

using ko_test::ExpectFraction;

TEST(KnockOutChance, HandWorkedFractions) {
    {  // 50 or 60 against 100 HP: one hit never, two always.
        // 20 rolls of 50 and 19 of 60. The worst pair, 50 + 50, equals the HP exactly, and that
        // already knocks out.
        const KoChance ko = KnockOutChance(TwoValues(20, 50, 60), 100);
        EXPECT_EQ(ko.Kind, KoKind::Chances);
        EXPECT_EQ(ko.FirstHits, 2);
        EXPECT_EQ(ko.GuaranteedHits, 2);
        ASSERT_EQ(ko.Steps.size(), 1u);
        EXPECT_EQ(ko.Steps[0].Hits, 2);
        // The denominator stays the full number of roll pairs, 1521, even for a certain chance:
        // fractions are not reduced.
        EXPECT_EQ(ko.Steps[0].Chance.Denominator, WideCount(39 * 39));
        EXPECT_TRUE(ko.Steps[0].Chance.IsCertain());
        EXPECT_EQ(KoLadder(ko), "guaranteed 2HKO");
    }
    {  // Against 110 HP two hits fail only as 50 + 50: 1 - (20/39)^2 = 1121/1521.
        const KoChance ko = KnockOutChance(TwoValues(20, 50, 60), 110);
        ASSERT_EQ(ko.Steps.size(), 2u);
        ExpectFraction(ko.Steps[0].Chance, 1121, 1521);
        EXPECT_TRUE(ko.Steps[1].Chance.IsCertain());
        EXPECT_EQ(KoLadder(ko), "73.7% chance to 2HKO, guaranteed 3HKO");
    }
    {  // 30, or 60 on a critical hit (64/256 = 1/4), against 100 HP: two hits need two
        // critical hits, three need one, four always do.
        const KoChance ko =
            KnockOutChanceWithCriticals(TwoValues(39, 30, 30), TwoValues(39, 60, 60), 64, 100);
        // One hit does at most 60, two at most 120, and four at least 4 x 30 = 120.
        EXPECT_EQ(ko.FirstHits, 2);
        EXPECT_EQ(ko.GuaranteedHits, 4);
        ASSERT_EQ(ko.Steps.size(), 3u);
        // With critical hits each hit has 39 x 256 = 9984 equally likely ways.
        EXPECT_EQ(ko.Steps[0].Chance.Denominator, WideCount(9984) * 9984);
        ExpectFraction(ko.Steps[0].Chance, 1, 16);
        // Three hits fail only without a critical hit, as 90 in all: 1 - (3/4)^3 = 37/64.
        ExpectFraction(ko.Steps[1].Chance, 37, 64);
        EXPECT_TRUE(ko.Steps[2].Chance.IsCertain());
        // 1/16 is 6.25%, shown as 6.2% because texts cut off and do not round.
        EXPECT_EQ(KoLadder(ko), "6.2% chance to 2HKO, 57.8% chance to 3HKO, guaranteed 4HKO");
    }
}

// One possible result of a hit, with the number of equally likely ways it comes about. Damage may
// be negative, and a weight may be 0.
struct Outcome {
    std::int64_t Damage;
    std::uint64_t Weight;
};

// Every outcome of n hits, one by one.
std::uint64_t BruteForceKnockOuts(const std::vector<Outcome>& hit, int hits, std::int64_t hp,
                                  std::int64_t total = 0) {
    // Reaching the HP exactly counts. The 1 is a single finished path, which the callers multiply
    // by the weights of its hits.
    if (hits == 0) return total >= hp ? 1 : 0;
    std::uint64_t ways = 0;
    for (const Outcome& h : hit)
        ways += h.Weight *
                BruteForceKnockOuts(hit, hits - 1, hp, total + std::max<std::int64_t>(h.Damage, 0));
    return ways;
}

// Compares a ladder's steps with the recursive count, as exact fractions over all weighted
// outcomes.
void ExpectBruteForce(const KoChance& ko, const std::vector<Outcome>& hit, std::int32_t hp) {
    std::uint64_t perHit = 0;
    for (const Outcome& h : hit) perHit += h.Weight;
    for (const KoStep& step : ko.Steps) {
        // Each further hit multiplies the work by up to 78 outcomes, so three hits, about 475,000
        // paths, are the limit. The steps come in rising order of hits, so the rest can be left
        // out.
        if (step.Hits > 3) break;
        // perHit to the power of the hits. Three hits of weight 9984 give about 10^12, well inside
        // 64 bits.
        const std::uint64_t all =
            perHit * (step.Hits > 1 ? perHit : 1) * (step.Hits > 2 ? perHit : 1);
        ExpectFraction(step.Chance, BruteForceKnockOuts(hit, step.Hits, hp), all);
    }
}

TEST(KnockOutChance, AgreesWithCountingEveryOutcome) {
    // A fixed seed makes each run try the same cases.
    std::mt19937 random(8);
    for (int trial = 0; trial < 60; ++trial) {
        // A few distinct values, some of them 0 or below, each several times.
        Rolls rolls{};
        Rolls criticalRolls{};
        for (Rolls* column : {&rolls, &criticalRolls}) {
            // The base lies between -5 and 44. The cast comes before the subtraction, which in
            // unsigned arithmetic would wrap below zero.
            const std::int32_t base = static_cast<std::int32_t>(random() % 50) - 5;
            for (std::int32_t& roll : *column)
                roll = base + static_cast<std::int32_t>(random() % 4) * 3;
            // The draws come in random order, while the other tests' columns rise from low to
            // high.
            std::sort(column->begin(), column->end());
        }
        // From 1 to 120: an HP of 0 would give no statement and so no steps to compare.
        const auto hp = static_cast<std::int16_t>(1 + random() % 120);
        // Both ends are possible: 0 for no critical hits, 256 for nothing but critical hits.
        const std::int32_t c = static_cast<std::int32_t>(random() % 257);
        std::vector<Outcome> normalHit, criticalHit, mixedHit;
        for (const std::int32_t roll : rolls) {
            normalHit.push_back({roll, 1});
            mixedHit.push_back({roll, static_cast<std::uint64_t>(256 - c)});
        }
        for (const std::int32_t roll : criticalRolls) {
            criticalHit.push_back({roll, 1});
            // Each normal roll weighs 256 - c and each critical roll c, so the mixed hit's weights
            // always add up to 39 x 256 = 9984.
            mixedHit.push_back({roll, static_cast<std::uint64_t>(c)});
        }
        const GenerationKo ko = KnockOutChances(rolls, criticalRolls, c, hp);
        ExpectBruteForce(ko.Normal, normalHit, hp);
        ExpectBruteForce(ko.Critical, criticalHit, hp);
        ExpectBruteForce(ko.WithCriticals, mixedHit, hp);
    }
}

TEST(KnockOutChance, GrowsWithTheHitsUpToTheBounds) {
    std::mt19937 random(39);
    for (int trial = 0; trial < 200; ++trial) {
        const std::int32_t low = static_cast<std::int32_t>(random() % 200);
        const std::int32_t high = low + static_cast<std::int32_t>(random() % 60);
        const auto hp = static_cast<std::int16_t>(1 + random() % 1500);
        // At most 255, so a normal hit stays possible and the low roll still sets the guaranteed
        // number of hits.
        const std::int32_t critical = static_cast<std::int32_t>(random() % 256);
        for (const bool withCriticals : {false, true}) {
            const KoChance ko =
                withCriticals ? KnockOutChanceWithCriticals(Spread(low, high),
                                                            Spread(2 * low, 2 * high), critical, hp)
                              : KnockOutChance(Spread(low, high), hp);
            // The HP is at least 1, so only a column of zeros can end here, and doubling it for
            // critical hits leaves it zero.
            if (ko.Kind != KoKind::Chances) {
                EXPECT_EQ(high, 0);
                continue;
            }
            const std::uint32_t perHit = withCriticals ? 9984 : 39;
            // GuaranteedHits is 0 when no number of hits is enough for certain. The steps then run
            // up to kExactHits, otherwise to whichever of the two comes first.
            const int last =
                ko.GuaranteedHits == 0 ? kExactHits : std::min(ko.GuaranteedHits, kExactHits);
            // When even the first possible hit count lies past the last exact one, the difference
            // is negative, and the count of steps must be 0.
            ASSERT_EQ(ko.Steps.size(),
                      static_cast<std::size_t>(std::max(last - ko.FirstHits + 1, 0)));
            for (std::size_t i = 0; i < ko.Steps.size(); ++i) {
                const KoStep& step = ko.Steps[i];
                EXPECT_EQ(step.Hits, ko.FirstHits + static_cast<int>(i));
                EXPECT_FALSE(step.Chance.IsZero()) << "the fewest hits that can knock out";
                // With GuaranteedHits at 0 this demands that no step is certain.
                EXPECT_EQ(step.Chance.IsCertain(), step.Hits == ko.GuaranteedHits);
                if (i > 0) {
                    // A step has perHit times the denominator of the one before, so scaling the
                    // earlier numerator puts both over the same one. A further hit never undoes a
                    // knock-out, so the count cannot fall.
                    EXPECT_GE(step.Chance.Numerator, ko.Steps[i - 1].Chance.Numerator * perHit);
                }
            }
        }
    }
}

TEST(KnockOutChance, BeyondTenHitsOnlyTheBounds) {
    struct Case {
        std::int32_t Low, High;
        std::int16_t HP;
        // The HP divided by the high and by the low roll, rounded up: 100 / 6 gives 17 and 100 / 5
        // gives 20. A low roll of 0 gives no guarantee, written as 0.
        int First, Guaranteed;
        std::size_t Steps;
        const char* Ladder;
    };
    const Case cases[] = {
        {5, 6, 100, 17, 20, 0, "possible 17HKO, guaranteed 20HKO"},
        {5, 5, 100, 20, 20, 0, "guaranteed 20HKO"},
        {0, 9, 100, 12, 0, 0, "possible 12HKO"},
        {9, 12, 100, 9, 12, 2, "< 0.1% chance to 9HKO, 60.4% chance to 10HKO, guaranteed 12HKO"},
        // Guaranteed at the last exact step: said once, by that step.
        {10, 12, 100, 9, 10, 2, "0.2% chance to 9HKO, guaranteed 10HKO"},
        // The largest HP a box holds, and the largest rolls: no sum on the way may wrap.
        {1, 2, INT16_MAX, 16384, INT16_MAX, 0, "possible 16384HKO, guaranteed 32767HKO"},
        {INT32_MAX, INT32_MAX, INT16_MAX, 1, 1, 1, "guaranteed OHKO"},
        {16383, 16384, INT16_MAX, 2, 3, 2, "5.0% chance to 2HKO, guaranteed 3HKO"},
    };
    for (const Case& c : cases) {
        const KoChance ko = KnockOutChance(Spread(c.Low, c.High), c.HP);
        EXPECT_EQ(ko.FirstHits, c.First) << c.Ladder;
        EXPECT_EQ(ko.GuaranteedHits, c.Guaranteed) << c.Ladder;
        EXPECT_EQ(ko.Steps.size(), c.Steps) << c.Ladder;
        EXPECT_EQ(KoLadder(ko), c.Ladder);
    }
}

// HP of 0 or below gives no statement and an empty headline, whatever the rolls. With HP left, a
// highest roll of 0 or below means no damage.
TEST(KnockOutChance, NothingToSayOrNoDamage) {
    EXPECT_EQ(KnockOutChance(Spread(10, 20), 0).Kind, KoKind::NoStatement);
    EXPECT_EQ(KnockOutChance(Spread(10, 20), -5).Kind, KoKind::NoStatement);
    EXPECT_EQ(KoHeadline(KnockOutChance(Spread(10, 20), -5)), "");
    EXPECT_EQ(KnockOutChance(Spread(0, 0), 100).Kind, KoKind::NoDamage);
    EXPECT_EQ(KnockOutChance(Spread(-9, -3), 100).Kind, KoKind::NoDamage);
    EXPECT_EQ(KoHeadline(KnockOutChance(Spread(0, 0), 100)), "does no damage");
    // One form without damage beside others with it: no steps of its own. Only critical hits
    // (1/4) of 50 take HP from 100: two of two hits, or at least two of three.
    const GenerationKo mixed = KnockOutChances(Spread(0, 0), Spread(50, 50), 64, 100);
    EXPECT_EQ(mixed.Normal.Kind, KoKind::NoDamage);
    EXPECT_TRUE(mixed.Normal.Steps.empty());
    EXPECT_EQ(mixed.Critical.Steps.size(), 1u);
    ASSERT_EQ(mixed.WithCriticals.Steps.size(), 9u);  // 2 ... 10 hits, never guaranteed
    ExpectFraction(mixed.WithCriticals.Steps[0].Chance, 1, 16);
    // Exactly two critical hits of three, 3 x 1/16 x 3/4 = 9/64, plus all three, 1/64, make 10/64.
    ExpectFraction(mixed.WithCriticals.Steps[1].Chance, 5, 32);
    // A critical hit that never comes changes nothing.
    EXPECT_EQ(KnockOutChanceWithCriticals(Spread(0, 0), Spread(5, 9), 0, 100).Kind,
              KoKind::NoDamage);
}

TEST(KnockOutChance, ChancesShowFlooredButNeverAsZeroOrCertain) {
    struct Case {
        std::uint64_t P, Q;
        const char* Text;
    };
    const Case cases[] = {
        {0, 7, "0.0%"},
        {1, 1000000, "< 0.1%"},
        {1, 1000, "0.1%"},
        {1, 8, "12.5%"},
        {2, 3, "66.6%"},
        {999999, 1000000, "99.9%"},
        {1000000, 1000000, "100.0%"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ChanceText({WideCount(c.P), WideCount(c.Q)}), c.Text) << c.P << "/" << c.Q;
    // As a double too: one outcome short of (39 x 256)^10 is no certainty, one of them no zero.
    WideCount all = 1;
    for (int n = 0; n < 10; ++n) all *= 9984;
    WideCount allButOne;
    // Writes ten digits of 9983 in base 9984, which is 9984^10 - 1, without needing a subtraction.
    // It relies on a new WideCount being zero.
    for (int n = 0; n < 10; ++n) allButOne = allButOne * 9984 + 9983;
    // The true quotient is nearer to 1 than any double below 1, so plain rounding would give
    // exactly 1.0.
    EXPECT_LT((Probability{allButOne, all}.ToDouble()), 1.0);
    EXPECT_GT((Probability{1, all}.ToDouble()), 0.0);
    EXPECT_EQ((Probability{all, all}.ToDouble()), 1.0);
    EXPECT_EQ(HitsText(1), "OHKO");
    EXPECT_EQ(HitsText(12), "12HKO");
}

// 9984^10 needs more than 128 bits, so the digits, the order and the conversion to double are
// checked beyond the built-in integers.
TEST(WideCount, HoldsTenHitsWithCriticalHits) {
    WideCount ten = 1;
    for (int n = 0; n < 10; ++n) ten *= 9984;
    EXPECT_EQ(ten.ToString(), "9841147098536171084760665761983838027776");
    // This is 39^10, the number of outcomes of ten hits without critical hits.
    EXPECT_EQ(WideCount(8140406085191601).ToString(), "8140406085191601");
    // In 64 bits the right side would wrap to 0, so the carry into the next word must count.
    EXPECT_LT(WideCount(UINT64_MAX), WideCount(UINT64_MAX) + 1);
    EXPECT_DOUBLE_EQ(ten.ToDouble(), 9.841147098536171e39);
}

}  // namespace
}  // namespace vantorel
