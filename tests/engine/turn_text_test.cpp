// SPDX-License-Identifier: MIT
// The texts of what acts between uses: the headline names what was counted that can change it,
// the details list the steps and amounts, the description line the HP now and the misses.

#include <gtest/gtest.h>

#include <string>

#include "engine/run/battle_check.h"
#include "engine/run/calculation_run.h"
#include "run_fixture.h"
#include "vantorel/report.h"

namespace vantorel {
namespace {

// The run from Mewtwo-against-Chansey texts with the steps between uses.
RunResult RunWith(BattleInputs in, BetweenUses turns) {
    Battle battle;
    EXPECT_FALSE(CheckBattle(in, battle).has_value());
    battle.Conditions.Turns = turns;
    RunResult result;
    EXPECT_FALSE(Calculate(battle, result).has_value());
    return result;
}

TEST(TurnText, HeadlinesNameWhatCanChangeThemInOrder) {
    BattleInputs in = testing::MewtwoAgainstChansey();
    in[Field::DefenderItem] = "Leftovers";
    BetweenUses poisonSand{DefenderStatus::Poison};
    poisonSand.Sandstorm = true;
    const RunResult result = RunWith(in, poisonSand);
    EXPECT_EQ(ColumnHeadline(result, 0, Column::GSC),
              "guaranteed 3HKO after poison damage, sandstorm damage and Leftovers recovery");
    // Generation 1 has no sandstorm or items: poison alone, a sixteenth (43): four uses and 172
    // need 531, which four of 130 miss.
    EXPECT_EQ(ColumnHeadline(result, 0, Column::RBY), "99.6% chance to 4HKO after poison damage");
    BetweenUses spikesToxic{DefenderStatus::Toxic};
    spikesToxic.Spikes = true;
    EXPECT_EQ(ColumnHeadline(RunWith(testing::MewtwoAgainstChansey(), spikesToxic), 0, Column::GSC),
              "guaranteed 3HKO after Spikes and toxic damage");
}

TEST(TurnText, AOneUseKnockOutNamesOnlyWhatCouldKnockOut) {
    BattleInputs in = testing::MewtwoAgainstChansey();
    in[Field::DefenderItem] = "Leftovers";
    // 257-303 on a critical hit against 300 HP now: Leftovers acts after the use.
    BetweenUses hurt;
    hurt.HPNow = 300;
    const RunResult leftovers = RunWith(in, hurt);
    EXPECT_EQ(ColumnHeadline(leftovers, 0, Column::GSCCritical), "7.6% chance to OHKO");
    // Poison after the use finishes what the use left below 88 HP: it counts, and is named.
    hurt.Status = DefenderStatus::Poison;
    EXPECT_EQ(ColumnHeadline(RunWith(in, hurt), 0, Column::GSCCritical),
              "guaranteed OHKO after poison damage");
    // Spikes before the use: named even when the use alone would do.
    hurt.Status = DefenderStatus::None;
    hurt.Spikes = true;
    hurt.HPNow = 200;
    EXPECT_EQ(ColumnHeadline(RunWith(in, hurt), 0, Column::GSCCritical), "guaranteed OHKO after Spikes");
    // "does no damage" names nothing.
    BattleInputs ghost = in;
    ghost[Field::DefendPokemon] = "Gengar";
    ghost[Field::Skill] = "Body Slam";
    EXPECT_EQ(ColumnHeadline(RunWith(ghost, {DefenderStatus::Poison}), 0, Column::GSC), "does no damage");
    EXPECT_EQ(DescriptionLine(RunWith(ghost, {}), 0, Column::GSC),
              "GSC: Mewtwo Body Slam vs. Gengar @ Leftovers: 0-0 (0.0 - 0.0%) -- does no damage");
    // Spikes alone knock out: no use counted.
    BetweenUses spikes;
    spikes.Spikes = true;
    spikes.HPNow = 50;
    EXPECT_EQ(ColumnHeadline(RunWith(in, spikes), 0, Column::GSC),
              "knocked out before the first use by Spikes");
}

TEST(TurnText, DetailsListTheStepsAndWhatCountsNothing) {
    BattleInputs in = testing::MewtwoAgainstChansey();
    in[Field::DefenderItem] = "Leftovers";
    BetweenUses every{DefenderStatus::Poison, false, true};
    const std::string text = DetailsText(RunWith(in, every));
    EXPECT_NE(text.find("\nBetween uses (RBY): poison 43; not counted: sandstorm (GSC only), "
                        "Leftovers (GSC only)\n"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("\nBetween uses (GSC): poison 87, sandstorm 87, Leftovers +43\n"),
              std::string::npos)
        << text;
    // The defender first, Spikes, the HP now, Toxic's counter shared with Leech Seed in RBY.
    BetweenUses first{DefenderStatus::Toxic, true, false, true, true, 600};
    const RunResult result = RunWith(testing::MewtwoAgainstChansey(), first);
    const auto& rby = result.Details().Moves[0].Of(Generation::RBY).Turns;
    const auto& gsc = result.Details().Moves[0].Of(Generation::GSC).Turns;
    EXPECT_EQ(BetweenUsesText(rby, Generation::RBY),
              "Between uses (RBY, the defender first): before the first use toxic 43 x 1, 3, 5, "
              "..., Leech Seed 43 x 2, 4, 6, ...; after each use toxic 43 x 1, 3, 5, ..., Leech "
              "Seed 43 x 2, 4, 6, ...; from 600/703 HP; not counted: Spikes (GSC only)");
    EXPECT_EQ(BetweenUsesText(gsc, Generation::GSC),
              "Between uses (GSC, the defender first): before the first use Spikes 87, toxic 43 x "
              "1, 2, 3, ..., Leech Seed 87; after each use toxic 43 x 1, 2, 3, ..., Leech Seed 87; "
              "from 600/703 HP");
    // A type that rules a step out.
    BattleInputs rock = testing::MewtwoAgainstChansey();
    rock[Field::DefendPokemon] = "Golem";
    BetweenUses sand;
    sand.Sandstorm = true;
    EXPECT_NE(DetailsText(RunWith(rock, sand))
                  .find("\nBetween uses (GSC): nothing; not counted: sandstorm (a Rock type)\n"),
              std::string::npos);
    // Nothing chosen: no line.
    EXPECT_EQ(DetailsText(RunWith(testing::MewtwoAgainstChansey(), {})).find("Between uses"),
              std::string::npos);
}

TEST(TurnText, TheLineSaysTheHPNowAndTheMissesWhereTheByteIsBelow255) {
    BattleInputs in = testing::MewtwoAgainstChansey();
    in[Field::Skill] = "Thunder";
    BetweenUses hurt;
    hurt.HPNow = 300;
    const RunResult result = RunWith(in, hurt);
    const std::string line = DescriptionLine(result, 0, Column::GSC);
    EXPECT_TRUE(line.starts_with("GSC: Mewtwo Thunder vs. Chansey at 300/703 HP: ")) << line;
    EXPECT_TRUE(line.ends_with(" with critical hits and misses")) << line;
    EXPECT_EQ(DescriptionLine(result, 0, Column::GSCCritical).find("misses"), std::string::npos);
    // Psychic's 255: generation 1's 1/256 miss is counted in the details, not on the line.
    const RunResult psychic = RunWith(testing::MewtwoAgainstChansey(), {});
    EXPECT_EQ(DescriptionLine(psychic, 0, Column::RBY).find("misses"), std::string::npos);
    EXPECT_EQ(psychic.Details().Moves[0].Of(Generation::RBY).HitChance, 255);
    EXPECT_NE(CellTooltip(psychic, 0, Column::RBY).find("With critical hits and misses (65/256 a hit, 255/256 to hit)"),
              std::string::npos);
    // Bright Powder takes 20 off the byte: Psychic misses in GSC too, and says so.
    BattleInputs powder = testing::MewtwoAgainstChansey();
    powder[Field::DefenderItem] = "Bright Powder";
    const RunResult bright = RunWith(powder, {});
    EXPECT_EQ(bright.Details().Moves[0].Of(Generation::GSC).HitChance, 235);
    EXPECT_TRUE(DescriptionLine(bright, 0, Column::GSC).ends_with("with critical hits and misses"));
    // Thunder in rain always hits.
    BattleInputs rain = in;
    rain[Field::Weather] = "Rain Dance";
    rain[Field::DefenderItem] = "Bright Powder";
    EXPECT_EQ(RunWith(rain, {}).Details().Moves[0].Of(Generation::GSC).HitChance, 256);
}

}  // namespace
}  // namespace vantorel
