// SPDX-License-Identifier: MIT
// Knock-out chances with steps between uses (status, Leech Seed, sandstorm, Leftovers, Spikes,
// the HP now, the defender moving first) and with misses: hand-worked fractions for each step,
// and every sequence of outcomes counted one by one on small HP.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <random>
#include <utility>
#include <vector>

#include "data/species_types.h"
#include "engine/chances/hit_chance.h"
#include "engine/chances/ko_counts.h"
#include "engine/chances/turn_plan.h"
#include "engine/chances/strike_sums.h"
#include "engine/chances/use_chain.h"
#include "ko_fractions.h"
#include "vantorel/ko_chance.h"
#include "vantorel/report.h"

namespace vantorel {
namespace {

using ko_test::ExpectFraction;
using ko_test::ExpectSteps;
using ko_test::Flat;
using ko_test::TwoValues;

constexpr TypePair kNormal{Type::Normal, Type::Normal};

TurnPlan Plan(BetweenUses conditions, Generation generation, std::int32_t hp,
              TypePair types = kNormal, bool leftovers = false) {
    return PlanTurns(conditions, leftovers, generation, hp, types);
}

KoChance Normal(const Rolls& rolls, const TurnPlan& plan) {
    return KnockOutChances(rolls, rolls, 0, static_cast<std::int16_t>(plan.MaxHP), {},
                           KoDepth::Ladder, {&plan})
        .Normal;
}

// 40 or 44 a use (20 and 19 of the 39 rolls): two uses reach 84 in 1121 of 1521, 88 in 361.
const Rolls kFortyOrMore = TwoValues(20, 40, 44);

TEST(BetweenUses, PlansTakeTheCartridgeAmounts) {
    const BetweenUses every{DefenderStatus::Poison, true, true, true, false, 0};
    const TurnPlan gsc = Plan(every, Generation::GSC, 353, kNormal, true);
    EXPECT_EQ(gsc.Spikes, 44);
    EXPECT_EQ(gsc.Own, (std::vector<TurnStep>{{TurnEffect::Poison, -44}, {TurnEffect::LeechSeed, -44}}));
    EXPECT_EQ(gsc.EndOfTurn,
              (std::vector<TurnStep>{{TurnEffect::Sandstorm, -44}, {TurnEffect::Leftovers, 22}}));
    EXPECT_TRUE(gsc.Notes.empty());
    // Generation 1: a sixteenth, and no items, sandstorm or Spikes.
    const TurnPlan rby = Plan(every, Generation::RBY, 353, kNormal, true);
    EXPECT_EQ(rby.Spikes, 0);
    EXPECT_EQ(rby.Own, (std::vector<TurnStep>{{TurnEffect::Poison, -22}, {TurnEffect::LeechSeed, -22}}));
    EXPECT_TRUE(rby.EndOfTurn.empty());
    EXPECT_EQ(rby.Notes.size(), 3u);
    // At least 1 of a tiny HP.
    EXPECT_EQ(Plan(every, Generation::GSC, 7).Own.front().HP, -1);
    EXPECT_EQ(Plan(every, Generation::GSC, 7, kNormal, true).EndOfTurn.back().HP, 1);
}

TEST(BetweenUses, TypesRuleOutWhatTheCartridgeDoes) {
    struct Case {
        BetweenUses Conditions;
        Generation Gen;
        TypePair Types;
        bool Counts;
    };
    const BetweenUses poison{DefenderStatus::Poison};
    const BetweenUses toxic{DefenderStatus::Toxic};
    const BetweenUses burn{DefenderStatus::Burn};
    BetweenUses seed;
    seed.LeechSeed = true;
    BetweenUses sand;
    sand.Sandstorm = true;
    BetweenUses spikes;
    spikes.Spikes = true;
    const Case cases[] = {
        {poison, Generation::RBY, {Type::Poison, Type::Poison}, false},
        {toxic, Generation::GSC, {Type::Grass, Type::Poison}, false},
        {poison, Generation::GSC, {Type::Steel, Type::Steel}, true},  // Twineedle
        {burn, Generation::RBY, {Type::Fire, Type::Fire}, false},
        {burn, Generation::GSC, {Type::Fire, Type::Fire}, true},  // Tri Attack
        {seed, Generation::RBY, {Type::Grass, Type::Grass}, false},
        {seed, Generation::GSC, {Type::Bug, Type::Grass}, false},
        {sand, Generation::GSC, {Type::Rock, Type::Ground}, false},
        {sand, Generation::GSC, {Type::Steel, Type::Steel}, false},
        {sand, Generation::GSC, {Type::Water, Type::Ground}, false},
        {sand, Generation::GSC, {Type::Flying, Type::Fire}, true},
        {spikes, Generation::GSC, {Type::Normal, Type::Flying}, false},
        {spikes, Generation::GSC, {Type::Rock, Type::Ground}, true},
    };
    for (const Case& c : cases) {
        const TurnPlan plan = Plan(c.Conditions, c.Gen, 200, c.Types);
        EXPECT_EQ(!plan.Empty(), c.Counts) << TypeName(c.Types.First) << "/" << TypeName(c.Types.Second);
        EXPECT_EQ(plan.Notes.size(), c.Counts ? 0u : 1u);
        if (!c.Counts) {
            EXPECT_EQ(plan.Notes.front().Reason, TurnNoteReason::ImmuneType);
        }
    }
}

TEST(BetweenUses, ToxicCountsUpAndSharesItsCounterWithLeechSeedInRBY) {
    const BetweenUses both{DefenderStatus::Toxic, true};
    // RBY, 170 HP: a sixteenth is 10; Toxic 1x, Leech Seed 2x, then 3x, 4x.
    const TurnPlan rby = Plan(both, Generation::RBY, 170);
    EXPECT_EQ(rby.After(1), (std::vector<std::int32_t>{-10, -20}));
    EXPECT_EQ(rby.After(2), (std::vector<std::int32_t>{-30, -40}));
    // 40 or 44 a use: two uses and 100 of steps reach 170 unless both take 40.
    ExpectSteps(Normal(TwoValues(20, 30, 40), rby), {{2, 1121, 1521}, {3, 1, 1}});
    // GSC: Toxic 10, 20, 30 and Leech Seed an eighth (21) each turn: three uses.
    const TurnPlan gsc = Plan(both, Generation::GSC, 170);
    EXPECT_EQ(gsc.After(2), (std::vector<std::int32_t>{-20, -21}));
    ExpectSteps(Normal(TwoValues(20, 30, 40), gsc), {{3, 1, 1}});
    // Toxic alone: 1x, 2x, 3x.
    EXPECT_EQ(Plan({DefenderStatus::Toxic}, Generation::RBY, 170).After(3),
              (std::vector<std::int32_t>{-30}));
}

TEST(BetweenUses, EachStepHandWorked) {
    BetweenUses sand;
    sand.Sandstorm = true;
    BetweenUses spikes;
    spikes.Spikes = true;
    // Poison, GSC, 110 HP: 13 after each use; two uses reach it from 84 on.
    ExpectSteps(Normal(kFortyOrMore, Plan({DefenderStatus::Poison}, Generation::GSC, 110)),
                {{2, 1121, 1521}, {3, 1, 1}});
    // Burn the same; RBY's sixteenth (6) leaves two uses short of 98.
    ExpectSteps(Normal(kFortyOrMore, Plan({DefenderStatus::Burn}, Generation::GSC, 110)),
                {{2, 1121, 1521}, {3, 1, 1}});
    ExpectSteps(Normal(kFortyOrMore, Plan({DefenderStatus::Poison}, Generation::RBY, 110)),
                {{3, 1, 1}});
    // Sandstorm, GSC, 110 HP: as poison; on a Rock type nothing.
    ExpectSteps(Normal(kFortyOrMore, Plan(sand, Generation::GSC, 110)), {{2, 1121, 1521}, {3, 1, 1}});
    ExpectSteps(Normal(kFortyOrMore, Plan(sand, Generation::GSC, 110, {Type::Rock, Type::Rock})),
                {{3, 1, 1}});
    // Spikes, 96 HP: 12 on the way in; two uses need 84. On a Flying type, 96.
    ExpectSteps(Normal(kFortyOrMore, Plan(spikes, Generation::GSC, 96)), {{2, 1121, 1521}, {3, 1, 1}});
    ExpectSteps(Normal(kFortyOrMore, Plan(spikes, Generation::GSC, 96, {Type::Flying, Type::Flying})),
                {{3, 1, 1}});
    // The HP now: 84 of 100.
    BetweenUses hurt;
    hurt.HPNow = 84;
    ExpectSteps(Normal(kFortyOrMore, Plan(hurt, Generation::GSC, 100)), {{2, 1121, 1521}, {3, 1, 1}});
}

TEST(BetweenUses, PoisonActsBeforeLeftoversAtTheEndOfATurn) {
    // 160 HP, poison 20 then Leftovers +10, 60 or 70 a use. The second use with the poison after
    // it reaches 160 - 10 - 20 = 130 unless both take 60: had Leftovers come first, only 70 + 70.
    const TurnPlan plan = Plan({DefenderStatus::Poison}, Generation::GSC, 160, kNormal, true);
    ExpectSteps(Normal(TwoValues(20, 60, 70), plan), {{2, 1121, 1521}, {3, 1, 1}});
    // Leftovers never lifts the HP above the max: a first use of 5 on 160 with 10 back.
    const TurnPlan leftovers = Plan({}, Generation::GSC, 160, kNormal, true);
    EXPECT_EQ(Normal(Flat(5), leftovers).Kind, KoKind::NeverKnocksOut);
}

TEST(BetweenUses, TheDefenderMovingFirstTakesItsStepsBeforeTheFirstUse) {
    BetweenUses first{DefenderStatus::Poison};
    first.DefenderFirst = true;
    // 134 HP, poison 16: before use 1, after use 1, after use 2: two uses need 86 (44 + 44).
    ExpectSteps(Normal(kFortyOrMore, Plan(first, Generation::GSC, 134)), {{2, 361, 1521}, {3, 1, 1}});
    // Moving second, two uses need 102: three.
    ExpectSteps(Normal(kFortyOrMore, Plan({DefenderStatus::Poison}, Generation::GSC, 134)), {{3, 1, 1}});
    // At 10 HP the poison before the first use knocks out: no use is counted.
    first.HPNow = 10;
    EXPECT_EQ(Normal(kFortyOrMore, Plan(first, Generation::GSC, 134)).Kind, KoKind::BeforeFirstUse);
    BetweenUses spikes;
    spikes.Spikes = true;
    spikes.HPNow = 12;
    EXPECT_EQ(Normal(kFortyOrMore, Plan(spikes, Generation::GSC, 96)).Kind, KoKind::BeforeFirstUse);
}

TEST(BetweenUses, MissesCountOncePerUse) {
    // Thunder's 178 of 256, 60 a use on 100 HP: two uses must both hit.
    const TurnPlan none = Plan({}, Generation::GSC, 100);
    const GenerationKo ko =
        KnockOutChances(Flat(60), Flat(60), 17, 100, {}, KoDepth::Ladder, {&none, 178});
    ExpectSteps(ko.WithCriticals, {{2, 1, 1}});
    // Two of three uses hit in three: 178^2 (3 x 78 + 178) of 256^3, and so on: never certain.
    const KoChance& misses = ko.WithCriticalsAndMisses;
    ASSERT_EQ(misses.Kind, KoKind::Chances);
    EXPECT_EQ(misses.FirstHits, 2);
    EXPECT_EQ(misses.GuaranteedHits, 0);
    ExpectFraction(misses.Steps[0].Chance, 178 * 178, 256 * 256);
    ExpectFraction(misses.Steps[1].Chance, 178 * 178 * (3 * 78 + 178), 256 * 256 * 256);
    EXPECT_EQ(misses.Steps.size(), 9u);
    // A use that cannot miss has no fourth chance.
    EXPECT_EQ(KnockOutChances(Flat(60), Flat(60), 17, 100, {}, KoDepth::Ladder, {&none, 256})
                  .WithCriticalsAndMisses.Kind,
              KoKind::NoStatement);
    // A two-strike use checks once, both strikes or none: n uses of a quarter's hit knock out
    // unless all miss, 1 - (3/4)^n.
    const UseRule twice{Strikes::Two, false, 0};
    const KoChance two = KnockOutChances(Flat(30), Flat(30), 0, 60, twice, KoDepth::Ladder,
                                         {&none, 64}).WithCriticalsAndMisses;
    ASSERT_EQ(two.Steps.size(), 10u);
    std::uint64_t fours = 1;
    std::uint64_t threes = 1;
    for (const KoStep& step : two.Steps) {
        fours *= 4;
        threes *= 3;
        ExpectFraction(step.Chance, fours - threes, fours);
    }
}

TEST(BetweenUses, ResidualDamageGuaranteesWhatMissesAloneNeverWould) {
    // Half the uses miss; 50 a hit on 100 HP. Alone no number of uses is certain; with poison
    // (12 a turn) nine turns knock out even if every use misses.
    const TurnPlan none = Plan({}, Generation::GSC, 100);
    const TurnPlan poison = Plan({DefenderStatus::Poison}, Generation::GSC, 100);
    const auto misses = [](const TurnPlan& plan) {
        return KnockOutChances(Flat(50), Flat(50), 0, 100, {}, KoDepth::Ladder, {&plan, 128})
            .WithCriticalsAndMisses;
    };
    EXPECT_EQ(misses(none).GuaranteedHits, 0);
    const KoChance withPoison = misses(poison);
    EXPECT_EQ(withPoison.GuaranteedHits, 9);
    EXPECT_TRUE(withPoison.Steps.back().Chance.IsCertain());
    // Two uses: both hit (1/4), or one hit and 2 x 12 of poison short of 100: 1/4.
    ExpectFraction(withPoison.Steps[0].Chance, 1, 4);
    // A move that never knocks out against Leftovers does with poison beside it.
    const TurnPlan leftovers = Plan({}, Generation::GSC, 100, kNormal, true);
    const TurnPlan both = Plan({DefenderStatus::Poison}, Generation::GSC, 100, kNormal, true);
    EXPECT_EQ(Normal(Flat(5), leftovers).Kind, KoKind::NeverKnocksOut);
    const KoChance slow = Normal(Flat(5), both);
    EXPECT_EQ(slow.Kind, KoKind::Chances);
    EXPECT_EQ(slow.FirstHits, 9);  // 5 + 12 - 6 a turn, the last without Leftovers
}

TEST(HitChance, EachGenerationsCheck) {
    struct Case {
        const char* Move;
        Generation Gen;
        vantorel::Weather Sky;
        bool BrightPowder;
        std::int32_t Hit;
    };
    const Case cases[] = {
        {"Psychic", Generation::RBY, Weather::None, false, 255},  // the 1/256 miss
        {"Psychic", Generation::GSC, Weather::None, false, 256},
        {"Psychic", Generation::GSC, Weather::None, true, 235},
        {"Swift", Generation::RBY, Weather::None, false, 256},
        {"Swift", Generation::GSC, Weather::None, true, 256},
        {"Faint Attack", Generation::GSC, Weather::None, true, 256},
        {"Thunder", Generation::RBY, Weather::RainDance, false, 178},  // no weather in RBY
        {"Thunder", Generation::GSC, Weather::None, false, 178},
        {"Thunder", Generation::GSC, Weather::RainDance, false, 256},
        {"Thunder", Generation::GSC, Weather::RainDance, true, 256},
        {"Thunder", Generation::GSC, Weather::SunnyDay, false, 128},
        {"Thunder", Generation::GSC, Weather::SunnyDay, true, 108},
        {"Blizzard", Generation::RBY, Weather::None, false, 229},
        {"Blizzard", Generation::GSC, Weather::None, false, 178},
        {"Dynamicpunch", Generation::GSC, Weather::None, true, 107},
        {"Aeroblast", Generation::RBY, Weather::None, false, 256},  // not in RBY
        {"", Generation::GSC, Weather::None, true, 256},
    };
    for (const Case& c : cases)
        EXPECT_EQ(HitChance(c.Move, c.Gen, c.Sky, c.BrightPowder), c.Hit)
            << c.Move << (c.Gen == Generation::RBY ? " RBY" : " GSC");
}

// Brute force: every sequence of uses, each a hit drawing one total or a miss, with the fixed
// changes of HP between them.
struct Enumeration {
    std::vector<WeightedDamage> Use;  // one use's totals and their weights
    std::uint32_t Hit = 1;
    std::uint32_t Miss = 0;
    std::int32_t HP = 0;
    std::int32_t StartLost = 0;
    std::vector<std::int32_t> Before;
    std::vector<std::vector<std::int32_t>> After;

