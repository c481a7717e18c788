// SPDX-License-Identifier: MIT
// The cartridge's rules beside the classic ones: each case is worked out by hand under both, and
// each rule changes at least one number.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <memory>
#include <string>

#include "engine/formulas/cartridge_pairs.h"
#include "engine/formulas/cartridge_steps.h"
#include "engine/form/max_stat.h"
#include "engine/formulas/stat_pairs.h"
#include "run_fixture.h"
#include "vantorel/details.h"
#include "vantorel/form.h"
#include "vantorel/report.h"
#include "vantorel/set.h"
#include "vantorel/sweep.h"

namespace vantorel {
namespace {

using testing::MewtwoAgainstChansey;
using testing::Prepared;

// The pass's six numbers: minimum, average, maximum, then the same on a critical hit.
enum Slot : std::size_t { Min, Avg, Max, CritMin, CritAvg, CritMax };
enum class Gen { RBY, GSC };

// `set`: the attacker's, as the form passes a remembered one.
std::array<Damage, 6> Pass(BattleInputs in, Rules rules, Gen gen,
                           const Set* set = nullptr) {
    in.Rules = rules;
    Prepared p(in);
    EXPECT_EQ(p.Message, "");
    p.Setup.Attacker.Set = set;
    const MoveContext move = p.Move(in[Field::Skill]);
    const PassBase base =
        gen == Gen::RBY ? Generation1Pass(p.Battle, move) : Generation2Pass(p.Battle, move);
    std::array<Damage, 6> damage{};
    for (std::size_t i = 0; i < kStatisticCount; ++i) {
        const auto factor = static_cast<std::int16_t>(kStatisticFactors[i]);
        const bool keepsOne = rules == Rules::Cartridge;
        damage[i] = ApplyRandom(base.Normal, factor, keepsOne);
        damage[kStatisticCount + i] = ApplyRandom(base.Critical, factor, keepsOne);
    }
    return damage;
}

struct RunCase {
    const char* name;
    std::function<void(BattleInputs&)> change;  // on Mewtwo's Psychic against Chansey
    Gen gen;
    Slot slot;
    Damage cartridge;
    Damage classic;
};

TEST(CartridgeRules, HandWorkedNumbersOfBothGenerations) {
    const auto tackle = [](const char* attack, const char* defense) {
        return [=](BattleInputs& in) {
            in[Field::Skill] = "Tackle";
            in[Field::Attack] = attack;
            in[Field::Defense] = defense;
        };
    };
    const auto happiness = [&](const char* skill, const char* value) {
        return [=](BattleInputs& in) {
            tackle("200", "100")(in);
            in[Field::Skill] = skill;
            in[Field::Happiness] = value;
        };
    };
    const auto solarBeamInRain = [](BattleInputs& in) {
        in[Field::Skill] = "Solar Beam";
        in[Field::Weather] = "Rain Dance";
    };
    const auto badged = [](std::function<void(BattleInputs&)> change) {
        return [=](BattleInputs& in) {
            change(in);
            in.SetTicked(Field::BadgeEffect, true);
        };
    };
    const RunCase cases[] = {
        // The division by 4 floors: 406 / 4 is 101 (classic 102), 308 / 4 is 77.
        // 42 x 101 x 90 / 77 -> 4958, / 50 -> 99, + 2, x 1.5 STAB -> 151; x 217 / 255 -> 128.
        {"quarter floored", [](BattleInputs&) {}, Gen::RBY, Min, 128, 130},
        {"quarter floored", [](BattleInputs&) {}, Gen::RBY, Max, 151, 153},
        {"quarter floored", [](BattleInputs&) {}, Gen::GSC, Min, 128, 130},
        {"quarter floored", [](BattleInputs&) {}, Gen::GSC, Max, 151, 153},
        // Generation 1's critical hit: level factor floor(4 x 100 / 5) + 2 = 82, no doubling.
        // 82 x 101 x 90 / 77 -> 9680, / 50 -> 193, + 2 -> 195, x 1.5 -> 292; x 217 / 255 -> 248.
        {"gen-1 critical, Mewtwo", [](BattleInputs&) {}, Gen::RBY, CritMin, 248, 257},
        {"gen-1 critical, Mewtwo", [](BattleInputs&) {}, Gen::RBY, CritMax, 292, 303},
        // Generation 2 doubles the base damage: 99 x 2 + 2 = 200, x 1.5 -> 300.
        {"gen-2 critical, Mewtwo", [](BattleInputs&) {}, Gen::GSC, CritMax, 300, 303},
        // The stage table: 300 at -1 is 198 (classic 200); 42 x 198 x 35 / 108 -> 2695,
        // / 50 -> 53, + 2 -> 55 (classic 2722 -> 54 -> 56).
        {"stage -1 from the table",
         [&](BattleInputs& in) {
             tackle("300", "108")(in);
             in[Field::AttackStage] = "-1";
         },
         Gen::RBY, Max, 55, 56},
        {"stage -1 from the table",
         [&](BattleInputs& in) {
             tackle("300", "108")(in);
             in[Field::AttackStage] = "-1";
         },
         Gen::GSC, Max, 55, 56},
        // Burn floors 103 / 2 to 51 (classic 52): 42 x 51 x 35 / 100 -> 749, / 50 -> 14, + 2.
        {"burn floored",
         [&](BattleInputs& in) {
             tackle("103", "100")(in);
             in.SetTicked(Field::Burned, true);
         },
         Gen::RBY, Max, 16, 17},
        // Metal Powder floors 101 x 1.5 to 151 (classic 152): 42 x 200 x 90 / 151 -> 5006,
        // / 50 -> 100, + 2, x 1.5 -> 153 (classic 4973 -> 99 -> 151).
        {"Metal Powder floored",
         [](BattleInputs& in) {
             in[Field::SpecialAttack] = "200";
             in[Field::SpecialDefense] = "101";
             in.SetTicked(Field::DittoMetalPowder, true);
         },
         Gen::GSC, Max, 153, 151},
        // Explosion halves after the division: (300, 301) -> (75, 75) -> 37; the classic
        // order halves 301 to 150 first, then (300, 150) -> (75, 38).
        // 42 x 75 x 170 / 37 -> 14472, / 50 -> 289, + 2 = 291 (classic 14092 -> 281 -> 283).
        {"Explosion after the quarter",
         [&](BattleInputs& in) {
             tackle("300", "301")(in);
             in[Field::Skill] = "Explosion";
         },
         Gen::RBY, Max, 291, 283},
        // Generation 2's Explosion (power 250) on the same pair: 42 x 75 x 250 / 37 -> 21283,
        // / 50 -> 425, + 2 = 427 (classic 20723 -> 414 -> 416).
        {"Explosion after the quarter",
         [&](BattleInputs& in) {
             tackle("300", "301")(in);
             in[Field::Skill] = "Explosion";
         },
         Gen::GSC, Max, 427, 416},
        // Generation 1's critical hit ignores the stage, the burn, Reflect and the badge:
        // 82 x 200 x 35 / 100 -> 5740, / 50 -> 114, + 2 = 116. Classic: (100, 200) after the
        // burn and Reflect, 42 x 100 x 35 / 200 -> 735 -> 14, x 2 + 2 = 30, x 1.125 -> 33.
        {"gen-1 critical takes the stats as typed",
         [&](BattleInputs& in) {
             tackle("200", "100")(in);
             in[Field::AttackStage] = "2";
             in.SetTicked(Field::Burned, true);
             in.SetTicked(Field::Reflect, true);
             in.SetTicked(Field::BadgeEffect, true);
         },
         Gen::RBY, CritMax, 116, 33},
        // Generation 2's critical hit with the Attack stage above the Defense stage keeps the
        // normal hit's pair: (400, 150) -> (100, 37); 42 x 100 x 35 / 37 -> 3972, / 50 -> 79,
        // x 2 + 2 = 160. Classic prefers the plain pair (200, 150): 1960 -> 39, x 2 + 2 = 80.
        {"gen-2 critical keeps a raised stage",
         [&](BattleInputs& in) {
             tackle("200", "150")(in);
             in[Field::AttackStage] = "2";
         },
         Gen::GSC, CritMax, 160, 80},
        // Stages level (0 and 0): the stats as typed, no burn, no Reflect: 42 x 200 x 35 / 100
        // -> 2940, / 50 -> 58, x 2 + 2 = 118. Classic: burned (100, 100), then Reflect doubles
        // the defending value after the scaling: 735 -> 14, x 2 + 2 = 30.
        {"gen-2 critical drops burn and Reflect",
         [&](BattleInputs& in) {
             tackle("200", "100")(in);
             in.SetTicked(Field::Burned, true);
             in.SetTicked(Field::Reflect, true);
         },
         Gen::GSC, CritMax, 118, 30},
        // Charcoal boosts the base damage, not the power: 42 x 200 x 95 / 100 -> 7980, / 50
        // -> 159, x 110 / 100 -> 174, + 2 = 176; classic power 104.5: 8778 -> 175 + 2 = 177.
        {"Charcoal on the base damage",
         [](BattleInputs& in) {
             in[Field::Skill] = "Flamethrower";
             in[Field::SpecialAttack] = "200";
             in[Field::SpecialDefense] = "100";
             in[Field::Item] = "Charcoal";
         },
         Gen::GSC, Max, 176, 177},
        // ... before the critical doubling: 174 x 2 + 2 = 350 (classic 175 x 2 + 2 = 352).
        {"Charcoal before the critical doubling",
         [](BattleInputs& in) {
             in[Field::Skill] = "Flamethrower";
             in[Field::SpecialAttack] = "200";
             in[Field::SpecialDefense] = "100";
             in[Field::Item] = "Charcoal";
         },
         Gen::GSC, CritMax, 350, 352},
        // Rain halves "Solar Beam" once no type row matched: (406, 308) -> (101, 77);
        // 42 x 101 x 120 / 77 -> 6610, / 50 -> 132, + 2 = 134, x 0.5 -> 67. The classic rules
        // leave it: (102, 77) -> 6676 -> 133 + 2 = 135. The critical hit: the same pair.
        {"Solar Beam halved in rain", solarBeamInRain, Gen::GSC, Max, 67, 135},
        // 132 x 2 + 2 = 266, x 0.5; classic 133 x 2 + 2.
        {"Solar Beam halved in rain", solarBeamInRain, Gen::GSC, CritMax, 133, 268},
        // Return's power floors: 254 x 10 / 25 -> 101 (classic 101.6). On (200, 100):
        // 42 x 200 x 101 / 100 -> 8484, / 50 -> 169, + 2 = 171 (classic 8534 -> 170 + 2).
        {"Return at 254 floored", happiness("Return", "254"), Gen::GSC, Max, 171, 172},
        // Frustration from 255 - happiness: at 1, 254 x 10 / 25 -> 101 (classic 102 / 1).
        {"Frustration at 1", happiness("Frustration", "1"), Gen::GSC, Max, 171, 173},
        // Power 0 does no damage at all (classic: 0.8 -> 67 / 50 -> 1, + 2 = 3) ...
        {"Return at 2 does no damage", happiness("Return", "2"), Gen::GSC, Max, 0, 3},
        {"Return at 2 does no damage", happiness("Return", "2"), Gen::GSC, CritMax, 0, 4},
        {"Frustration at 255 does no damage", happiness("Frustration", "255"), Gen::GSC, Max, 0, 2},
        // ... but the badge's boost lifts that 0 to 1, which the random factor leaves as it is
        // (classic: 3 x 1.125 -> 3; x 217 / 255 -> 2).
        {"Return at 2 with the badge", badged(happiness("Return", "2")), Gen::GSC, Min, 1, 2},
        {"Return at 2 with the badge", badged(happiness("Return", "2")), Gen::GSC, CritMax, 1, 4},
    };
    for (const RunCase& c : cases) {
        SCOPED_TRACE(c.name);
        BattleInputs in = MewtwoAgainstChansey();
        c.change(in);
        EXPECT_EQ(Pass(in, Rules::Cartridge, c.gen)[c.slot], c.cartridge);
        EXPECT_EQ(Pass(in, Rules::Classic, c.gen)[c.slot], c.classic);
    }
}

// Frustration at happiness 0 is the cartridge's 102, no error; a happiness beyond the
// cartridge's byte is refused for the happiness moves only.
TEST(CartridgeRules, HappinessWithinTheCartridgesByte) {
    BattleInputs in = MewtwoAgainstChansey();
    in[Field::Attack] = "200";
    in[Field::Defense] = "100";
    in[Field::Skill] = "Frustration";
    in[Field::Happiness] = "0";
    // 42 x 200 x 102 / 100 -> 8568, / 50 -> 171, + 2 = 173.
    EXPECT_EQ(Pass(in, Rules::Cartridge, Gen::GSC)[Max], 173);
    in.Rules = Rules::Classic;
    DamageResults record{};
    EXPECT_EQ(testing::CalculateRecord(in, record),
              "Please input a Happiness other than 0 for Frustration.");
    for (const char* skill : {"Return", "Frustration"}) {
        for (const char* value : {"256", "-1"}) {
            SCOPED_TRACE(std::string(skill) + " at " + value);
            in[Field::Skill] = skill;
            in[Field::Happiness] = value;
            in.Rules = Rules::Cartridge;
            EXPECT_EQ(testing::CalculateRecord(in, record),
                      "Please enter a number from 0 to 255 for Happiness.");
            in.Rules = Rules::Classic;
            EXPECT_EQ(testing::CalculateRecord(in, record), std::nullopt);
        }
    }
    in[Field::Skill] = "Psychic";
    in.Rules = Rules::Cartridge;
    EXPECT_EQ(testing::CalculateRecord(in, record), std::nullopt);
}

TEST(CartridgeRules, HiddenPowersPowerFromTheDVs) {
    struct {
        SetDVs DVs;  // Attack, Defense, Speed, Special
        std::string_view Type;
        std::int32_t Power;
    } const cases[] = {
        {{15, 13, 15, 15}, "Ice", 70},  {{8, 8, 8, 8}, "Fighting", 68},
        {{7, 7, 7, 7}, "Dark", 32},     {{15, 15, 15, 15}, "Dark", 70},
        {{0, 0, 0, 3}, "Fighting", 32}, {{0, 0, 0, 8}, "Fighting", 33},
        {{0, 0, 0, 0}, "Fighting", 31},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(HiddenPowerType(c.DVs), c.Type);
        EXPECT_EQ(HiddenPowerBasePower(c.DVs), c.Power) << c.Type << ' ' << c.Power;
    }

    // Against Chansey "HP Fighting" is physical, (318, 108) -> (79, 27), and x 2: at 68
    // 42 x 79 x 68 / 27 -> 8356, / 50 -> 167, + 2 = 169, x 2 = 338; at 70 8602 -> 172 -> 348.
    // "HP Dark" is special, (406, 308) -> (101, 77): at 32 42 x 101 x 32 / 77 -> 1762, / 50 ->
    // 35, + 2 = 37; the classic rules' 70 on (102, 77): 3894 -> 77 + 2 = 79.
    BattleInputs in = MewtwoAgainstChansey();
    const auto withDVs = [](SetDVs dvs) {
        Set set;
        set.DVs = dvs;
        return set;
    };
    const Set eights = withDVs({8, 8, 8, 8});
    const Set sevens = withDVs({7, 7, 7, 7});
    in[Field::Skill] = "HP Fighting";
    EXPECT_EQ(Pass(in, Rules::Cartridge, Gen::GSC)[Max], 348);  // no set: 70
    EXPECT_EQ(Pass(in, Rules::Cartridge, Gen::GSC, &eights)[Max], 338);
    in[Field::Skill] = "HP Dark";
    EXPECT_EQ(Pass(in, Rules::Cartridge, Gen::GSC, &sevens)[Max], 37);
    EXPECT_EQ(Pass(in, Rules::Classic, Gen::GSC, &sevens)[Max], 79);
}

// The set's DVs reach the run while the form remembers the set. Its Attack of 304 (DV 8,
// stat experience 63504) against Chansey's 108: (76, 27); "HP Fighting" at 68: 42 x 76 x 68 /
// 27 -> 8039, / 50 -> 160, + 2 = 162, x 2 = 324; at 70: 8275 -> 165 + 2 = 167, x 2 = 334.
TEST(CartridgeRules, HiddenPowerTakesTheAttackerSetsDVs) {
    Form form;
    form.SetRules(Rules::Cartridge);
    ASSERT_EQ(form.ApplySet(Side::Attacker,
                            "Mewtwo\nIVs: 16 Atk / 16 Def / 16 Spe / 16 SpA / 16 SpD\n"
                            "- Hidden Power [Fighting]\n")
                  .Error,
              "");
    form.Set(Field::DefendPokemon, "Chansey");
    ASSERT_FALSE(form.MaxStat(Side::Defender).Refusal);
    ASSERT_FALSE(form.Calculate());
    EXPECT_EQ(form.Results().GSCMaxDamage, 324);
    form.SetRules(Rules::Classic);
    ASSERT_FALSE(form.Calculate());
    EXPECT_EQ(form.Results().GSCMaxDamage, 334);
    // The table against defenders takes them for every pair of the set's moves.
    form.SetRules(Rules::Cartridge);
    ASSERT_EQ(form.ApplySet(Side::Attacker,
                            "Mewtwo\nIVs: 16 Atk / 16 Def / 16 Spe / 16 SpA / 16 SpD\n"
                            "- Psychic\n- Ice Beam\n- Hidden Power [Fighting]\n")
                  .Error,
              "");
    SweepDefender chansey;
    chansey.Species = *FindSpecies("Chansey");
    chansey.Level = 100;
    chansey.HP = 703;
    chansey.Defense = 108;
    chansey.SpecialDefense = 308;
    chansey.SpecialRBY = 308;
    const SweepOutcome table = Sweep(form, {chansey});
    ASSERT_FALSE(table.Refusal);
    const auto row = std::find_if(table.Rows.begin(), table.Rows.end(),
                                  [](const SweepRow& r) { return r.Move == "HP Fighting"; });
    ASSERT_NE(row, table.Rows.end());
    EXPECT_EQ(row->Of(Generation::GSC).Maximum, 324);
    // A box the set wrote changes: the set, and its DVs, are forgotten.
    form.Set(Field::Skill, "HP Fighting");
    ASSERT_FALSE(form.SideSet(Side::Attacker));
    ASSERT_FALSE(form.Calculate());
    EXPECT_EQ(form.Results().GSCMaxDamage, 334);
}

TEST(CartridgeRules, StagesFromTheTableFloored) {
    for (int stage = -6; stage <= 6; ++stage) {
        const std::int64_t percent = cartridge_steps::StagePercent(stage);
        EXPECT_EQ(cartridge_steps::Staged(300, static_cast<double>(percent)), 3 * percent);
    }
    EXPECT_EQ(cartridge_steps::StagePercent(-1), 66);
    EXPECT_EQ(cartridge_steps::Staged(299, 66), 197);   // 197.34
    EXPECT_EQ(cartridge_steps::Staged(-3, 50), -2);     // the floor, below 0 too
    EXPECT_EQ(cartridge_steps::Staged(100, 112.5), 112);  // a fractional Rage bonus

    // Rage adds 50 per 100 a build to generation 1's Attack, capped at 400.
    BattleInputs in = MewtwoAgainstChansey();
    in.Rules = Rules::Cartridge;
    in[Field::Attack] = "301";
    in[Field::AttackStage] = "-1";
    in[Field::RageBuilds] = "1";
    const Prepared rage(in);
    EXPECT_EQ(rage.Battle.Gen1StagedAttack, 349);  // 301 x 116 / 100 = 349.16
    EXPECT_EQ(rage.Battle.Gen2StagedAttack, 198);  // 301 x 66 / 100 = 198.66
    in[Field::AttackStage] = "6";
    EXPECT_EQ(Prepared(in).Battle.Gen1StagedAttack, 1204);
}

TEST(CartridgeRules, PairsOfTheDefendingValuesOrder) {
    BattleInputs in = MewtwoAgainstChansey();
    in.Rules = Rules::Cartridge;
    in[Field::Skill] = "Tackle";
    in[Field::Attack] = "100";
    in[Field::Defense] = "301";
    in.SetTicked(Field::DittoMetalPowder, true);
    // (100, 301) -> (25, 75), then Metal Powder 112 (classic: 452 first, then 113).
    EXPECT_EQ(Gen2Pairs(Prepared(in).Battle, Prepared(in).Move("Tackle")).Normal,
              (StatPair{25, 112}));
    // Explosion halves after Metal Powder: 112 -> 56.
    EXPECT_EQ(Gen2Pairs(Prepared(in).Battle, Prepared(in).Move("Explosion")).Normal,
              (StatPair{25, 56}));
    // 999 / 4 floors to 249; a scaled value of 1 halves to 0 and is raised back to 1.
    in.SetTicked(Field::DittoMetalPowder, false);
    in[Field::Attack] = "1000";
    in[Field::Defense] = "1";
    const Prepared p(in);
    EXPECT_EQ(CartridgeGen1Pair(p.Battle, p.Move("Explosion"), false), (StatPair{249, 1}));
    EXPECT_EQ(Gen2Pairs(p.Battle, p.Move("Explosion")).Critical, (StatPair{249, 1}));
}

TEST(CartridgeRules, MaxStatFromDV15AndStatExperience65535) {
    const struct {
        Side side;
        const char* species;
        const char* level;
        std::array<std::string, 4> cartridge;
        std::array<std::string, 4> classic;
    } cases[] = {
        {Side::Attacker, "Mewtwo", "99", {"410", "314", "401", "401"},
         {"411", "315", "402", "402"}},
        {Side::Attacker, "Mewtwo", "", {"415", "318", "406", "406"},
         {"415", "318", "406", "406"}},
        {Side::Defender, "Chansey", "100", {"703", "108", "308", "308"},
         {"703", "108", "308", "308"}},
        {Side::Attacker, "Chikorita", "100", {"293", "196", "196", "98"},
         {"293", "196", "196", "98"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.species) + " at " + c.level);
        EXPECT_EQ(MaxStat(c.side, c.species, c.level, Rules::Cartridge).Fill.StatTexts,
                  c.cartridge);
        EXPECT_EQ(MaxStat(c.side, c.species, c.level, Rules::Classic).Fill.StatTexts, c.classic);
    }
}

// The form carries its rules into "Max Stat", the run and the details; Reset() returns to the
// classic rules, the window's three resets keep them.
TEST(CartridgeRules, TheFormCarriesItsRules) {
    const auto prepared = [](Rules rules, const char* attacker, const char* defender,
                             const char* skill) {
        Form form;
        form.SetRules(rules);
        form.Set(Field::AttackPokemon, attacker);
        form.Set(Field::DefendPokemon, defender);
        form.Set(Field::Skill, skill);
        EXPECT_FALSE(form.MaxStat(Side::Attacker).Refusal);
        EXPECT_FALSE(form.MaxStat(Side::Defender).Refusal);
        return form;
    };
    Form form = prepared(Rules::Cartridge, "Mewtwo", "Chansey", "Psychic");
    form.ResetAttacker();
    form.ResetDefender();
    form.ResetConditions();
    EXPECT_EQ(form.Rules(), Rules::Cartridge);
    EXPECT_FALSE(form.MaxStat(Side::Attacker).Refusal);
    EXPECT_FALSE(form.MaxStat(Side::Defender).Refusal);
    ASSERT_FALSE(form.Calculate());
    const DamageResults& r = form.Results();
    EXPECT_EQ(r.RBYMinDamage, 128);
    EXPECT_EQ(r.RBYMaxDamage, 151);
    EXPECT_EQ(r.RBYCHMinDamage, 248);
    EXPECT_EQ(r.RBYCHMaxDamage, 292);

    // Tauros's critical Body Slam on Snorlax: (298, 228) -> (74, 57); 82 x 74 x 85 / 57 ->
    // 9048, / 50 -> 180, + 2, x 1.5 STAB -> 273: rolls 232 to 273 against 523 HP. The classic
    // rules' 279 (base 92, doubled) give 237 to 279.
    const auto critical2HKO = [&](Rules rules) {
        Form tauros = prepared(rules, "Tauros", "Snorlax", "Body Slam");
        EXPECT_FALSE(tauros.Calculate());
        return KoHeadline(tauros.Result().Details().Moves.at(0).KoOf(Column::RBYCritical));
    };
    EXPECT_EQ(critical2HKO(Rules::Cartridge), "15.8% chance to 2HKO");
    EXPECT_EQ(critical2HKO(Rules::Classic), "34.7% chance to 2HKO");

    form.Reset();
    EXPECT_EQ(form.Rules(), Rules::Classic);
}

TEST(CartridgeRules, NamesReadBack) {
    for (const Rules rules : kAllRules) EXPECT_EQ(FindRules(RulesName(rules)), rules);
    EXPECT_EQ(FindRules("cartridge"), std::nullopt);
}

std::string FirstLine(const std::string& text) {
    return text.substr(0, text.find('\n'));
}

// The texts that say what was calculated name the cartridge's rules; the results window's
// caption stays as it is, and the classic rules add nothing anywhere.
TEST(CartridgeRules, TextsOfTheRunSayWhichRules) {
    const auto run = [](Rules rules) {
        Form form;
        form.SetRules(rules);
        form.Set(Field::AttackPokemon, "Mewtwo");
        form.Set(Field::DefendPokemon, "Chansey");
        form.Set(Field::Skill, "Psychic");
        form.Set(Field::Skill2, "Ice Beam");
        form.MaxStat(Side::Attacker);
        form.MaxStat(Side::Defender);
        EXPECT_FALSE(form.Calculate());
        return form;
    };
    const Form cartridge = run(Rules::Cartridge);
    const RunResult& result = cartridge.Result();
    EXPECT_EQ(ResultsCaption(result), "Mewtwo's Psychic & Ice Beam vs. Chansey");
    EXPECT_EQ(DescriptionLine(result, 0, Column::RBY),
              "RBY: Mewtwo Psychic vs. Chansey: 128-151 (18.2 - 21.4%) -- 34.5% chance to 5HKO; "
              "3.3% chance to 3HKO with critical hits (cartridge rules)");
    EXPECT_EQ(DescriptionLine(result, 0, Column::RBYCritical),
              "RBY: Mewtwo Psychic vs. Chansey on a critical hit: 248-292 (35.2 - 41.5%) -- "
              "guaranteed 3HKO (cartridge rules)");
    for (const std::string& line : DescriptionLines(result))
        EXPECT_TRUE(line.ends_with(" (cartridge rules)")) << line;
    EXPECT_EQ(FirstLine(CellTooltip(result, 1, Column::GSCCritical)),
              "GSC CH Ice Beam, the 39 rolls (random factor 217 to 255) (cartridge rules):");
    const std::string caption = "Mewtwo's Psychic & Ice Beam vs. Chansey (cartridge rules)";
    EXPECT_EQ(FirstLine(PlainTextSummary(result)), caption);
    EXPECT_TRUE(PlainTextSummary(result).ends_with(" (cartridge rules)\n"));
    EXPECT_EQ(FirstLine(DetailsText(result)), caption);
    EXPECT_EQ(FirstLine(ResultsTableText(result)), caption);

    const Form classic = run(Rules::Classic);
    for (const std::string& text :
         {PlainTextSummary(classic.Result()), DetailsText(classic.Result()),
          ResultsTableText(classic.Result()), CellTooltip(classic.Result(), 0, Column::RBY)})
        EXPECT_EQ(text.find("cartridge"), std::string::npos) << text;
}

}  // namespace
}  // namespace vantorel
