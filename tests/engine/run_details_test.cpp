// SPDX-License-Identifier: MIT
// The details of a run's result: the rolls agree with the run's three numbers, the critical-hit
// chances, and the texts built from them.

#include <gtest/gtest.h>

#include <array>
#include <random>
#include <string>

#include "data/held_items.h"
#include "data/moves.h"
#include "data/species.h"
#include "data/weather.h"
#include "engine/run/calculation_run.h"
#include "engine/formulas/critical_chance.h"
#include "run_fixture.h"
#include "vantorel/report.h"

namespace vantorel {
namespace {

// The result of inputs the run accepts.
RunResult ResultOf(const BattleInputs& in) {
    RunResult result;
    // A refusal fails the calling test here without stopping it: the unfilled result is still
    // returned, so later checks in that test may fail as a consequence.
    EXPECT_EQ(RunCalculation(in, result), std::nullopt);
    return result;
}

// Random valid inputs; the texts live here, the inputs view them.
struct GeneratedSetup {
    // The values come from the one engine handed in, so the order of the draws is part of the
    // setup: adding, removing or swapping a draw changes what a given seed produces from there on.
    explicit GeneratedSetup(std::mt19937& random) {
        const auto pick = [&random](const auto& list) { return list[random() % list.size()]; };
        const auto number = [&random](int low, int high) {
            // Both ends are included: for 0 to 10 the remainder is taken of 11, which gives 0 to
            // 10 before low is added.
            return std::to_string(low + static_cast<int>(random() % (high - low + 1)));
        };
        static constexpr std::array<std::string_view, 13> kStages = {
            "-6", "-5", "-4", "-3", "-2", "-1", "0", "1", "2", "3", "4", "5", "6"};
        static constexpr std::array<std::string_view, 5> kRepeats = {"1", "2", "3", "4", "5"};
        static constexpr std::array<std::string_view, 7> kMagnitudes = {"4", "5", "6", "7",
                                                                        "8", "9", "10"};
        static constexpr std::array<std::string_view, 3> kTurns = {"1", "2", "3"};
        for (std::string& text : texts) text.clear();
        texts[0] = number(1, 100);   // level
        texts[1] = number(1, 999);   // HP
        // Drawn apart from the HP above, so the current HP may exceed it.
        texts[2] = number(1, 999);   // current HP
        texts[3] = number(1, 999);   // attack
        texts[4] = number(1, 999);   // special attack
        texts[5] = number(1, 999);   // special RBY
        texts[6] = number(1, 999);   // enemy HP
        texts[7] = number(1, 999);   // defense
        texts[8] = number(1, 999);   // special defense
        texts[9] = number(1, 999);   // enemy special RBY
        texts[10] = number(1, 255);  // happiness
        texts[11] = number(0, 10);   // rage builds
        in[Field::AttackPokemon] = pick(SpeciesRoster());
        in[Field::DefendPokemon] = pick(SpeciesRoster());
        in[Field::Skill] = pick(MoveCatalogue()).Name;
        // About one setup in four has no second move. The catalogue is drawn from only in the
        // other branch, so the number of draws differs between setups.
        in[Field::Skill2] = random() % 4 == 0 ? std::string_view() : pick(MoveCatalogue()).Name;
        in[Field::Level] = texts[0];
        in[Field::HP] = texts[1];
        in[Field::CurrentHP] = texts[2];
        in[Field::Attack] = texts[3];
        in[Field::SpecialAttack] = texts[4];
        in[Field::SpecialRBY] = texts[5];
        in[Field::EnemyHP] = texts[6];
        in[Field::Defense] = texts[7];
        in[Field::SpecialDefense] = texts[8];
        in[Field::EnemySpecialRBY] = texts[9];
        in[Field::Happiness] = texts[10];
        in[Field::RageBuilds] = texts[11];
        in[Field::AttackStage] = pick(kStages);
        in[Field::SpecialAttackStage] = pick(kStages);
        in[Field::DefenseStage] = pick(kStages);
        in[Field::SpecialDefenseStage] = pick(kStages);
        in[Field::Repeat] = pick(kRepeats);
        in[Field::Magnitude] = pick(kMagnitudes);
        in[Field::Turn] = pick(kTurns);
        in.SetTicked(Field::Burned, random() % 2);
        in.SetTicked(Field::DittoMetalPowder, random() % 2);
        in.SetTicked(Field::Reflect, random() % 2);
        in.SetTicked(Field::LightScreen, random() % 2);
        in.SetTicked(Field::BadgeEffect, random() % 2);
        in.SetTicked(Field::DefCurl, random() % 2);
        in[Field::Item] = pick(HeldItemList());
        in[Field::Weather] = pick(WeatherList());
        in.Mode = random() % 2 ? GameMode::Stadium : GameMode::CartGame;
    }