    WideCount UseTotal() const {
        WideCount total;
        for (const WeightedDamage& d : Use) total += d.Weight;
        return total * (Hit + Miss);
    }
    WideCount Power(WideCount base, int n) const {
        WideCount p = 1;
        for (int i = 0; i < n; ++i) p = p * base;
        return p;
    }
    // Applies `changes`: false when they knock out.
    bool Steps(const std::vector<std::int32_t>& changes, std::int32_t& lost) const {
        for (const std::int32_t change : changes) {
            lost = std::max(lost - change, 0);
            if (lost >= HP) return false;
        }
        return true;
    }
    // The outcomes of uses n ... last from `lost` that knock out by the steps after use last.
    WideCount KnockOuts(int n, int last, std::int32_t lost) const {
        if (n > last) return 0;
        WideCount ways;
        const auto after = [&](std::int32_t damage, WideCount weight) {
            std::int32_t now = lost + damage;
            if (now >= HP || !Steps(After[static_cast<std::size_t>(n - 1)], now))
                ways += weight * Power(UseTotal(), last - n);
            else
                ways += weight * KnockOuts(n + 1, last, now);
        };
        WideCount all;
        for (const WeightedDamage& d : Use) {
            after(d.Damage, WideCount(d.Weight) * Hit);
            all += d.Weight;
        }
        if (Miss != 0) after(0, all * Miss);
        return ways;
    }
};

TEST(BetweenUses, TheChainAgreesWithCountingEverySequence) {
    std::mt19937 random(26);
    for (int trial = 0; trial < 300; ++trial) {
        Enumeration e;
        e.HP = static_cast<std::int32_t>(1 + random() % 40);
        const int values = 1 + static_cast<int>(random() % 3);
        for (int v = 0; v < values; ++v)
            e.Use.push_back({static_cast<std::int32_t>(random() % (e.HP + 1)),
                             static_cast<std::uint32_t>(1 + random() % 50)});
        std::sort(e.Use.begin(), e.Use.end(),
                  [](const WeightedDamage& a, const WeightedDamage& b) { return a.Damage < b.Damage; });
        e.Use.erase(std::unique(e.Use.begin(), e.Use.end(),
                                [](const WeightedDamage& a, const WeightedDamage& b) {
                                    return a.Damage == b.Damage;
                                }),
                    e.Use.end());
        if (random() % 2 == 0) {
            e.Hit = static_cast<std::uint32_t>(1 + random() % 255);
            e.Miss = 256 - e.Hit;
        }
        e.StartLost = static_cast<std::int32_t>(random() % e.HP);
        const auto changes = [&] {
            std::vector<std::int32_t> steps(random() % 3);
            for (std::int32_t& step : steps) step = static_cast<std::int32_t>(random() % 17) - 10;
            return steps;
        };
        e.Before = changes();
        const int uses = 4;
        for (int n = 0; n < uses; ++n) e.After.push_back(changes());
        UseChain chain;
        chain.HP = e.HP;
        chain.StrikesWeight[1] = 1;
        chain.Strike = e.Use;
        chain.StartLost = e.StartLost;
        chain.Before = e.Before;
        chain.After = e.After;
        chain.Hit = e.Hit;
        chain.Miss = e.Miss;
        const UseCounts counts = CountUses(chain, uses);
        std::int32_t lost = e.StartLost;
        const bool standing = e.Steps(e.Before, lost);
        EXPECT_EQ(counts.KnockedOutBefore, !standing) << "trial " << trial;
        for (int n = 1; n <= uses; ++n) {
            const std::size_t i = static_cast<std::size_t>(n - 1);
            EXPECT_EQ(counts.Outcomes[i], e.Power(e.UseTotal(), n)) << "trial " << trial;
            const WideCount expected = standing ? e.KnockOuts(1, n, lost) : e.Power(e.UseTotal(), n);
            EXPECT_EQ(counts.KnockedOut[i].ToString(), expected.ToString())
                << "trial " << trial << ", " << n << " uses";
            EXPECT_LE(counts.KnockedOutByUse[i], counts.KnockedOut[i]);
        }
    }
}

// The public entry with plans from the choices, against the enumeration over the 39 rolls: the
// four forms, the headline's bounds, both generations.
TEST(BetweenUses, ChancesAgreeWithCountingEverySequence) {
    std::mt19937 random(2626);
    for (int trial = 0; trial < 120; ++trial) {
        const auto value = [&random] { return static_cast<std::int32_t>(random() % 20); };
        const Rolls rolls = TwoValues(static_cast<int>(random() % 40), value(), value());
        const Rolls criticalRolls = TwoValues(static_cast<int>(random() % 40), value(), value());
        const std::int32_t c = static_cast<std::int32_t>(random() % 257);
        const std::int32_t hp = static_cast<std::int32_t>(1 + random() % 60);
        BetweenUses conditions;
        conditions.Status = static_cast<DefenderStatus>(random() % 4);
        conditions.LeechSeed = random() % 2 == 0;
        conditions.Sandstorm = random() % 2 == 0;
        conditions.Spikes = random() % 3 == 0;
        conditions.DefenderFirst = random() % 2 == 0;
        conditions.HPNow = random() % 2 == 0 ? 0 : static_cast<std::int16_t>(1 + random() % hp);
        const Generation gen = random() % 2 == 0 ? Generation::RBY : Generation::GSC;
        const TurnPlan plan = PlanTurns(conditions, random() % 2 == 0, gen, hp, kNormal);
        const std::int32_t hit = random() % 2 == 0 ? 256 : static_cast<std::int32_t>(1 + random() % 255);
        // A single strike, or two strikes of one roll a use (the chain, not the sums).
        const bool twice = random() % 3 == 0;
        const UseRule rule = twice ? UseRule{Strikes::Two, true, 0} : UseRule{};
        const GenerationKo ko = KnockOutChances(rolls, criticalRolls, c, static_cast<std::int16_t>(hp),
                                                rule, KoDepth::Ladder, {&plan, hit});
        const auto count = [&](std::uint32_t normalWeight, std::uint32_t criticalWeight,
                               std::uint32_t hitWeight) {
            Enumeration e;
            e.HP = hp;
            e.StartLost = hp - plan.StartHP;
            e.Before = plan.Before();
            for (int n = 1; n <= 3; ++n) e.After.push_back(plan.After(n));
            if (hitWeight < 256) {
                e.Hit = hitWeight;
                e.Miss = 256 - hitWeight;
            }
            for (const auto& [column, weight] :
                 {std::pair{&rolls, normalWeight}, {&criticalRolls, criticalWeight}}) {
                if (weight == 0) continue;
                for (const std::int32_t roll : *column) {
                    const std::int32_t d = std::min(std::clamp(roll, 0, hp) * (twice ? 2 : 1), hp);
                    auto same = std::find_if(e.Use.begin(), e.Use.end(),
                                             [d](const WeightedDamage& w) { return w.Damage == d; });
                    if (same == e.Use.end())
                        e.Use.push_back({d, weight});
                    else
                        same->Weight += weight;
                }
            }
            return e;
        };
        const auto u = static_cast<std::uint32_t>(c);
        const std::pair<const KoChance*, Enumeration> forms[] = {
            {&ko.Normal, count(1, 0, 256)},
            {&ko.Critical, count(0, 1, 256)},
            {&ko.WithCriticals, count(256 - u, u, 256)},
            {&ko.WithCriticalsAndMisses, count(256 - u, u, static_cast<std::uint32_t>(hit))}};
        for (const auto& [form, e] : forms) {
            if (hit == 256 && form == &ko.WithCriticalsAndMisses) {
                EXPECT_EQ(form->Kind, KoKind::NoStatement);
                continue;
            }
            std::int32_t lost = e.StartLost;
            if (!e.Steps(e.Before, lost)) {
                EXPECT_EQ(form->Kind, KoKind::BeforeFirstUse) << "trial " << trial;
                continue;
            }
            const std::int32_t most = std::max_element(e.Use.begin(), e.Use.end(),
                                                       [](const WeightedDamage& a, const WeightedDamage& b) {
                                                           return a.Damage < b.Damage;
                                                       })->Damage;
            if (most == 0) {
                EXPECT_EQ(form->Kind, KoKind::NoDamage) << "trial " << trial;
                continue;
            }
            // Up to three uses: the headline's bounds and the counted chances.
            for (int n = 1; n <= 3; ++n) {
                const WideCount all = e.Power(e.UseTotal(), n);
                const WideCount knockedOut = e.KnockOuts(1, n, lost);
                const bool reached = form->Kind == KoKind::Chances && form->FirstHits <= n;
                EXPECT_EQ(!knockedOut.IsZero(), reached)
                    << "trial " << trial << ", " << n << ": " << KoLadder(*form) << " hp " << hp
                    << " start " << plan.StartHP << " hit " << hit << " most " << most;
                if (form->Kind == KoKind::Chances && form->GuaranteedHits != 0) {
                    EXPECT_EQ(knockedOut == all, form->GuaranteedHits <= n) << "trial " << trial;
                }
                for (const KoStep& step : form->Steps) {
                    if (step.Hits != n) continue;
                    EXPECT_EQ(step.Chance.Denominator, all) << "trial " << trial;
                    EXPECT_EQ(step.Chance.Numerator.ToString(), knockedOut.ToString())
                        << "trial " << trial << ", " << n << " uses";
                }
            }
        }
    }
}

// The chain's counts of a use whose strikes are set, the steps of the plan and the weights of a
// hit and a miss added; the strikes in the order the chain takes them.
UseCounts CountChain(UseChain use, const TurnPlan& plan, std::uint32_t hitWeight,
                     std::uint32_t missWeight) {
    std::erase_if(use.Strike, [](const WeightedDamage& d) { return d.Weight == 0; });
    std::sort(use.Strike.begin(), use.Strike.end(),
              [](const WeightedDamage& a, const WeightedDamage& b) { return a.Damage < b.Damage; });
    use.StartLost = use.HP - plan.StartHP;
    use.Before = plan.Before();
    for (int n = 1; n <= kExactHits; ++n) use.After.push_back(plan.After(n));
    use.Hit = hitWeight;
    use.Miss = missWeight;
    return CountUses(use, kExactHits);
}

// Each step of a form of chances against the chain's counts for its number of uses.
void ExpectChainCounts(const KoChance& form, const UseCounts& counts, int trial) {
    for (const KoStep& step : form.Steps) {
        const auto i = static_cast<std::size_t>(step.Hits - 1);
        EXPECT_EQ(step.Chance.Numerator.ToString(), counts.KnockedOut[i].ToString())
            << "trial " << trial << ", " << step.Hits << " uses";
        EXPECT_EQ(step.Chance.Denominator, counts.Outcomes[i]) << "trial " << trial;
        EXPECT_EQ(step.FinalStepsCount && step.Hits == form.FirstHits,
                  step.Hits == form.FirstHits && counts.KnockedOut[i] != counts.KnockedOutByUse[i])
            << "trial " << trial;
    }
}


// Columns of 39 rolls rising from a random base by random steps; critical hits double them.
std::pair<Rolls, Rolls> RisingColumns(std::mt19937& random, std::uint32_t lowest, std::uint32_t bases,
                                      std::uint32_t slopes, std::size_t divisor) {
    Rolls rolls{};
    Rolls criticalRolls{};
    const std::int32_t base = static_cast<std::int32_t>(lowest + random() % bases);
    for (std::size_t i = 0; i < 39; ++i) {
        rolls[i] = base + static_cast<std::int32_t>(i * (random() % slopes) / divisor);
        criticalRolls[i] = 2 * rolls[i];
    }
    return {rolls, criticalRolls};
}

// Any status, Leech Seed, sandstorm, Spikes, either side first, and full HP or at least half of it.
BetweenUses RandomConditions(std::mt19937& random, std::int32_t hp) {
    BetweenUses conditions;
    conditions.Status = static_cast<DefenderStatus>(random() % 4);
    conditions.LeechSeed = random() % 2 == 0;
    conditions.Sandstorm = random() % 2 == 0;
    conditions.Spikes = random() % 2 == 0;
    conditions.DefenderFirst = random() % 2 == 0;
    conditions.HPNow = random() % 2 == 0 ? 0 : static_cast<std::int16_t>(hp / 2 + random() % (hp / 2));
    return conditions;
}

// Over real columns of 39 rolls and HP in the hundreds: the sums of hits, where they hold, give
// the chain's counts.
TEST(BetweenUses, SumsAgreeWithTheChain) {
    std::mt19937 random(703);
    for (int trial = 0; trial < 60; ++trial) {
        const auto [rolls, criticalRolls] = RisingColumns(random, 20, 80, 3, 4);
        const std::int32_t hp = static_cast<std::int32_t>(100 + random() % 400);
        const std::int32_t c = static_cast<std::int32_t>(random() % 257);
        const BetweenUses conditions = RandomConditions(random, hp);
        const Generation gen = random() % 2 == 0 ? Generation::RBY : Generation::GSC;
        const TurnPlan plan = PlanTurns(conditions, random() % 2 == 0, gen, hp, kNormal);
        const std::int32_t hit = static_cast<std::int32_t>(128 + random() % 128);
        const GenerationKo ko = KnockOutChances(rolls, criticalRolls, c, static_cast<std::int16_t>(hp),
                                                {}, KoDepth::Ladder, {&plan, hit});
        const auto chain = [&](std::uint32_t normalWeight, std::uint32_t criticalWeight,
                               std::uint32_t hitWeight, std::uint32_t missWeight) {
            UseChain use;
            use.HP = hp;
            use.StrikesWeight[1] = 1;
            for (std::size_t i = 0; i < 39; ++i) {
                use.Strike.push_back({std::clamp(rolls[i], 0, hp), normalWeight});
                use.Strike.push_back({std::clamp(criticalRolls[i], 0, hp), criticalWeight});
            }
            return CountChain(std::move(use), plan, hitWeight, missWeight);
        };
        const auto u = static_cast<std::uint32_t>(c);
        const auto h = static_cast<std::uint32_t>(hit);
        const std::pair<const KoChance*, UseCounts> forms[] = {
            {&ko.Normal, chain(1, 0, 1, 0)},
            {&ko.WithCriticals, chain(256 - u, u, 1, 0)},
            {&ko.WithCriticalsAndMisses, chain(256 - u, u, h, 256 - h)}};
        for (const auto& [form, counts] : forms) ExpectChainCounts(*form, counts, trial);
    }
}

// Moves that strike several times a use, in both generations' ways, with and without steps
// between uses and misses: the sums of strikes, where they hold, give the chain's counts.
TEST(BetweenUses, StrikeSumsAgreeWithTheChain) {
    std::mt19937 random(2627);
    for (int trial = 0; trial < 60; ++trial) {
        const auto [rolls, criticalRolls] = RisingColumns(random, 5, 30, 3, 6);
        const std::int32_t hp = static_cast<std::int32_t>(60 + random() % 400);
        const std::int32_t c = static_cast<std::int32_t>(random() % 257);
        const BetweenUses conditions = random() % 3 != 0 ? RandomConditions(random, hp) : BetweenUses{};
        const Generation gen = random() % 2 == 0 ? Generation::RBY : Generation::GSC;
        const TurnPlan plan = PlanTurns(conditions, random() % 2 == 0, gen, hp, kNormal);
        const std::int32_t hit = random() % 2 == 0 ? 256 : static_cast<std::int32_t>(128 + random() % 128);
        const UseRule rule{random() % 3 == 0 ? Strikes::Two : Strikes::TwoToFive, random() % 2 == 0, 0};
        const GenerationKo ko = KnockOutChances(rolls, criticalRolls, c, static_cast<std::int16_t>(hp),
                                                rule, KoDepth::Ladder, {&plan, hit});
        const auto chain = [&](std::uint32_t normalWeight, std::uint32_t criticalWeight,
                               std::uint32_t hitWeight, std::uint32_t missWeight) {
            UseChain use;
            use.HP = hp;
            for (int s = 1; s <= 5; ++s) {
                const std::uint32_t w = StrikesWeight(rule.Count, s);
                if (!rule.OneRollPerUse) use.StrikesWeight[static_cast<std::size_t>(s)] = w;
                if (rule.OneRollPerUse ? w == 0 : s > 1) continue;
                for (std::size_t i = 0; i < 39; ++i) {
                    const int times = rule.OneRollPerUse ? s : 1;
                    const std::uint32_t weight = rule.OneRollPerUse ? w : 1;
                    use.Strike.push_back({std::min(std::clamp(rolls[i], 0, hp) * times, hp), weight * normalWeight});
                    use.Strike.push_back({std::min(std::clamp(criticalRolls[i], 0, hp) * times, hp), weight * criticalWeight});
                }
            }
            if (rule.OneRollPerUse) use.StrikesWeight[1] = 1;
            return CountChain(std::move(use), plan, hitWeight, missWeight);
        };
        const auto u = static_cast<std::uint32_t>(c);
        const auto h = static_cast<std::uint32_t>(hit);
        const std::pair<const KoChance*, UseCounts> forms[] = {
            {&ko.Normal, chain(1, 0, 1, 0)},
            {&ko.Critical, chain(0, 1, 1, 0)},
            {&ko.WithCriticals, chain(256 - u, u, 1, 0)},
            {&ko.WithCriticalsAndMisses, chain(256 - u, u, h, 256 - h)}};
        for (const auto& [form, counts] : forms) ExpectChainCounts(*form, counts, trial);
    }
}

// The sums of strikes four at a time (where the processor has AVX2) and one at a time answer
// alike, to the digit.
TEST(BetweenUses, StrikeSumsAnswerAlikeWithAndWithoutVectors) {
    std::mt19937 random(2628);
    for (int trial = 0; trial < 30; ++trial) {
        const auto [rolls, criticalRolls] = RisingColumns(random, 5, 40, 4, 6);
        const std::int32_t hp = static_cast<std::int32_t>(100 + random() % 900);
        const UseRule rule{random() % 3 == 0 ? Strikes::Two : Strikes::TwoToFive, random() % 2 == 0,
                           random() % 2 == 0 ? LeftoversRecovery(hp) : 0};
        const std::int32_t c = static_cast<std::int32_t>(random() % 257);
        const std::int32_t hit = random() % 2 == 0 ? 256 : 230;
        const auto chances = [&](bool vectors) {
            AllowVectorSums(vectors);
            GenerationKo ko = KnockOutChances(rolls, criticalRolls, c, static_cast<std::int16_t>(hp),
                                              rule, KoDepth::Ladder, {nullptr, hit});
            AllowVectorSums(true);
            return ko;
        };
        const GenerationKo with = chances(true);
        const GenerationKo without = chances(false);
        for (const auto& [a, b] : {std::pair{&with.Normal, &without.Normal}, {&with.Critical, &without.Critical},
                                   {&with.WithCriticals, &without.WithCriticals},
                                   {&with.WithCriticalsAndMisses, &without.WithCriticalsAndMisses}}) {
            ASSERT_EQ(a->Steps.size(), b->Steps.size()) << "trial " << trial;
            for (std::size_t i = 0; i < a->Steps.size(); ++i)
                EXPECT_EQ(a->Steps[i].Chance.Numerator.ToString(), b->Steps[i].Chance.Numerator.ToString())
                    << "trial " << trial;
        }
    }
}

}  // namespace
}  // namespace vantorel