    // These strings must stay where they are for as long as the inputs are read: a copied or moved
    // setup could leave its inputs viewing the strings of its source.
    std::array<std::string, 12> texts;
    BattleInputs in;
};

// Reads the same damage in two ways, from the 39 rolls of the details and from the named numbers
// of the record. Factor 217 is the lowest roll, 255 the highest, and 236 lies 19 above 217, in the
// middle.
TEST(RunDetails, RollsAt217And236And255AreTheRunsNumbers) {
    // The fixed seed makes the trial number in a failure message enough to find the same setup
    // again.
    std::mt19937 random(217);
    int compared = 0;
    for (int trial = 0; trial < 3000; ++trial) {
        const GeneratedSetup generated(random);
        RunResult result;
        // A returned refusal means there is no result to compare, so the setup is passed over and
        // not counted.
        if (RunCalculation(generated.in, result)) continue;
        DamageResults results;
        result.WriteRecord(results);
        const RunDetails& details = result.Details();
        // Stops the test on a mismatch, because the number of moves sets which entries of
        // kDamageFields are read below.
        ASSERT_EQ(details.Moves.size(), generated.in[Field::Skill2].empty() ? 1u : 2u);
        for (std::size_t move = 0; move < details.Moves.size(); ++move) {
            for (std::size_t c = 0; c < kColumns.size(); ++c) {
                const Rolls& rolls = details.Moves[move].RollsOf(kColumns[c]);
                for (std::size_t r = 0; r < 3; ++r) {
                    // The fields run by move, then column, then roll, and four columns of three
                    // rolls make the 12 for each move. The last roll of the second move's third
                    // column is 1 x 12 + 2 x 3 + 2 = 20.
                    const DamageField& field = kDamageFields[move * 12 + c * 3 + r];
                    // Member is a pointer to a member of the record, and the dot binds tighter
                    // than the .* operator, so this reads results.*(field.Member).
                    EXPECT_EQ(rolls[kRunRollIndex[r]], results.*field.Member)
                        << field.Name << " in trial " << trial;
                }
            }
        }
        ++compared;
    }
    // Without this floor the test would pass even if each setup were refused and nothing compared.
    EXPECT_GT(compared, 2000);  // the generator mostly makes setups the run accepts
}

// Starts from a filled result and runs two refused calculations into it, one stopped by an input
// and one by the size of the damage. Both must leave the first run readable.
TEST(RunCalculation, ARefusalLeavesTheResultAsItWas) {
    RunResult result = ResultOf(testing::MewtwoAgainstChansey());
    ASSERT_FALSE(result.Details().Moves.empty());
    BattleInputs in = testing::MewtwoAgainstChansey();
    in[Field::EnemyHP] = "0";
    EXPECT_TRUE(RunCalculation(in, result).has_value());
    // Damage beyond 32 bits, on the second move only: nothing of the first is written either.
    in = testing::MewtwoAgainstChansey();
    // A different attacker and a second move make a partial write visible: the result would then
    // name Pikachu or count two moves. Psychic keeps the fixture's special stats, while Tackle, a
    // physical move, gets 999 Attack against 1 Defense.
    in[Field::AttackPokemon] = "Pikachu";
    in[Field::Level] = "-16384";
    in[Field::Attack] = "999";
    in[Field::Defense] = "1";
    in[Field::Skill2] = "Tackle";
    in[Field::RageBuilds] = "32766";
    const std::optional<Refusal> refusal = RunCalculation(in, result);
    ASSERT_TRUE(refusal.has_value());
    EXPECT_EQ(refusal->Reason, RefusalReason::DamageTooLarge);
    EXPECT_EQ(result.AttackPokemon(), "Mewtwo");
    EXPECT_EQ(result.MoveCount(), 1u);
    EXPECT_TRUE(result.DetailsCounted());
}

TEST(CriticalChance, FollowsBaseSpeedAndTheHighCriticalMoves) {
    struct Case {
        const char* Attacker;
        const char* Skill;
        // Chances are counted in 256ths, so 65 means 65/256, about 25.4%.
        std::int32_t Gen1, Gen2;
    };
    // Shuckle shows that generation 1 halves the base Speed and rounds down before multiplying: 5
    // / 2 gives 2, and 2 x 8 = 16, where 5 x 4 would give 20. Generation 2 ignores Speed and has
    // only the two steps 17 and 64 here.
    const Case cases[] = {
        {"Mewtwo", "Psychic", 65, 17},        // base Speed 130
        {"Mewtwo", "Slash", 255, 64},         // 8 x 65, capped
        {"Shuckle", "Slash", 16, 64},         // base Speed 5: 2, doubled three times
        {"Machamp", "Karate Chop", 216, 64},  // base Speed 55: 27 x 8
        {"Lugia", "Aeroblast", 0, 64},        // no generation-1 power
        {"Machamp", "Cross Chop", 0, 64},    {"Chansey", "Razor Leaf", 200, 64},  // base Speed 50
        {"Kingler", "Crabhammer", 255, 64},  // base Speed 75: 37 x 8 = 296, capped
    };
    for (const Case& c : cases) {
        const std::optional<MoveId> id = FindMove(c.Skill);
        ASSERT_TRUE(id) << c.Skill;
        const MoveEntry& move = Move(*id);
        // The power decides whether there is a chance at all: Aeroblast and Cross Chop have none
        // in generation 1, so their chance there is 0 whatever the attacker's Speed.
        EXPECT_EQ(Gen1CriticalChance(c.Attacker, c.Skill, move.RBYPower), c.Gen1) << c.Skill;
        EXPECT_EQ(Gen2CriticalChance(c.Skill, move.GSCPower), c.Gen2) << c.Skill;
    }
    // No power or an unknown attacker gives a chance of 0 rather than an error.
    EXPECT_EQ(Gen2CriticalChance("Psychic", 0), 0);
    EXPECT_EQ(Gen1CriticalChance("Nobody", "Psychic", 90), 0);
}

TEST(DetailsReport, DescriptionLinesAndTooltip) {
    BattleInputs in = testing::MewtwoAgainstChansey();
    in[Field::Skill2] = "Ice Beam";
    const RunResult result = ResultOf(in);
    const std::vector<std::string> lines = DescriptionLines(result);
    ASSERT_EQ(lines.size(), 8u);
    // Percentages are cut, not rounded: 130 / 703 is 18.49% and prints as 18.4. Four hits reach at
    // most 4 x 153 = 612, so 5HKO is the first possible, and 6 x 130 = 780 makes six hits certain.
    EXPECT_EQ(lines[0],
              "RBY: Mewtwo Psychic vs. Chansey: 130-153 (18.4 - 21.7%) -- 58.9% chance to 5HKO; "
              "8.4% chance to 3HKO with critical hits");
    // Two critical hits give at most 606 of 703 HP and three give at least 771, hence a guarantee
    // with no chance before it.
    EXPECT_EQ(lines[1],
              "RBY: Mewtwo Psychic vs. Chansey on a critical hit: 257-303 (36.5 - 43.1%) -- "
              "guaranteed 3HKO");
    // Each move has four lines, in the order RBY, RBY critical, GSC, GSC critical, so index 6 is
    // the second move's plain GSC line.
    EXPECT_EQ(lines[6],
              "GSC: Mewtwo Ice Beam vs. Chansey: 91-107 (12.9 - 15.2%) -- 15.9% chance to 7HKO; "
              "< 0.1% chance to 4HKO with critical hits");
    // Because chances are cut to one decimal, one just short of certain stays at 99.9% and cannot
    // be mistaken for a guarantee.
    EXPECT_EQ(CellTooltip(result, 0, Column::RBY),
              "RBY Psychic, the 39 rolls (random factor 217 to 255):\n"
              "130, 130, 131, 132, 132, 133, 133, 134, 135, 135, 136, 136, 137,\n"
              "138, 138, 139, 139, 140, 141, 141, 142, 142, 143, 144, 144, 145,\n"
              "145, 146, 147, 147, 148, 148, 149, 150, 150, 151, 151, 152, 153\n"
              "Without critical hits:\n"
              "58.9% chance to 5HKO, guaranteed 6HKO\n"
              "With critical hits (65/256 a hit):\n"
              "8.4% chance to 3HKO, 48.8% chance to 4HKO, 90.5% chance to 5HKO,\n"
              "guaranteed 6HKO\n"
              // Generation 1's 1/256 miss: never certain, no clause on the line.
              "With critical hits and misses (65/256 a hit, 255/256 to hit):\n"
              "8.3% chance to 3HKO, 48.1% chance to 4HKO, 89.6% chance to 5HKO,\n"
              "99.7% chance to 6HKO, 99.9% chance to 7HKO, 99.9% chance to 8HKO,\n"
              "99.9% chance to 9HKO, 99.9% chance to 10HKO");
    // A critical column opens with the case where each hit is critical and then gives the mixed
    // chances. Eight plain hits already do 8 x 91 = 728, so 8HKO is guaranteed.
    EXPECT_TRUE(CellTooltip(result, 1, Column::GSCCritical)
                    .ends_with("\nEvery hit critical:\nguaranteed 4HKO\n"
                               "With critical hits (17/256 a hit):\n< 0.1% chance to 4HKO, 0.8% "
                               "chance to 5HKO, 10.2% chance to 6HKO,\n48.0% chance to 7HKO, "
                               "guaranteed 8HKO"));
}

TEST(DetailsReport, NoDamageAndNoPositiveHP) {
    BattleInputs in = testing::MewtwoAgainstChansey();
    in[Field::DefendPokemon] = "Gengar";
    in[Field::Skill] = "Body Slam";  // Normal cannot touch Ghost
    // Zero is refused, but a negative HP is accepted. There is no HP to take a share of, so the
    // line ends after the damage and the tooltip has no chances.
    in[Field::EnemyHP] = "-20";
    RunResult result = ResultOf(in);
    EXPECT_EQ(DescriptionLine(result, 0, Column::RBY), "RBY: Mewtwo Body Slam vs. Gengar: 0-0");
    EXPECT_EQ(CellTooltip(result, 0, Column::GSC).find("critical hits"), std::string::npos);
    // With positive HP the percentages return, and a knock-out that cannot happen is put in words
    // instead of a chance.
    in[Field::EnemyHP] = "323";
    result = ResultOf(in);
    EXPECT_EQ(DescriptionLine(result, 0, Column::GSCCritical),
              "GSC: Mewtwo Body Slam vs. Gengar on a critical hit: 0-0 (0.0 - 0.0%) -- "
              "does no damage");
    EXPECT_EQ(DescriptionLine(result, 0, Column::GSC),
              "GSC: Mewtwo Body Slam vs. Gengar: 0-0 (0.0 - 0.0%) -- does no damage");
}

}  // namespace
}  // namespace vantorel
